# How the program is compiled fast.
#
# Qt's headers are most of what every file compiles: a file of twenty lines
# becomes a hundred thousand after the preprocessor. Files are therefore
# compiled in batches of eight, one compile a batch (CMake's unity build); a
# name private to one file must not be used privately by another of the same
# library. TARVELOS_UNITY=OFF compiles file by file, which rebuilds less after
# an edit of one file.
option(TARVELOS_UNITY "Compile the sources of each target in batches" ON)
set(CMAKE_UNITY_BUILD ${TARVELOS_UNITY})
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)

# The meta-object code of the few classes with signals, slots or properties is
# generated from their headers alone. CMake's automatic moc would make every
# library wait until the libraries it links to are built, which chains the
# whole build one library after another.
function(tarvelos_moc target)
  qt_wrap_cpp(generated ${ARGN} TARGET ${target})
  target_sources(${target} PRIVATE ${generated})
endfunction()
