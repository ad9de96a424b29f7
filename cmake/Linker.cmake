# lld links the program and each test executable in a fraction of the time of
# the system's default linker (Qt's libraries make every link a large one).
option(TARVELOS_LLD "Link with lld when it is installed" ON)
if(TARVELOS_LLD)
  find_program(TARVELOS_LLD_PATH NAMES ld.lld)
  if(TARVELOS_LLD_PATH)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
