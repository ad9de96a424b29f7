# Qt's headers are most of what every file of the program compiles: a file of
# twenty lines becomes a hundred thousand after the preprocessor. With
# TARVELOS_PCH=ON they are compiled once into a shared precompiled header. It is
# off by default: with GCC the header weighs about 150 MB, and reading it into
# every compile costs more than it saves (a clean suite build on 8 cores: 1 min
# 51 s without, 2 min 30 s with, the system time trebled).
option(TARVELOS_PCH "Precompile the Qt and GoogleTest headers" OFF)

set(TARVELOS_QT_PCH_HEADERS
  <QApplication> <QColor> <QFont> <QImage> <QLabel> <QLineEdit> <QMainWindow>
  <QPainter> <QPushButton> <QString> <QWidget>
  <functional> <memory> <optional> <string> <vector>)

# One precompiled header serves every library of the program and another every
# test executable (those add GoogleTest): each is some 150 MB, and compiling it
# costs as much as a few files, so a header a target would not pay. The tests'
# header is made in a target of its own: each test defines QT_TESTCASE_BUILDDIR
# as its folder, which would keep the header of one test from the others.
function(tarvelos_precompile)
  if(NOT TARVELOS_PCH)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    get_target_property(links ${target} LINK_LIBRARIES)
    if(links MATCHES "GTest|tarvelos_test_support")
      if(NOT TARGET tarvelos_test_pch)
        set(empty ${CMAKE_BINARY_DIR}/tarvelos_test_pch.cpp)
        file(CONFIGURE OUTPUT ${empty} CONTENT "")
        add_library(tarvelos_test_pch STATIC ${empty})
        target_link_libraries(tarvelos_test_pch PRIVATE Qt6::Widgets GTest::gtest)
        target_precompile_headers(tarvelos_test_pch PRIVATE ${TARVELOS_QT_PCH_HEADERS} <gtest/gtest.h>)
      endif()
      target_precompile_headers(${target} REUSE_FROM tarvelos_test_pch)
      continue()
    endif()
    get_property(owner GLOBAL PROPERTY TARVELOS_PCH_OWNER)
    if(owner)
      target_precompile_headers(${target} REUSE_FROM ${owner})
    else()
      target_precompile_headers(${target} PRIVATE ${TARVELOS_QT_PCH_HEADERS})
      set_property(GLOBAL PROPERTY TARVELOS_PCH_OWNER ${target})
    endif()
  endforeach()
endfunction()

# ccache leaves every file that uses a precompiled header uncached unless it is
# told that the header's macros and time stamps may be trusted.
if(TARVELOS_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache" AND NOT CMAKE_CXX_COMPILER_LAUNCHER MATCHES "SLOPPINESS")
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
