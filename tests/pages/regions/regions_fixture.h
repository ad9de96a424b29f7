#pragma once
// A regions page opened as the program opens it, with the boxes, the colour
// dialog and the clipboard recorded, and ways to look at its drawing windows.

#include <gtest/gtest.h>

#include <QRectF>
#include <QRgb>
#include <QString>

#include "shell/page_window.h"
#include "support/driving.h"
#include "support/recorders.h"
#include "toolkit/picture_box.h"

namespace tarvelos::testing {

inline const QRgb kBranco = qRgb(255, 255, 255);
inline const QRgb kPreto = qRgb(0, 0, 0);
inline const QRgb kAzulClaro = qRgb(0, 0, 255);   // the graph colour at the start
inline const QRgb kVermelho = qRgb(255, 0, 0);     // the centre points

class RegionsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the page (load, then activation) and returns it.
  shell::PageWindow* abrir(const QString& formName);
  // Closes the page and opens it afresh.
  void reabrir();
  // The student comes back to the page from another window of the program.
  void voltarAPagina();

  toolkit::PictureBox& janela(const QString& name = QStringLiteral("Picture1")) const;

  // Writes an operator into a condition by its button.
  void operador(const QString& button) { press(page, button); }
  // Picks item k of the pattern list.
  void padrao(int item);

  // The share of the pixels of a plane rectangle that have the colour.
  static double parte(const toolkit::PictureBox& box, QRectF plane, QRgb colour);
  static bool temCor(const toolkit::PictureBox& box, QRgb colour) {
    return countColour(box.image(), colour) > 0;
  }

  shell::PageWindow* page = nullptr;
  RecordingBoxes boxes;
  ScriptedColourDialog colours;
  RecordingClipboard clipboard;
};

}  // namespace tarvelos::testing
