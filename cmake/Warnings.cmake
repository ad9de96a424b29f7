# One place for the warning flags that every target of the project gets.
add_compile_options(-Wall -Wextra)
