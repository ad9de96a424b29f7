# Qt's headers are most of what every file of the program compiles: a file of
# twenty lines becomes a hundred thousand after the preprocessor. Each target
# that uses Qt compiles them once, into a precompiled header, instead of once a
# file. TARVELOS_PCH=OFF builds without (to check that every file includes what
# it uses).
option(TARVELOS_PCH "Precompile the Qt and GoogleTest headers" ON)

set(TARVELOS_QT_PCH_HEADERS
  <QApplication> <QColor> <QFont> <QImage> <QLabel> <QLineEdit> <QMainWindow>
  <QPainter> <QPushButton> <QString> <QWidget>
  <functional> <memory> <optional> <string> <vector>)

function(tarvelos_precompile)
  if(NOT TARVELOS_PCH)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    get_target_property(sources ${target} SOURCES)
    set(headers ${TARVELOS_QT_PCH_HEADERS})
    get_target_property(links ${target} LINK_LIBRARIES)
    if(links MATCHES "GTest")
      list(APPEND headers <gtest/gtest.h>)
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
  endforeach()
endfunction()
