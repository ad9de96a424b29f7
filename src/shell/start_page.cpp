#include "shell/start_page.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QResource>
#include <cstdint>
#include <cstring>

#include "shell/navigation.h"
#include "shell/navigation_internal.h"
#include "shell/window_setup.h"
#include "toolkit/desktop.h"
#include "toolkit/fonts.h"
#include "toolkit/geometry.h"
#include "toolkit/palette.h"

namespace tarvelos::shell {

namespace {

QLabel* bigRedLabel(const QString& name, const QString& text, int left, int top, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(toolkit::mapFont(QStringLiteral("Comic Sans MS"), 36, true));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, toolkit::paletteColour(12));
  label->setPalette(palette);
  label->adjustSize();
  toolkit::moveTwips(label, left, top);
  return label;
}

// One of the start page's pictures, from the raw pixels that the build makes of
// its PNG (tools/pixeis): the picture shares the program's own bytes, with
// nothing to decode. The PNG is still read if the pixels are not there whole.
QPixmap capaCrua(const QString& picture) {
  const QResource resource(QStringLiteral(":/capas/%1.rgb").arg(picture));
  const QByteArray bytes = resource.uncompressedData();
  std::uint32_t size[2] = {0, 0};
  if (bytes.size() >= qsizetype(sizeof size)) std::memcpy(size, bytes.constData(), sizeof size);
  const qsizetype row = qsizetype(size[0]) * 4;
  const auto* pixels = reinterpret_cast<const uchar*>(bytes.constData()) + sizeof size;
  if (size[0] == 0 || size[1] == 0 || bytes.size() != qsizetype(sizeof size) + row * size[1])
    return QPixmap(QStringLiteral(":/capturas/%1.png").arg(picture));
  QImage image(pixels, int(size[0]), int(size[1]), row, QImage::Format_RGB32);
  // Only bytes that stay in the program can be shared; QImage also wants its
  // rows on 32-bit boundaries.
  if (resource.compressionAlgorithm() != QResource::NoCompression || reinterpret_cast<quintptr>(pixels) % 4)
    image = image.copy();
  return QPixmap::fromImage(image);
}

}  // namespace

StartPage::StartPage(QWidget* parent) : QMainWindow(parent) {
  configurarJanela(this, QStringLiteral("Form8"), QStringLiteral("NÚMEROS TARVELOS"));
  area_ = criarAreaCliente(this, 120, 750, 15240, 10710);

  addPicture(QStringLiteral("Image5"), QStringLiteral("capa-regioes2"), 9900, 240, 5055, 3915);
  addPicture(QStringLiteral("Image2"), QStringLiteral("capa-trigonometrica"), 1500, 660, 5040, 3990);
  addPicture(QStringLiteral("Image1"), QStringLiteral("capa-soma"), 420, 6000, 5565, 4515);
  bigRedLabel(QStringLiteral("Label1"), QStringLiteral("NÚMEROS"), 9960, 5640, area_);
  bigRedLabel(QStringLiteral("Label2"), QStringLiteral("TARVELOS"), 8100, 7080, area_);

  QMenuBar* bar = menuBar();
  QMenu* ficheiro = bar->addMenu(QStringLiteral("Ficheiro"));
  ficheiro->setObjectName(QStringLiteral("Ficheiro"));
  QAction* abandonar = ficheiro->addAction(QStringLiteral("Abandonar o programa"));
  abandonar->setObjectName(QStringLiteral("AbandonarPrograma"));
  connect(abandonar, &QAction::triggered, this, [] { abandonarPrograma(); });

  for (const EntradaDePagina& entry : kEntradasDePagina) {
    const QString target = QString::fromUtf8(entry.formName);
    QAction* action = bar->addAction(QString::fromUtf8(entry.caption));
    // The start page's entry for the division page has a name of its own.
    action->setObjectName(target == QLatin1String("Form3") ? QStringLiteral("Quociente")
                                                            : QString::fromUtf8(entry.control));
    connect(action, &QAction::triggered, this, [target] { mostrarPagina(target); });
  }
  QAction* instrucoes = bar->addAction(QStringLiteral("Instruções"));
  instrucoes->setObjectName(QStringLiteral("Instruções"));
  connect(instrucoes, &QAction::triggered, this, [] { mostrarInstrucoes(1); });
  QAction* comentarios = bar->addAction(QStringLiteral("Comentários"));
  comentarios->setObjectName(QStringLiteral("Comentários"));
  connect(comentarios, &QAction::triggered, this, [] { mostrarComentarios(); });

  definirPaginaInicial(this);
  // The start page has no minimise button and is always there to act on; the
  // one a window manager draws on it anyway leaves it where it was.
  toolkit::keepInSight(this);
}

StartPage::~StartPage() { esquecerPaginaInicial(this); }

QLabel* StartPage::addPicture(const QString& name, const QString& picture, int left, int top, int width, int height) {
  auto* label = new QLabel(area_);
  label->setObjectName(name);
  // Screenshots of the program's own pages, made at the size they show at; a
  // smaller screen shrinks them smoothly.
  label->setScaledContents(true);
  toolkit::placeTwips(label, left, top, width, height);
  label->setPixmap(capaCrua(picture));
  return label;
}

void StartPage::setVisible(bool visible) {
  if (visible) colocarNoLugar(this);
  QMainWindow::setVisible(visible);
}

void StartPage::closeEvent(QCloseEvent* event) {
  // The start page stays open for the whole run; only "Abandonar o programa" ends it.
  event->ignore();
}

}  // namespace tarvelos::shell
