/*
 * Draws every picture of the basics pages as a QPixmap: marker discs, formula captions whose
 * indices sit lower and smaller, seven explanation panels on operations with complex numbers,
 * eight step panels that show multiplying by i as a quarter turn, and a small icon. The public
 * functions at the end pick a picture by enum value or index. Each panel hands its HTML text and a
 * figure lambda to panel(), which lays out the text and gives the lambda the rectangle left below
 * it. Figures are drawn through Figura, which maps plane units to pixels with y pointing up.
 * Nothing is cached, so each call paints a new pixmap.
 */
#include "pages/basics/pictures.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "pages/basics/faces.h"
#include "toolkit/fonts.h"
#include "toolkit/palette.h"

namespace tarvelos::pages::basics {

namespace {

using toolkit::pictureFont;
using toolkit::paletteColour;

// The pictures are smooth drawings, unlike the window's own screen texts.
QFont smooth(QFont font) {
  font.setStyleStrategy(QFont::PreferAntialias);
  font.setHintingPreference(QFont::PreferDefaultHinting);
  return font;
}

// Gives the draw callback a painter on a w by h pixmap that was first filled with Qt::transparent,
// so every pixel the callback leaves alone stays see-through; the pixmap is returned after the
// callback finishes.
QPixmap transparentCanvas(int w, int h, const std::function<void(QPainter&)>& draw) {
  QPixmap pixmap(w, h);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  draw(painter);
  return pixmap;
}

// --- markers -------------------------------------------------------------------------------

QPixmap disc(const QColor& colour, bool ring) {
  // A 16 by 16 marker centred at (8, 8). The ring has a diameter of 7 and a 2 px pen, so its outer
  // edge reaches about 9 px across. The filled disc has a diameter of 8 and no outline.
  return transparentCanvas(16, 16, [&](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    if (ring) {
      p.setPen(QPen(colour, 2));
      p.setBrush(Qt::NoBrush);
      // The 4.5 offset centres the 2 px ring stroke on the same point, (8, 8), as the filled disc.
      p.drawEllipse(QRectF(4.5, 4.5, 7, 7));
    } else {
      p.setPen(Qt::NoPen);
      p.setBrush(colour);
      p.drawEllipse(QRectF(4, 4, 8, 8));
    }
  });
}

// --- formula captions ----------------------------------------------------------------------

// A formula written piece by piece: plain text, or an index set lower and smaller.
struct Peca {
  // The text drawn for this piece; when indice is set it is drawn at the smaller size and 3 px
  // lower.
  QString texto;
  bool indice = false;
};

int pieceWidth(const Peca& peca) {
  // Must choose the font exactly as writePieces does (7 for an index, 10 otherwise, with the third
  // argument true only for plain text). Otherwise the widths used to size the canvases would not
  // match what is drawn.
  return QFontMetrics(pictureFont(kSerif, peca.indice ? 7 : 10, !peca.indice)).horizontalAdvance(peca.texto);
}

int piecesWidth(const std::vector<Peca>& pecas) {
  int w = 0;
  // An empty vector gives 0, so its caption is only the 4 px of margin wide.
  for (const Peca& p : pecas) w += pieceWidth(p);
  return w;
}

// Writes the pieces from (x, baseline); returns the x after them.
int writePieces(QPainter& p, int x, int baseline, const std::vector<Peca>& pecas) {
  for (const Peca& peca : pecas) {
    p.setFont(pictureFont(kSerif, peca.indice ? 7 : 10, !peca.indice));
    // An index is drawn 3 px below the shared baseline; plain text sits on it.
    p.drawText(x, baseline + (peca.indice ? 3 : 0), peca.texto);
    x += pieceWidth(peca);
  }
  return x;
}

QPixmap formulaLine(const std::vector<Peca>& pecas) {
  // The 4 extra pixels give a 2 px margin on each side, because writing starts at x = 2. The 19 px
  // height leaves room for the index, whose baseline is 14 + 3.
  const int w = piecesWidth(pecas) + 4;
  return transparentCanvas(w, 19, [&](QPainter& p) {
    p.setPen(paletteColour(1));
    writePieces(p, 2, 14, pecas);
  });
}

// Builds the quotient caption: z with index 1 over z with index 2, a bar between them, and " =" to
// the right, at the height of the bar.
QPixmap fraction() {
  const std::vector<Peca> top = {{QStringLiteral("z")}, {QStringLiteral("1"), true}};
  const std::vector<Peca> bottom = {{QStringLiteral("z")}, {QStringLiteral("2"), true}};
  const std::vector<Peca> equals = {{QStringLiteral(" =")}};
  // The bar is 6 px wider than the wider of the two rows. For example, rows of 14 and 16 px give a
  // 22 px bar, and the 14 px row starts 4 px in from the bar's left end.
  const int barWidth = std::max(piecesWidth(top), piecesWidth(bottom)) + 6;
  const int w = barWidth + piecesWidth(equals) + 6;
  return transparentCanvas(w, 38, [&](QPainter& p) {
    p.setPen(paletteColour(1));
    // Each row is centred on the bar with integer division, so an odd leftover puts the extra
    // pixel on the right.
    writePieces(p, 2 + (barWidth - piecesWidth(top)) / 2, 14, top);
    // The bar lies at y = 19, between the numerator baseline at 14 and the denominator baseline at
    // 33. The " =" baseline at 24 lines it up with the bar.
    p.drawLine(2, 19, 2 + barWidth, 19);
    writePieces(p, 2 + (barWidth - piecesWidth(bottom)) / 2, 33, bottom);
    writePieces(p, 4 + barWidth, 24, equals);
  });
}

// --- panels ----------------------------------------------------------------------------------

// A small pair of axes in a rectangle of the panel, with `unit` pixels to a unit
// and the origin at `origin` (pixels), for the figures of the panels.
class Figura {
 public:
  // Holds a reference to the painter, so a Figura must not outlive the painter it was given. The
  // pen and brush set by each method stay on that painter afterwards.
  Figura(QPainter& p, QPointF origin, double unit) : p_(p), origin_(origin), unit_(unit) {}

