# The sanitizer build (TARVELOS_SANITIZE=ON): address and undefined behaviour,
# with g++ or clang++. Every report ends the process at once, undefined
# behaviour too (which would otherwise print and go on): a test then fails
# where the fault is, and the monkey's journal of its last actions, written on
# the way out, is the last thing in the log. scripts/test.sh sets the matching
# run-time options (halt_on_error, abort_on_error).
if(TARVELOS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()
