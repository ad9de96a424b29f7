#pragma once
// A drawing window seen as a window on the complex plane: the picture box, its
// two arrowhead images and the view (`VistaDoPlano`) that the page holds for it.
// Several windows of one page may share one view.

#include <QString>

#include "toolkit/picture_box.h"

class QLabel;

namespace tarvelos::plane {

// The part of the plane that a window shows, and the values derived from it by
// the last preparation of the window.
struct VistaDoPlano {
  double XMinimo = -12;
  double XMaximo = 12;
  double YMinimo = -12;
  double YMaximo = 12;
  double MargemX = 0.48;
  double MargemY = 0.48;
  double UnidadesPorPixelX = 0;
  double UnidadesPorPixelY = 0;
};

// Which pages' axes a window draws. They share the steps and differ in a few.
enum class AxesKind {
  Standard,       // sum, product, powers, division and roots: no ticks beyond a width of 50
  Trigonometric,  // ticks and labels at every width (while they stand apart)
  Basics,         // the eight windows of "INÍCIO"
  Regions1,       // the four windows of "REGIÕES 1": drawn over, never cleared
  Regions2,       // the window of "REGIÕES 2": view and letter size its own
};

// Whether the page holds its view in single or double precision.
enum class Precision { Single, Double };

class PlaneWindow {
 public:
  // Creates the arrowhead images `setaHName` and `setaVName` inside the box.
  PlaneWindow(toolkit::PictureBox* box, VistaDoPlano* view, AxesKind kind,
              Precision precision = Precision::Single, const QString& setaHName = QStringLiteral("SetaH"),
              const QString& setaVName = QStringLiteral("SetaV"));

  toolkit::PictureBox& box() const { return *box_; }
  VistaDoPlano& view() const { return *view_; }
  AxesKind kind() const { return kind_; }
  Precision precision() const { return precision_; }
  QLabel* setaH() const { return setaH_; }
  QLabel* setaV() const { return setaV_; }

  // The letter size of "REGIÕES 2" (6 to 15 points); the page checks it.
  double letterSize() const { return letterSize_; }
  void setLetterSize(double points) { letterSize_ = points; }

  // The same window seen through another view (the window's drawing made
  // again from a copy of a view the page may change since).
  PlaneWindow withView(VistaDoPlano* view) const {
    PlaneWindow copy = *this;
    copy.view_ = view;
    return copy;
  }

  // A value as the page stores it (single precision raises an overflow beyond its range).
  double store(double value) const;

 private:
  toolkit::PictureBox* box_;
  VistaDoPlano* view_;
  AxesKind kind_;
  Precision precision_;
  QLabel* setaH_;
  QLabel* setaV_;
  double letterSize_ = 6;
};

}  // namespace tarvelos::plane