  // Flips y because screen y grows downwards. For example, origin (100, 200) and unit 20 give
  // at(3, 2) = (160, 160).
  QPointF at(double x, double y) const { return {origin_.x() + x * unit_, origin_.y() - y * unit_}; }

  // Draws the horizontal axis from x0 to x1 and, unless vertical is false, the vertical one from
  // y0 to y1, each with an arrowhead at its second end.
  void axes(double x0, double x1, double y0, double y1, bool vertical = true) {
    p_.setPen(QPen(Qt::black, 1));
    arrowLine(at(x0, 0), at(x1, 0));
    if (vertical) arrowLine(at(0, y0), at(0, y1));
  }
  // Puts a 4 px tick at every whole number from ceil(x0) up to x1 on the real axis, and likewise
  // on the vertical axis, skipping 0 where the axes cross. When y0 is greater than y1 (as in 1,
  // 0), the second loop never runs and the vertical axis gets no ticks.
  void ticks(double x0, double x1, double y0, double y1) {
    p_.setPen(QPen(Qt::black, 1));
    for (int k = static_cast<int>(std::ceil(x0)); k <= x1; ++k)
      if (k != 0) p_.drawLine(at(k, 0) + QPointF(0, -2), at(k, 0) + QPointF(0, 2));
    for (int k = static_cast<int>(std::ceil(y0)); k <= y1; ++k)
      if (k != 0) p_.drawLine(at(0, k) + QPointF(-2, 0), at(0, k) + QPointF(2, 0));
  }
  // Draws a segment from the origin to (x, y), without an arrowhead. The round cap rounds off the
  // tip.
  void vector(double x, double y, const QColor& colour, double width = 2) {
    p_.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p_.drawLine(at(0, 0), at(x, y));
  }
  void dotted(double x1, double y1, double x2, double y2, const QColor& colour = Qt::black) {
    p_.setPen(QPen(colour, 1, Qt::DotLine));
    p_.drawLine(at(x1, y1), at(x2, y2));
  }
  // Fills a circle of diameter d pixels centred on (x, y). It then leaves the painter with no
  // brush, so later shapes drawn through it are not filled by accident.
  void dot(double x, double y, const QColor& colour, double d = 6) {
    p_.setPen(Qt::NoPen);
    p_.setBrush(colour);
    p_.drawEllipse(at(x, y), d / 2, d / 2);
    p_.setBrush(Qt::NoBrush);
  }
  // An arc of radius r about the origin from angle a0 to a1 (radians), with an
  // arrowhead at its end when asked.
  void arc(double r, double a0, double a1, const QColor& colour, bool arrow, Qt::PenStyle style = Qt::SolidLine) {
    // The arc is approximated by 48 straight segments. When a1 is less than a0 it runs the other
    // way round.
    QPainterPath path;
    const int steps = 48;
    for (int k = 0; k <= steps; ++k) {
      const double a = a0 + (a1 - a0) * k / steps;
      const QPointF q = at(r * std::cos(a), r * std::sin(a));
      if (k == 0)
        path.moveTo(q);
      else
        path.lineTo(q);
    }
    p_.setPen(QPen(colour, 1.5, style));
    p_.setBrush(Qt::NoBrush);
    p_.drawPath(path);
    if (arrow) {
      const QPointF tip = at(r * std::cos(a1), r * std::sin(a1));
      // dir flips the tangent so that the arrowhead points in the direction the arc was traced.
      const double dir = a1 > a0 ? 1 : -1;
      // Tangent direction on the screen (y grows downwards there).
      const QPointF t(-std::sin(a1) * dir, -std::cos(a1) * dir);
      const QPointF n(-t.y(), t.x());
      p_.setPen(Qt::NoPen);
      p_.setBrush(colour);
      p_.drawPolygon(QPolygonF({tip, tip - t * 7 + n * 3.5, tip - t * 7 - n * 3.5}));
      p_.setBrush(Qt::NoBrush);
    }
  }
  // shift is in pixels and is added after the plane point has been mapped. The point given is the
  // text's baseline start, so labels are nudged with pixel offsets, not units.
  void text(double x, double y, const QString& s, const QColor& colour = Qt::black, QPointF shift = {}) {
    p_.setPen(colour);
    p_.setFont(smooth(pictureFont(kSansSerif, 8, true)));
    p_.drawText(at(x, y) + shift, s);
  }

 private:
  // The arrowhead is two strokes from b: 5 px back along the line and 3 px to either side. The
  // direction is normalised by the segment's length.
  void arrowLine(QPointF a, QPointF b) {
    p_.drawLine(a, b);
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    const QPointF t = d / len;
    const QPointF n(-t.y(), t.x());
    p_.drawLine(b, b - t * 5 + n * 3);
    p_.drawLine(b, b - t * 5 - n * 3);
  }

