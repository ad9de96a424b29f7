/*
 * Opens a regions page for tests and lets a test inspect what it drew. SetUp resets the shell
 * state and registers the regions pages. abrir shows a form and settles the event loop. TearDown
 * closes any open page, settles, and registers empty entries for Form10 and Form13. parte measures
 * how much of a plane rectangle is painted in one colour.
 */
#include "regions_fixture.h"

#include <QApplication>
#include <QWidget>

#include "pages/regions/regions_pages.h"
#include "shell/activation.h"
#include "shell/navigation.h"
#include "shell/program_state.h"
#include "toolkit/image_combo.h"

namespace tarvelos::testing {

namespace {
// Deferred deletes are flushed on both sides of processEvents, so that widgets queued for
// deletion, and any queued while events run, are gone before the test goes on.
void settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
}  // namespace

void RegionsTest::SetUp() {
  shell::reiniciarEstado();
  pages::registarPaginasRegioes();
}

void RegionsTest::TearDown() {
  if (page) shell::fecharPagina(page);
  settle();
  for (const char* name : {"Form10", "Form13"}) shell::registerPage(QString::fromUtf8(name), {});
}

shell::PageWindow* RegionsTest::abrir(const QString& formName) {
  page = shell::mostrarPagina(formName);
  settle();
  return page;
}

void RegionsTest::reabrir() {
  // The name is read before closing, because closing and settling may destroy the widget.
  const QString name = page->objectName();
  shell::fecharPagina(page);
  settle();
  abrir(name);
}

void RegionsTest::voltarAPagina() {
  QWidget outra;
  // Activating another widget first makes the second call a change of window, not a repeat.
  shell::janelaActivada(&outra);
  shell::janelaActivada(page);
}

toolkit::PictureBox& RegionsTest::janela(const QString& name) const {
  return *child<toolkit::PictureBox>(page, name);
}

void RegionsTest::padrao(int item) { child<toolkit::ImageCombo>(page, QStringLiteral("ImageCombo1"))->selectItem(item); }

double RegionsTest::parte(const toolkit::PictureBox& box, QRectF plane, QRgb colour) {
  // Bottom-left and top-right plane corners are taken, normalized and clipped to the image, so the
  // rectangle is valid whichever way toPixel turns the y axis.
  const QRect r = QRect(box.toPixel(plane.left(), plane.bottom()), box.toPixel(plane.right(), plane.top()))
                      .normalized()
                      .intersected(box.image().rect());
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if ((box.image().pixel(x, y) | 0xff000000u) == (colour | 0xff000000u)) ++n;
  // An empty rectangle returns 0 rather than dividing by zero.
  return r.isEmpty() ? 0 : static_cast<double>(n) / (r.width() * r.height());
}

}  // namespace tarvelos::testing
