/*
 * Drives the program's pages without a person and photographs them. A single Ambiente, built on
 * first use, installs replacements that keep message boxes, answer colour dialogs from a queue and
 * discard clipboard images, so no step waits for a click. Pagina opens a form by name, types,
 * clicks, picks tabs and combo entries and drags the mouse. It then grabs the window or parts of
 * it, and each action ends with assentar so the next step and the grab see settled widgets. cenas
 * collects scenes registered during static initialisation, and the free functions shrink, join,
 * crop and frame the images taken.
 */
#include "cena.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <deque>

#include "shell/navigation.h"
#include "shell/page_window.h"
#include "shell/program_state.h"
#include "shell/start_page.h"
#include "toolkit/clipboard.h"
#include "toolkit/colour_dialog.h"
#include "toolkit/geometry.h"
#include "toolkit/picture_box.h"

namespace tarvelos::capturas {

namespace {

// Exit code 2 ends the whole run at the first failing step; automatic objects such as an open
// Pagina are not destroyed.
[[noreturn]] void falhar(const QString& porque) {
  std::fprintf(stderr, "capturas: %s\n", qPrintable(porque));
  std::exit(2);
}

// Nothing a scene does may wait for a click: the boxes are kept, the colour
// dialog answers from a queue and the clipboard keeps its copy to itself.
class CaixasGuardadas final : public toolkit::MessageBoxes {
 public:
  void show(const toolkit::MessageBox& caixa) override { mostradas.push_back(caixa); }
  std::vector<toolkit::MessageBox> mostradas;
};

class CoresRespondidas final : public toolkit::ColourDialog {
 public:
  // The starting colour is ignored; answers are used front first, and an empty queue reads as a
  // cancelled dialog.
  std::optional<QColor> choose(const QColor&) override {
    if (respostas.empty()) return std::nullopt;
    const QColor cor = respostas.front();
    respostas.pop_front();
    return cor;
  }
  std::deque<QColor> respostas;
};

class AreaDeTransferencia final : public toolkit::Clipboard {
 public:
  // The image is discarded, so scenes never touch the system clipboard.
  void replaceWithImage(const QImage&) override {}
};

struct Ambiente {
  // The replacements are installed by address; the addresses stay valid because the only Ambiente
  // is the function-local static in ambiente(), which lives until exit.
  Ambiente() {
    toolkit::setMessageBoxes(&caixas);
    toolkit::setColourDialog(&cores);
    toolkit::setClipboard(&transferencia);
  }
  CaixasGuardadas caixas;
  CoresRespondidas cores;
  AreaDeTransferencia transferencia;
};

// Built on the first call; Pagina's constructor calls it so the replacements are in place before
// any page opens.
Ambiente& ambiente() {
  static Ambiente a;
  return a;
}

void assentar() {
  // Three rounds, because handling events can post more events or deleteLater calls; sending
  // DeferredDelete explicitly removes objects scheduled for deletion before the next step.
  for (int k = 0; k < 3; ++k) {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Only a visible top-level widget matches, so a hidden window with the same name is passed over.
QWidget* janelaDoTopo(const QString& nome) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == nome && w->isVisible()) return w;
  return nullptr;
}

template <typename T = QWidget>
T* procurar(QWidget* raiz, const QString& nome) {
  // findChild searches every descendant and returns the first match of that type and name; a
  // missing control aborts the run.
  T* encontrado = raiz->findChild<T*>(nome);
  if (!encontrado) falhar(QStringLiteral("%1 não tem %2").arg(raiz->objectName(), nome));
  return encontrado;
}

}  // namespace

// A function-local static is built on first use, so RegistoDeCena objects in other files can
// register whatever order files initialise in.
std::vector<Cena>& cenas() {
  static std::vector<Cena> todas;
  return todas;
}

RegistoDeCena::RegistoDeCena(const char* nome, FazerCena fazer) {
  cenas().push_back({QString::fromUtf8(nome), std::move(fazer)});
}

// Program state is reset before each page opens. Form8 is created here and owned by the Pagina;
// Form7 and Form6 are opened by shell calls and then found among visible top-level windows; any
// other form already open is reused, otherwise it is shown anew.
Pagina::Pagina(const QString& formName, int paginaDasInstrucoes) : formName_(formName) {
  ambiente();
  shell::reiniciarEstado();
  if (formName == QLatin1String("Form8")) {
    auto* inicial = new shell::StartPage;
    inicial->show();
    janela_ = inicial;
  } else if (formName == QLatin1String("Form7") || formName == QLatin1String("Form6")) {
    if (formName == QLatin1String("Form7"))
      shell::mostrarInstrucoes(paginaDasInstrucoes);
    else
      shell::mostrarComentarios();
    janela_ = janelaDoTopo(formName);
  } else if (shell::PageWindow* aberta = shell::paginaAberta(formName)) {
    // A page left hidden by an earlier scene starts afresh.
    shell::mudarDePagina(aberta, formName);
    janela_ = shell::paginaAberta(formName);
  } else {
    janela_ = shell::mostrarPagina(formName);
  }
  if (!janela_) falhar(QStringLiteral("não abriu %1").arg(formName));
  assentar();
}

// Closing mirrors the opening: the start page is deleted, the viewers press their Command3 button,
// and other pages go through fecharPagina.
Pagina::~Pagina() {
  if (formName_ == QLatin1String("Form8")) {
    delete janela_;
  } else if (formName_ == QLatin1String("Form7") || formName_ == QLatin1String("Form6")) {
    procurar<QAbstractButton>(janela_, QStringLiteral("Command3"))->click();
  } else {
    shell::fecharPagina(static_cast<shell::PageWindow*>(janela_));
  }
  assentar();
}

void Pagina::escrever(const QString& caixa, const QString& texto) {
  auto* edit = procurar<QLineEdit>(janela_, caixa);
  edit->setFocus();
  edit->setText(texto);
  assentar();
}

void Pagina::premir(const QString& botao) {
  auto* b = procurar<QAbstractButton>(janela_, botao);
  // Clicking a disabled button would do nothing and leave a wrong picture unnoticed, so the run
  // aborts instead.
  if (!b->isEnabled()) falhar(QStringLiteral("%1 está desactivado").arg(botao));
  b->click();
  assentar();
}

void Pagina::escolherSeparador(const QString& separador) {
  // Every tab bar of the page is searched in order; a disabled tab with that caption is skipped,
  // and the run aborts if no enabled one is found.
  for (QTabBar* barra : janela_->findChildren<QTabBar*>()) {
    for (int k = 0; k < barra->count(); ++k)
      if (barra->tabText(k) == separador) {
        if (barra->isTabEnabled(k)) {
          barra->setCurrentIndex(k);
          assentar();
          return;
        }
      }
  }
  falhar(QStringLiteral("não há o separador %1").arg(separador));
}

void Pagina::escolherNaLista(const QString& lista, int indice) {
  auto* combo = procurar<QComboBox>(janela_, lista);
  combo->setCurrentIndex(indice);
  assentar();
}

void Pagina::arrastar(const QString& janelaDeDesenho, QPointF de, QPointF para, int passos) {
  auto* caixa = procurar<toolkit::PictureBox>(janela_, janelaDeDesenho);
  // The window's frame lies around its drawing: the pointer is on the widget.
  const QPoint borda(caixa->borderWidth(), caixa->borderWidth());
  // toPixel gives a position inside the interior; adding the border converts it to widget
  // coordinates. With a two-pixel border, an interior pixel (362,241) becomes (364,243).
  const auto noEcra = [&](double x, double y) { return caixa->toPixel(x, y) + borda; };
  const QPoint inicio = noEcra(de.x(), de.y());
  QTest::mousePress(caixa, Qt::LeftButton, Qt::NoModifier, inicio);
  // t runs from 1/passos to 1, so the last move lands exactly on `para`: eight steps from x 0 to 4
  // move through 0.5, 1, and so on to 4. With passos 0 no move is sent and nothing is divided.
  for (int k = 1; k <= passos; ++k) {
    const double t = static_cast<double>(k) / passos;
    const QPoint p = noEcra(de.x() + t * (para.x() - de.x()), de.y() + t * (para.y() - de.y()));
    // A drag reports NoButton as the event's own button and LeftButton as the button held.
    QMouseEvent move(QEvent::MouseMove, p, caixa->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(caixa, &move);
  }
  QTest::mouseRelease(caixa, Qt::LeftButton, Qt::NoModifier, noEcra(para.x(), para.y()));
  assentar();
}

void Pagina::esperar(int ms) {
  QElapsedTimer relogio;
  relogio.start();
  // Each round processes events for at most 10 ms and then waits 5 ms, so timers fire; the loop
  // can run slightly past ms.
  while (relogio.elapsed() < ms) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    QTest::qWait(5);
  }
  assentar();
}

QImage Pagina::inteira() const { return janela_->grab().toImage(); }

QImage Pagina::controlo(const QString& nome) const { return procurar<QWidget>(janela_, nome)->grab().toImage(); }

QImage Pagina::zona(int left, int top, int width, int height) const {
  // Topic pages and the start page place their controls on the area under the
  // menu bar; the viewers on the window itself.
  QWidget* area = janela_->findChild<QWidget*>(QStringLiteral("area"));
  if (!area) area = janela_;
  return area->grab(toolkit::twipsRect(left, top, width, height)).toImage();
}

void responderCor(const QColor& cor) { ambiente().cores.respostas.push_back(cor); }

const std::vector<toolkit::MessageBox>& caixasMostradas() { return ambiente().caixas.mostradas; }

// The kept box is rebuilt as a real QMessageBox with only Ok, an Information icon or none, and the
// application's display name when the title is empty.
QImage fotografarCaixa(const toolkit::MessageBox& caixa) {
  QMessageBox dialogo(caixa.icon == toolkit::BoxIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
                      caixa.title.isEmpty() ? QApplication::applicationDisplayName() : caixa.title, caixa.text,
                      QMessageBox::Ok);
  dialogo.show();
  assentar();
  // A box has a title bar of its own on screen; offscreen it is drawn here, in
  // the plain colours of the program's windows.
  const QImage corpo = dialogo.grab().toImage();
  dialogo.hide();
  const int barra = 22;
  // A 22-pixel bar on top, one pixel each side and one below; the navy fill forms both the bar and
  // a thin border around the body.
  QImage imagem(corpo.width() + 2, corpo.height() + barra + 1, QImage::Format_RGB32);
  imagem.fill(QColor(0, 0, 128));
  QPainter p(&imagem);
  p.drawImage(1, barra, corpo);
  p.setPen(Qt::white);
  QFont f = QApplication::font();
  f.setBold(true);
  p.setFont(f);
  p.drawText(QRect(6, 0, imagem.width() - 12, barra), Qt::AlignVCenter | Qt::AlignLeft, dialogo.windowTitle());
  return imagem;
}

QImage reduzir(const QImage& imagem, int largura) {
  // Images are never enlarged; one at or under the width is returned unchanged.
  if (imagem.width() <= largura) return imagem;
  return imagem.scaledToWidth(largura, Qt::SmoothTransformation);
}

namespace {

// Pictures in a row (along x) or a column (along y) on white, with a gap
// between them; across, each at the start or centred.
QImage juntar(const std::vector<QImage>& imagens, int intervalo, bool emColuna, Alinhamento alinhamento) {
  auto ao = [emColuna](const QImage& i) { return emColuna ? i.height() : i.width(); };
  auto atraves = [emColuna](const QImage& i) { return emColuna ? i.width() : i.height(); };
  int comprimento = 0, largura = 0;
  for (const QImage& i : imagens) {
    comprimento += ao(i);
    largura = std::max(largura, atraves(i));
  }
  // n pictures need n-1 gaps: a row of widths 100 and 50 with a gap of 8 is 158 long.
  if (!imagens.empty()) comprimento += intervalo * static_cast<int>(imagens.size() - 1);
  // Both sizes are at least 1, so an empty list gives a 1 by 1 white image.
  comprimento = std::max(1, comprimento);
  largura = std::max(1, largura);
  QImage junta(emColuna ? largura : comprimento, emColuna ? comprimento : largura, QImage::Format_RGB32);
  junta.fill(Qt::white);
  QPainter p(&junta);
  int onde = 0;
  for (const QImage& i : imagens) {
    // Centring splits the spare width: an image 10 across in a strip 20 across starts at 5.
    const int lado = alinhamento == Alinhamento::Centro ? (largura - atraves(i)) / 2 : 0;
    p.drawImage(emColuna ? lado : onde, emColuna ? onde : lado, i);
    onde += ao(i) + intervalo;
  }
  return junta;
}

}  // namespace

QImage juntarLadoALado(const std::vector<QImage>& imagens, int intervalo) {
  return juntar(imagens, intervalo, false, Alinhamento::Esquerda);
}

QImage empilhar(const std::vector<QImage>& imagens, int intervalo, Alinhamento alinhamento) {
  return juntar(imagens, intervalo, true, alinhamento);
}

void semCursor() {
  // Clearing the focus stops the text caret from showing in a grab.
  if (QWidget* w = QApplication::focusWidget()) w->clearFocus();
}

QImage recortar(const QImage& imagem, int x, int y, int largura, int altura) {
  return imagem.copy(x, y, largura, altura);
}

QImage parteDoPlano(const Pagina& p, double x0, double y0, double x1, double y1, const QString& janela) {
  auto* box = p.janela()->findChild<toolkit::PictureBox*>(janela);
  const QImage tudo = p.controlo(janela);
  const int b = box->borderWidth();
  const QPoint a = box->toPixel(x0, y0) + QPoint(b, b);
  const QPoint c = box->toPixel(x1, y1) + QPoint(b, b);
  // min and abs order the two corners, so they may be given in either order.
  return recortar(tudo, std::min(a.x(), c.x()), std::min(a.y(), c.y()), std::abs(c.x() - a.x()),
                  std::abs(c.y() - a.y()));
}

}  // namespace tarvelos::capturas