  QPainter& p_;
  QPointF origin_;
  double unit_;
};

// Wraps text in a bold span whose CSS colour is the colour's #rrggbb name, for use inside panel
// HTML.
QString coloured(const QString& text, const QColor& colour) {
  return QStringLiteral("<span style=\"color:%1\"><b>%2</b></span>").arg(colour.name(), text);
}

// The text colours kVerdeTexto and kRosaTexto are fixed RGB values. The figures draw the matching
// vectors with palette colours 10 and 13 instead.
const QColor kAzulClaro = paletteColour(9);
const QColor kVermelhoClaro = paletteColour(12);
const QColor kVerdeTexto(0, 128, 0);
const QColor kRosaTexto(200, 0, 200);

// A panel: its title, its text (simple HTML) and a figure drawn in the room left under the text.
QPixmap panel(const QString& title, const QString& html, const std::function<void(QPainter&, QRect)>& figure) {
  // The panel is opaque, unlike the transparent canvases above: a light background with a 1 px
  // border.
  QPixmap pixmap(kLarguraDoPainel, kAlturaDoPainel);
  pixmap.fill(QColor(255, 255, 236));
  QPainter p(&pixmap);
  p.setPen(QPen(paletteColour(1), 1));
  // The size is reduced by 1 because a 1 px pen rectangle covers one pixel more than its width and
  // height. Without it, the right and bottom edges would fall off the pixmap.
  p.drawRect(0, 0, kLarguraDoPainel - 1, kAlturaDoPainel - 1);

  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setFont(smooth(pictureFont(kComic, 11, true)));
  p.setPen(paletteColour(4));
  // The title fills a 20 px high band centred across the top, inset 6 px on each side.
  p.drawText(QRect(6, 4, kLarguraDoPainel - 12, 20), Qt::AlignHCenter | Qt::AlignVCenter, title);

  QTextDocument doc;
  doc.setDefaultFont(smooth(pictureFont(kComic, 9.5)));
  doc.setDocumentMargin(0);
  // The text wraps 20 px narrower than the panel, which leaves a 10 px margin on each side once it
  // is translated by 10.
  doc.setTextWidth(kLarguraDoPainel - 20);
  doc.setHtml(html);
  // The layout draws at the painter's origin, so the painter is moved to (10, 28) for the text and
  // moved back afterwards. The figure's room is then in plain panel coordinates.
  p.translate(10, 28);
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, Qt::black);
  doc.documentLayout()->draw(&p, context);
  p.translate(-10, -28);
  // The text's height is rounded up so the figure never overlaps it. For example, a height of
  // 200.4 gives textBottom = 229.
  const int textBottom = 28 + static_cast<int>(std::ceil(doc.size().height()));

  // Antialiasing is switched on only now, so the border and title above are drawn without it.
  p.setRenderHint(QPainter::Antialiasing, true);
  // The room starts 6 px below the text and ends 6 px above the bottom edge. With textBottom =
  // 229, its top is 235.
  const QRect room(10, textBottom + 6, kLarguraDoPainel - 20, kAlturaDoPainel - textBottom - 12);
  // A figure is drawn only when the room is more than 30 px high. Otherwise the panel shows just
  // its title and text. The clip keeps strokes and labels that overshoot out of the text and
  // border.
  if (room.height() > 30) {
    p.setClipRect(room);
    figure(p, room);
  }
  return pixmap;
}

// A figure's unit so that `halfWidth` by `halfHeight` units fit in the room.
double unitFor(QRect room, double halfWidth, double halfHeight) {
  // Takes the smaller of the two scales so both extents fit. For example, a 300 by 200 room with
  // halves 5 and 4 gives min(30, 25) = 25 px per unit.
  return std::min(room.width() / (2 * halfWidth), room.height() / (2 * halfHeight));
}

// Each HTML paragraph gets a 5 px bottom margin. formula() also centres its text, makes it bold
// and colours it dark red.
QString para(const QString& text) { return QStringLiteral("<p style=\"margin-bottom:5px\">%1</p>").arg(text); }
QString formula(const QString& text) {
  return QStringLiteral("<p align=\"center\" style=\"margin-bottom:5px; color:#800000\"><b>%1</b></p>").arg(text);
}

// "<the blue ones> a azul, <the red one> a vermelho.", each in its colour.
QString azulEVermelho(const QString& azuis, const QString& vermelho) {
  // Joins the two coloured phrases with a comma and ends them with a full stop, all inside one
  // paragraph.
  return para(coloured(azuis + QStringLiteral(" a azul"), kAzulClaro) + QStringLiteral(", ") +
              coloured(vermelho + QStringLiteral(" a vermelho"), kVermelhoClaro) + QStringLiteral("."));
}

const QString kSendo = QStringLiteral("Sendo z<sub>1</sub> = a + bi e z<sub>2</sub> = c + di,");

const QString kArrastar = QStringLiteral(
    "Pode pegar na extremidade do vector com o ponteiro do rato, arrastá-la e largá-la: "
    "os números e o resultado acompanham o movimento.");
const QString kArrastarQualquer = QStringLiteral(
    "Pode pegar na extremidade de qualquer dos vectores z<sub>1</sub> e z<sub>2</sub> com o ponteiro do rato "
    "e arrastá-la: os números e o resultado acompanham o movimento.");

QPixmap painelAdicao() {
  return panel(QStringLiteral("Adição"),
               para(kSendo) +
                   formula(QStringLiteral("z<sub>1</sub> + z<sub>2</sub> = (a + c) + (b + d) i")) +
                   para(QStringLiteral("Graficamente aplica-se a regra do paralelogramo: pela extremidade de cada "
                                       "número traça-se a paralela ao outro; as paralelas encontram-se na "
                                       "extremidade da soma.")) +
                   azulEVermelho(QStringLiteral("z<sub>1</sub> e z<sub>2</sub>"), QStringLiteral("a soma")) +
                   para(kArrastarQualquer),
               [](QPainter& p, QRect room) {
                 // The x axis spans -1.5 to 6.5, which is 8 units, and the y axis -0.6 to 4.8; the
                 // divisors add a little margin. Moving the origin 2.5 units left of the centre
                 // centres that x span, whose middle is 2.5.
                 const double u = std::min(room.width() / 8.5, room.height() / 5.6);
                 Figura f(p, QPointF(room.center().x() - 2.5 * u, room.bottom() - 0.5 * u), u);
                 f.axes(-1.5, 6.5, -0.6, 4.8);
                 // The dotted sides of the parallelogram run from z1 = (4, 1) and z2 = (1, 3) to
                 // the sum (4 + 1, 1 + 3) = (5, 4). Each side is parallel to the other vector.
                 f.dotted(4, 1, 5, 4);
                 f.dotted(1, 3, 5, 4);
                 f.vector(4, 1, kAzulClaro);
                 f.vector(1, 3, kAzulClaro);
                 f.vector(5, 4, kVermelhoClaro);
                 f.text(4, 1, QStringLiteral("z1"), kAzulClaro, {4, 12});
                 f.text(1, 3, QStringLiteral("z2"), kAzulClaro, {-18, -2});
                 f.text(5, 4, QStringLiteral("z1 + z2"), kVermelhoClaro, {-20, -6});
               });
}

QPixmap painelSubtracao() {
  return panel(QStringLiteral("Subtracção"),
               para(QStringLiteral("A diferença é a soma do aditivo com o simétrico do subtractivo:")) +
                   formula(QStringLiteral("z<sub>1</sub> − z<sub>2</sub> = z<sub>1</sub> + (−z<sub>2</sub>)")) +
                   para(coloured(QStringLiteral("z<sub>1</sub> a azul"), kAzulClaro) + QStringLiteral(", ") +
                        coloured(QStringLiteral("z<sub>2</sub> a verde"), kVerdeTexto) + QStringLiteral(", ") +
                        coloured(QStringLiteral("−z<sub>2</sub> a rosa"), kRosaTexto) + QStringLiteral(" e ") +
                        coloured(QStringLiteral("z<sub>1</sub> − z<sub>2</sub> a vermelho"), kVermelhoClaro) +
                        QStringLiteral(", obtido pela regra do paralelogramo aplicada a z<sub>1</sub> e a "
                                       "−z<sub>2</sub>.")) +
                   para(kArrastarQualquer),
               [](QPainter& p, QRect room) {
                 const double u = unitFor(room, 5, 4);
                 Figura f(p, QPointF(room.center().x() - 0.5 * u, room.center().y() + 0.3 * u), u);
                 f.axes(-2.5, 5, -3.6, 3.6);
                 // Parallelogram for z1 + (-z2): from z1 = (4, 2) along -z2 = (-1, -3) to (3, -1),
                 // and from -z2 along z1 to the same point, the difference.
                 f.dotted(4, 2, 3, -1);
                 f.dotted(-1, -3, 3, -1);
                 f.vector(4, 2, kAzulClaro);
                 // z2 and -z2 use palette colours 10 and 13 for their strokes, but their labels
                 // below use kVerdeTexto and kRosaTexto.
                 f.vector(1, 3, paletteColour(10));
                 f.vector(-1, -3, paletteColour(13));
                 f.vector(3, -1, kVermelhoClaro);
                 f.text(4, 2, QStringLiteral("z1"), kAzulClaro, {4, 0});
                 f.text(1, 3, QStringLiteral("z2"), kVerdeTexto, {4, 4});
                 f.text(-1, -3, QStringLiteral("-z2"), kRosaTexto, {-26, 4});
                 f.text(3, -1, QStringLiteral("z1 - z2"), kVermelhoClaro, {4, 10});
               });
}

QPixmap painelMultiplicacao() {
  return panel(QStringLiteral("Multiplicação"),
               para(kSendo) +
                   formula(QStringLiteral("z<sub>1</sub> · z<sub>2</sub> = (ac − bd) + (bc + ad) i")) +
                   para(QStringLiteral("A página da multiplicação mostra a construção gráfica em pormenor.")) +
                   azulEVermelho(QStringLiteral("z<sub>1</sub> e z<sub>2</sub>"), QStringLiteral("o produto")) +
                   para(kArrastarQualquer),
               [](QPainter& p, QRect room) {
                 // The figure spans -3 to 3.5 across and -0.5 to 5.6 up. The origin is 0.25 units
                 // left of the centre and half a unit above the bottom.
                 const double u = std::min(room.width() / 6.8, room.height() / 6.3);
                 Figura f(p, QPointF(room.center().x() - 0.25 * u, room.bottom() - 0.5 * u), u);
                 f.axes(-3, 3.5, -0.5, 5.6);
                 // z1 = 2 + i and z2 = 1 + 2i give (2·1 − 1·2) + (1·1 + 2·2) i = 5i, so the
                 // product is drawn at (0, 5).
                 f.vector(2, 1, kAzulClaro);
                 f.vector(1, 2, kAzulClaro);
                 f.vector(0, 5, kVermelhoClaro);
                 // The dotted drops from each factor to the real axis show their real parts.
                 f.dotted(2, 1, 2, 0);
                 f.dotted(1, 2, 1, 0);
                 f.text(2, 1, QStringLiteral("z1"), kAzulClaro, {4, 4});
                 f.text(1, 2, QStringLiteral("z2"), kAzulClaro, {4, 0});
                 f.text(0, 5, QStringLiteral("z1 · z2"), kVermelhoClaro, {6, 6});
               });
}

QPixmap painelDivisao() {
  return panel(QStringLiteral("Divisão"),
               para(QStringLiteral("Sendo z<sub>1</sub> = a + bi e z<sub>2</sub> = c + di, com z<sub>2</sub> ≠ 0,")) +
                   formula(QStringLiteral("z<sub>1</sub> / z<sub>2</sub> = (ac + bd) / (c² + d²) + "
                                          "((bc − ad) / (c² + d²)) i")) +
                   para(QStringLiteral("A página da divisão mostra a construção gráfica em pormenor.")) +
                   azulEVermelho(QStringLiteral("z<sub>1</sub> e z<sub>2</sub>"), QStringLiteral("o quociente")) +
                   para(kArrastarQualquer),
               [](QPainter& p, QRect room) {
                 const double u = std::min(room.width() / 5.4, room.height() / 4.5);
                 Figura f(p, QPointF(room.center().x(), room.bottom() - 0.45 * u), u);
                 f.axes(-2.5, 2.5, -0.4, 3.8);
                 // z1 = −1 + 3i and z2 = 1 + i give c² + d² = 2, a real part (−1 + 3)/2 = 1 and an
                 // imaginary part (3 + 1)/2 = 2, so the quotient is (1, 2).
                 f.vector(-1, 3, kAzulClaro);
                 f.vector(1, 1, kAzulClaro);
                 f.vector(1, 2, kVermelhoClaro);
                 f.text(-1, 3, QStringLiteral("z1"), kAzulClaro, {-18, 4});
                 f.text(1, 1, QStringLiteral("z2"), kAzulClaro, {5, 6});
                 f.text(1, 2, QStringLiteral("z1 / z2"), kVermelhoClaro, {5, 0});
               });
}

QPixmap painelModulo() {
  return panel(QStringLiteral("Módulo e argumento"),
               para(QStringLiteral("O módulo de z = a + bi é")) +
                   formula(QStringLiteral("| z | = √(a² + b²)")) +
                   para(QStringLiteral("e o seu argumento é θ = arctg(b / a), do quadrante de z.")) +
                   para(coloured(QStringLiteral("z e o seu argumento estão desenhados a azul."), kAzulClaro)) +
                   para(QStringLiteral("Os argumentos são tomados de 0 (inclusive) a 2π (exclusive), ou seja, de 0º a "
                                       "360º.")) +
                   para(kArrastar),
               [](QPainter& p, QRect room) {
                 // z = (4, 3) has modulus 5. Its dotted projections mark a = 4 on the real axis
                 // and b = 3 on the imaginary one.
                 const double u = unitFor(room, 3.6, 2.6);
                 Figura f(p, QPointF(room.center().x() - 1.8 * u, room.bottom() - 0.6 * u), u);
                 f.axes(-0.6, 5, -0.4, 4);
                 f.dotted(4, 3, 4, 0);
                 f.dotted(4, 3, 0, 3);
                 f.vector(4, 3, kAzulClaro);
                 // The angle arc has radius 1.2 and ends at atan2(3, 4), about 0.64 rad, which is
                 // the direction of z.
                 f.arc(1.2, 0, std::atan2(3.0, 4.0), kAzulClaro, true);
                 f.dot(4, 3, kAzulClaro);
                 f.text(1.2, 0.3, QStringLiteral("θ"), kAzulClaro, {6, 0});
                 // The modulus label is placed at the midpoint of z, (2, 1.5), and moved left so
                 // it sits beside the vector.
                 f.text(2, 1.5, QStringLiteral("| z |"), kAzulClaro, {-28, -2});
                 f.text(4, 0, QStringLiteral("a"), Qt::black, {-3, 14});
                 f.text(0, 3, QStringLiteral("b"), Qt::black, {-12, 4});
               });
}

QPixmap painelSimetrico() {
  return panel(QStringLiteral("Simétrico"),
               para(QStringLiteral("O simétrico de z = a + bi é")) + formula(QStringLiteral("− z = − a − bi")) +
                   para(QStringLiteral("O ponto que o representa é o simétrico do ponto de z em relação à origem.")) +
                   azulEVermelho(QStringLiteral("z"), QStringLiteral("o seu simétrico")) +
                   para(kArrastar),
               [](QPainter& p, QRect room) {
                 const double u = unitFor(room, 4, 3);
                 // The origin is at the centre of the room because z = (3, 2) and −z = (−3, −2)
                 // are symmetric about it.
                 Figura f(p, QPointF(room.center()), u);
                 f.axes(-3.8, 3.8, -2.8, 2.8);
                 f.vector(3, 2, kAzulClaro);
                 f.vector(-3, -2, kVermelhoClaro);
                 f.dot(3, 2, kAzulClaro);
                 f.dot(-3, -2, kVermelhoClaro);
                 f.text(3, 2, QStringLiteral("z"), kAzulClaro, {5, 4});
                 f.text(-3, -2, QStringLiteral("-z"), kVermelhoClaro, {-18, 12});
               });
}

QPixmap painelConjugado() {
  return panel(QStringLiteral("Conjugado"),
               para(QStringLiteral("O conjugado de z = a + bi é")) +
                   formula(QStringLiteral("<span style=\"text-decoration:overline\">z</span> = a − bi")) +
                   para(QStringLiteral("O ponto que o representa é o simétrico do ponto de z em relação ao eixo real.")) +
                   azulEVermelho(QStringLiteral("z"), QStringLiteral("o conjugado")) +
                   para(kArrastar),
               [](QPainter& p, QRect room) {
                 const double u = unitFor(room, 4, 3);
                 Figura f(p, QPointF(room.center().x() - 1.2 * u, room.center().y()), u);
                 f.axes(-1, 5, -2.8, 2.8);
                 // The dotted vertical line joins z = (3, 2) to its mirror image (3, −2) across
                 // the real axis.
                 f.dotted(3, 2, 3, -2);
                 f.vector(3, 2, kAzulClaro);
                 f.vector(3, -2, kVermelhoClaro);
                 f.dot(3, 2, kAzulClaro);
                 f.dot(3, -2, kVermelhoClaro);
                 f.text(3, 2, QStringLiteral("z"), kAzulClaro, {5, 4});
                 // The conjugate's label is z followed by a combining overline character.
                 f.text(3, -2, QStringLiteral("z\u0305"), kVermelhoClaro, {6, 10});
               });
}

// --- the steps of "Definir i" ------------------------------------------------------------------

// The circle of radius 4 on which the point turns, in the figures of the steps.
struct Volta {
  // Start and end angles in radians, measured from the positive real axis. An arrow is drawn at
  // a1.
  double a0;
  double a1;
};

void stepFigure(QPainter& p, QRect room, bool imaginaryAxis, const std::vector<Volta>& turns,
                const std::vector<std::pair<QPointF, QString>>& labels, QPointF point) {
  // With only the real axis, the figure needs less height (3 half-units instead of 5) and its
  // origin drops 0.9 units below the centre. That leaves the upper half for the arcs, which turn
  // above the axis.
  const double u = unitFor(room, 5.6, imaginaryAxis ? 5 : 3);
  const QPointF origin = room.center() + QPointF(0, imaginaryAxis ? 0 : 0.9 * u);
  Figura f(p, origin, u);
  f.axes(-5.4, 5.4, -4.8, 4.8, imaginaryAxis);
  // In the real-only case, the vertical range 1 to 0 makes ticks() skip the vertical axis.
  f.ticks(-5, 5, imaginaryAxis ? -4 : 1, imaginaryAxis ? 4 : 0);
  // A full dotted grey circle of radius 4 shows the path of the point, but only when the imaginary
  // axis is drawn.
  if (imaginaryAxis) f.arc(4, 0, 2 * std::numbers::pi, QColor(190, 190, 190), false, Qt::DotLine);
  for (const Volta& v : turns) f.arc(4, v.a0, v.a1, kVermelhoClaro, true);
  // Every label is moved 8 px left of its plane point.
  for (const auto& [at, text] : labels) f.text(at.x(), at.y(), text, Qt::black, {-8, 0});
  f.dot(point.x(), point.y(), kVermelhoClaro, 7);
}

constexpr double kMeiaVolta = std::numbers::pi;
constexpr double kQuarto = std::numbers::pi / 2;

QPixmap passo1() {
  return panel(QStringLiteral("Passo 1"),
               para(QStringLiteral("Tome-se um número do eixo real, por exemplo 4.")) +
                   para(QStringLiteral("Multiplicado por −1 dá −4:")) + formula(QStringLiteral("4 × (−1) = −4")) +
                   para(QStringLiteral("Graficamente, o ponto de abcissa 4 rodou 180º em torno da origem, no sentido "
                                       "contrário ao dos ponteiros do relógio.")),
               [](QPainter& p, QRect room) {
                 // A half turn from 0 to pi takes the point from 4 to −4 above the real axis.
                 stepFigure(p, room, false, {{0, kMeiaVolta}},
                            {{QPointF(4, -0.6), QStringLiteral("4")}, {QPointF(-4, -0.6), QStringLiteral("-4")}},
                            QPointF(-4, 0));
               });
}

QPixmap passo2() {
  return panel(QStringLiteral("Passo 2"),
               para(QStringLiteral("Isto acontece com qualquer número real, positivo ou negativo.")) +
                   para(QStringLiteral("Multiplicar um número real por (−1) é rodar de 180º, no sentido contrário ao "
                                       "dos ponteiros do relógio, o ponto que o representa na recta real.")) +
                   formula(QStringLiteral("3 × (−1) = −3 &nbsp;&nbsp;&nbsp; (−3) × (−1) = 3")),
               [](QPainter& p, QRect room) {
                 const double u = unitFor(room, 5.6, 3.4);
                 Figura f(p, QPointF(room.center()), u);
                 // Only the real axis is drawn. The zero vertical range and false flag suppress
                 // the imaginary axis.
                 f.axes(-5.4, 5.4, 0, 0, false);
                 f.ticks(-5, 5, 1, 0);
                 // Both half turns are trimmed by 0.05 rad at each end so the arrowheads stop
                 // short of the dots at 3 and −3. Red goes from 3 to −3, and blue goes from −3
                 // back to 3.
                 f.arc(3, 0.05, kMeiaVolta - 0.05, kVermelhoClaro, true);
                 f.arc(3, kMeiaVolta + 0.05, 2 * kMeiaVolta - 0.05, kAzulClaro, true);
                 f.text(3, -0.5, QStringLiteral("3"), Qt::black, {-4, 8});
                 f.text(-3, -0.5, QStringLiteral("-3"), Qt::black, {-8, 8});
                 f.dot(3, 0, kVermelhoClaro, 7);
                 f.dot(-3, 0, kAzulClaro, 7);
               });
}

QPixmap passo3() {
  return panel(QStringLiteral("Passo 3"),
               para(QStringLiteral("A rotação de 180º pode ser vista como duas rotações sucessivas de 90º.")) +
                   para(QStringLiteral("Por analogia, chama-se <b>i</b> ao número, não real, pelo qual é preciso "
                                       "multiplicar 4 para que 4 × i seja uma rotação de 90º.")),
               [](QPainter& p, QRect room) {
                 // The arcs of steps 3 to 6 are consecutive quarter turns: 0 to pi/2, pi/2 to pi,
                 // pi to 3pi/2, 3pi/2 to 2pi. The point goes through (0, 4), (−4, 0), (0, −4) and
                 // (4, 0).
                 stepFigure(p, room, true, {{0, kQuarto}},
                            {{QPointF(4, -0.8), QStringLiteral("4")}, {QPointF(0.5, 4.3), QStringLiteral("   4 × i")}},
                            QPointF(0, 4));
               });
}

QPixmap passo4() {
  return panel(QStringLiteral("Passo 4"),
               para(QStringLiteral("Multiplicando de novo por i, a rotação leva ao ponto de abcissa −4:")) +
                   formula(QStringLiteral("(4 × i) × i = 4i² = −4")) +
                   para(QStringLiteral("Dois produtos sucessivos por i equivalem a um produto por (−1); logo,")) +
                   formula(QStringLiteral("i² = −1")),
               [](QPainter& p, QRect room) {
                 stepFigure(p, room, true, {{kQuarto, kMeiaVolta}},
                            {{QPointF(0.5, 4.3), QStringLiteral("   4 × i")},
                             {QPointF(-4, -0.8), QStringLiteral("4 × i × i")}},
                            QPointF(-4, 0));
               });
}

QPixmap passo5() {
  return panel(QStringLiteral("Passo 5"),
               para(QStringLiteral("Rodar de 90º o ponto −4 é multiplicar −4 por i:")) +
                   formula(QStringLiteral("−4 × i = 4 × i × i × i = 4 × i³")),
               [](QPainter& p, QRect room) {
                 stepFigure(p, room, true, {{kMeiaVolta, kMeiaVolta + kQuarto}},
                            {{QPointF(-4.2, 0.4), QStringLiteral("-4")},
                             {QPointF(0.5, -4.6), QStringLiteral("   4 × i³")}},
                            QPointF(0, -4));
               });
}

QPixmap passo6() {
  return panel(QStringLiteral("Passo 6"),
               para(QStringLiteral("Mais uma rotação aplicada a 4 × i³ leva o ponto de volta a 4:")) +
                   formula(QStringLiteral("4 × i × i × i × i = 4 × i⁴ = 4")),
               [](QPainter& p, QRect room) {
                 stepFigure(p, room, true, {{kMeiaVolta + kQuarto, 2 * kMeiaVolta}},
                            {{QPointF(0.5, -4.6), QStringLiteral("   4 × i³")},
                             {QPointF(4, -0.8), QStringLiteral("4")}},
                            QPointF(4, 0));
               });
}

QPixmap passo7() {
  return panel(QStringLiteral("Passo 7"),
               para(QStringLiteral("Assim, o eixo vertical passa a ser o <b>eixo imaginário</b>.")) +
                   para(QStringLiteral("A i chama-se <b>unidade imaginária</b>:")) + formula(QStringLiteral("i² = −1")) +
                   para(QStringLiteral("O eixo imaginário é graduado como mostra a figura; nele estão os produtos dos "
                                       "números reais por i, os <b>imaginários puros</b>.")),
               [](QPainter& p, QRect room) {
                 const double u = unitFor(room, 4, 3.4);
                 Figura f(p, QPointF(room.center()), u);
                 f.axes(-3.6, 3.6, -3.2, 3.2);
                 f.ticks(-3, 3, -3, 3);
                 // Indexed by k + 3, so k = −3 maps to "-3i". The empty entry at index 3 is never
                 // drawn, because k = 0 is skipped and "0" is drawn on its own.
                 const QString names[] = {QStringLiteral("-3i"), QStringLiteral("-2i"), QStringLiteral("-i"), QString(),
                                          QStringLiteral("i"),   QStringLiteral("2i"),  QStringLiteral("3i")};
                 for (int k = -3; k <= 3; ++k)
                   if (k != 0) f.text(0, k, names[k + 3], Qt::black, {-6.0 * names[k + 3].size(), 4});
                 f.text(0, 0, QStringLiteral("0"), Qt::black, {-10, 12});
               });
}

QPixmap passo8() {
  return panel(QStringLiteral("Passo 8"),
               para(QStringLiteral("Somando números reais com imaginários puros obtêm-se os números "
                                   "<b>imaginários</b>, ou <b>complexos</b>.")) +
                   para(QStringLiteral("Um plano cartesiano como este, em que se representa qualquer número complexo, "
                                       "chama-se <b>plano de Argand</b>.")) +
                   para(QStringLiteral("Na figura: ") + coloured(QStringLiteral("5 + 7i"), kAzulClaro) +
                        QStringLiteral(", ") + coloured(QStringLiteral("−8 + 2i"), kVermelhoClaro) + QStringLiteral(", ") +
                        coloured(QStringLiteral("−5 − 4i"), kVerdeTexto) + QStringLiteral(" e ") +
                        coloured(QStringLiteral("6 − 8i"), Qt::black) + QStringLiteral(".")),
               [](QPainter& p, QRect room) {
                 // Half extents 10 and 9.5 fit the axes to about ±9.5, which is wide enough for −8
                 // and 6 across and ±8 up.
                 const double u = unitFor(room, 10, 9.5);
                 Figura f(p, QPointF(room.center()), u);
                 f.axes(-9.5, 9.5, -9.2, 9.2);
                 struct Numero {
                   double x, y;
                   QColor colour;
                   const char* texto;
                   QPointF deslocamento;
                 };
                 const Numero numbers[] = {{5, 7, kAzulClaro, "5 + 7i", {6, 4}},
                                           {-8, 2, kVermelhoClaro, "-8 + 2i", {-14, -8}},
                                           {-5, -4, kVerdeTexto, "-5 - 4i", {-48, 4}},
                                           {6, -8, Qt::black, "6 - 8i", {6, 4}}};
                 for (const Numero& n : numbers) {
                   // The dotted lines project each point onto both axes, so its real and imaginary
                   // parts can be read off.
                   f.dotted(n.x, n.y, n.x, 0);
                   f.dotted(n.x, n.y, 0, n.y);
                   // The green point's dot uses palette colour 10, while its label keeps
                   // kVerdeTexto. The comparison works on QColor values.
                   f.dot(n.x, n.y, n.colour == kVerdeTexto ? paletteColour(10) : n.colour, 7);
                   f.text(n.x, n.y, QString::fromUtf8(n.texto), n.colour, n.deslocamento);
                 }
               });
}

}  // namespace

QPixmap marcador(Marcador tipo) {
  switch (tipo) {
    // Palette indices 12 and 9 are the same ones behind kVermelhoClaro and kAzulClaro. The ring is
    // the only hollow marker.
    case Marcador::DiscoVermelho: return disc(paletteColour(12), false);
    case Marcador::AnelVermelho: return disc(paletteColour(12), true);
    case Marcador::DiscoAzul: return disc(paletteColour(9), false);
    case Marcador::DiscoVerde: return disc(paletteColour(10), false);
    case Marcador::DiscoPreto: return disc(paletteColour(0), false);
  }
  // Reached only for a value outside the listed enumerators. It returns a null pixmap.
  return {};
}

QPixmap legenda(Legenda tipo) {
  const Peca z{QStringLiteral("z")};
  const Peca um{QStringLiteral("1"), true};
  const Peca dois{QStringLiteral("2"), true};
  switch (tipo) {
    // Each caption ends with " =", so a value can follow it on screen. A Peca built with one
    // string is plain text.
    case Legenda::Z: return formulaLine({z, {QStringLiteral(" =")}});
    case Legenda::Z1: return formulaLine({z, um, {QStringLiteral(" =")}});
    case Legenda::Z2: return formulaLine({z, dois, {QStringLiteral(" =")}});
    case Legenda::Diferenca:
      return formulaLine({z, um, {QStringLiteral(" − ")}, z, dois, {QStringLiteral(" =")}});
    case Legenda::Produto:
      return formulaLine({z, um, {QStringLiteral(" × ")}, z, dois, {QStringLiteral(" =")}});
    // The quotient is the only caption stacked in two rows, so it has its own builder.
    case Legenda::Quociente: return fraction();
  }
  return {};
}

// Indices 0 to 6 choose addition, subtraction, multiplication, division, modulus, symmetric and
// conjugate. Any other index returns a null pixmap.
QPixmap painelDeExplicacao(int k) {
  switch (k) {
    case 0: return painelAdicao();
    case 1: return painelSubtracao();
    case 2: return painelMultiplicacao();
    case 3: return painelDivisao();
    case 4: return painelModulo();
    case 5: return painelSimetrico();
    case 6: return painelConjugado();
    default: return {};
  }
}

// Index k draws step k + 1, for 0 to 7. Any other index returns a null pixmap.
QPixmap painelDoPasso(int k) {
  switch (k) {
    case 0: return passo1();
    case 1: return passo2();
    case 2: return passo3();
    case 3: return passo4();
    case 4: return passo5();
    case 5: return passo6();
    case 6: return passo7();
    case 7: return passo8();
    default: return {};
  }
}

QPixmap imagemEfectuar() {
  // A 24 by 24 icon: axes crossing at (6, 19) and a thick stroke from there to (18, 6), ending in
  // a dot of radius 2.5. Antialiasing is not turned on here.
  return transparentCanvas(24, 24, [](QPainter& p) {
    p.setPen(QPen(paletteColour(0), 1));
    p.drawLine(2, 19, 22, 19);
    p.drawLine(6, 2, 6, 22);
    p.setPen(QPen(paletteColour(12), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(6, 19, 18, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(paletteColour(12));
    p.drawEllipse(QPointF(18, 6), 2.5, 2.5);
  });
}

}  // namespace tarvelos::pages::basics
