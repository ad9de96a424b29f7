// A monkey on every topic page: with a fixed seed it types texts from a grammar
// of plausible and hostile inputs into every box, clicks every enabled button
// and tab, turns the combos, drags in the drawing windows and answers every box
// and colour dialog. It fails on a crash, an error that escapes a handler, a
// hang or a sanitizer report, and then prints the seed and the last actions.
//
// A longer run by hand, e.g.:
//   TARVELOS_MONKEY_SEED=12345 TARVELOS_MONKEY_ACTIONS=200000 QT_QPA_PLATFORM=offscreen
//   ./build/tests/monkey/tests_monkey
// TARVELOS_MONKEY_SEED (default 1): the seed; each page runs from seed + its number.
// TARVELOS_MONKEY_ACTIONS (default 3000): actions on each page.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>
#include <QtTest/QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <deque>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>

#include "app/pages.h"
#include "inputs.h"
#include "shell/navigation.h"
#include "shell/page_window.h"
#include "shell/program_state.h"
#include "shell/start_page.h"
#include "support/recorders.h"
#include "toolkit/application.h"
#include "toolkit/picture_box.h"

extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace tarvelos::testing {
namespace {

unsigned variavel(const char* nome, unsigned porOmissao) {
  bool ok = false;
  const unsigned v = qEnvironmentVariable(nome).toUInt(&ok);
  return ok ? v : porOmissao;
}

// The last actions, kept for the report of a failure, also from a dying process.
class Diario {
 public:
  void registar(std::string accao) {
    std::lock_guard lock(mutex_);
    ultimas_.push_back(std::move(accao));
    if (ultimas_.size() > 25) ultimas_.pop_front();
    batimentos_.fetch_add(1);
  }
  void inicio(std::string cabecalho) {
    std::lock_guard lock(mutex_);
    cabecalho_ = std::move(cabecalho);
    ultimas_.clear();
  }
  std::string relato() {
    std::lock_guard lock(mutex_);
    std::string r = cabecalho_ + "\nlast actions:\n";
    for (const std::string& a : ultimas_) r += "  " + a + "\n";
    return r;
  }
  // For a process about to die: no lock, it may be held by the dying thread.
  void escreverJa() {
    const std::string r = cabecalho_ + "\nlast actions:\n";
    ::write(2, r.data(), r.size());
    for (const std::string& a : ultimas_) {
      ::write(2, "  ", 2);
      ::write(2, a.data(), a.size());
      ::write(2, "\n", 1);
    }
  }
  long batimentos() const { return batimentos_.load(); }

 private:
  std::mutex mutex_;
  std::string cabecalho_;
  std::deque<std::string> ultimas_;
  std::atomic<long> batimentos_{0};
};

Diario& diario() {
  static Diario d;
  return d;
}

void aoMorrer() { diario().escreverJa(); }

extern "C" void aoSinal(int sinal) {
  aoMorrer();
  std::signal(sinal, SIG_DFL);
  std::raise(sinal);
}

// Ends the run when an action takes longer than any should.
class CaoDeGuarda {
 public:
  CaoDeGuarda() : thread_([this] { vigiar(); }) {}
  ~CaoDeGuarda() {
    fim_ = true;
    thread_.join();
  }

 private:
  void vigiar() {
    long ultimo = -1;
    auto desde = std::chrono::steady_clock::now();
    while (!fim_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      const long agora = diario().batimentos();
      if (agora != ultimo) {
        ultimo = agora;
        desde = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - desde > std::chrono::seconds(60)) {
        const char aviso[] = "monkey: no action ended for 60 s (a hang)\n";
        ::write(2, aviso, sizeof aviso - 1);
        aoMorrer();
        ::_exit(3);
      }
    }
  }
  std::atomic<bool> fim_{false};
  std::thread thread_;
};

std::string descrever(const QWidget* w) {
  return std::string(w->metaObject()->className()) + " " + w->objectName().toStdString();
}

class Macaco : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() {
    app::registerPages();
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(aoMorrer);
    for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
      struct sigaction antes {};
      sigaction(s, nullptr, &antes);
      // The sanitizers keep their own handlers and call back instead.
      if (antes.sa_handler == SIG_DFL) std::signal(s, aoSinal);
    }
  }

  void SetUp() override {
    shell::reiniciarEstado();
    shell::setQuitHook([this] { ++saidas; });
    start = std::make_unique<shell::StartPage>();
    start->show();
    previous_ = toolkit::Aplicacao::observarErros([this](const toolkit::ErroEscapado& e) {
      escapes.push_back(e.descricao.toStdString() + " (" + e.origem.toStdString() + ")");
    });
  }

  void TearDown() override {
    toolkit::Aplicacao::observarErros(previous_);
    shell::abandonarPrograma();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    start.reset();
    shell::setQuitHook(nullptr);
  }

  int ate(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

  template <typename T>
  QList<T*> visiveis(QWidget* raiz) {
    QList<T*> todos;
    for (T* w : raiz->findChildren<T*>())
      if (w->isVisible() && w->isEnabled()) todos << w;
    return todos;
  }

  void escrever(QWidget* pagina) {
    QList<QLineEdit*> caixas;
    for (QLineEdit* c : visiveis<QLineEdit>(pagina))
      if (!c->isReadOnly()) caixas << c;
    if (caixas.isEmpty()) return;
    QLineEdit* c = caixas[ate(static_cast<int>(caixas.size()))];
    const QString texto = textoAoAcaso(rng);
    diario().registar("type " + descrever(c) + " = \"" + texto.left(80).toStdString() + "\"");
    c->setFocus();
    const QString tecladas = texto.left(30);
    const bool ascii = std::all_of(tecladas.begin(), tecladas.end(), [](QChar ch) { return ch.unicode() < 128; });
    if (ascii && ate(4) == 0) {  // typed key by key (the test's keyboard knows ASCII only)
      c->clear();
      QTest::keyClicks(c, tecladas);
    } else {
      c->setText(texto);
    }
    if (ate(6) == 0) QTest::keyClick(c, ate(2) ? Qt::Key_Return : Qt::Key_Tab);
  }

  void clicar(QWidget* pagina) {
    const QList<QAbstractButton*> botoes = visiveis<QAbstractButton>(pagina);
    if (botoes.isEmpty()) return;
    QAbstractButton* b = botoes[ate(static_cast<int>(botoes.size()))];
    // The colour dialog, when the button opens it: a colour or a cancel.
    if (ate(2)) cores.answers.push_back(QColor::fromRgb(static_cast<QRgb>(rng())));
    diario().registar("click " + descrever(b));
    QTest::mouseClick(b, Qt::LeftButton);
    cores.answers.clear();
  }

  void separador(QWidget* pagina) {
    const QList<QTabBar*> barras = visiveis<QTabBar>(pagina);
    if (barras.isEmpty()) return;
    QTabBar* barra = barras[ate(static_cast<int>(barras.size()))];
    if (barra->count() == 0) return;
    const int k = ate(barra->count());
    const QPoint em = ate(3) ? barra->tabRect(k).center() : QPoint(ate(barra->width()), ate(barra->height()));
    diario().registar("tab " + descrever(barra) + " at " + std::to_string(em.x()) + "," + std::to_string(em.y()));
    QTest::mouseClick(barra, Qt::LeftButton, {}, em);
  }

  void combo(QWidget* pagina) {
    const QList<QComboBox*> combos = visiveis<QComboBox>(pagina);
    if (combos.isEmpty()) return;
    QComboBox* c = combos[ate(static_cast<int>(combos.size()))];
    const Qt::Key tecla = ate(2) ? Qt::Key_Down : Qt::Key_Up;
    diario().registar("combo " + descrever(c) + (tecla == Qt::Key_Down ? " down" : " up"));
    QTest::keyClick(c, tecla);
  }

  void rato(QWidget* alvo, QEvent::Type tipo, QPoint em, Qt::MouseButton botao, Qt::MouseButtons botoes) {
    QMouseEvent e(tipo, QPointF(em), alvo->mapToGlobal(QPointF(em)), botao, botoes, Qt::NoModifier);
    QApplication::sendEvent(alvo, &e);
  }

  void arrastar(QWidget* pagina) {
    const QList<toolkit::PictureBox*> janelas = visiveis<toolkit::PictureBox>(pagina);
    if (janelas.isEmpty()) return;
    QPointer<toolkit::PictureBox> j = janelas[ate(static_cast<int>(janelas.size()))];
    auto ponto = [&] { return QPoint(ate(j->width() + 40) - 20, ate(j->height() + 40) - 20); };
    const Qt::MouseButton botao = ate(4) ? Qt::LeftButton : Qt::RightButton;
    QPoint p = ponto();
    const int passos = ate(6);
    diario().registar("drag " + descrever(j) + " from " + std::to_string(p.x()) + "," + std::to_string(p.y()) +
                      " in " + std::to_string(passos) + " moves");
    rato(j, QEvent::MouseButtonPress, p, botao, botao);
    for (int k = 0; k < passos && j; ++k) {
      p = ponto();
      rato(j, QEvent::MouseMove, p, Qt::NoButton, botao);
    }
    if (j) rato(j, QEvent::MouseButtonRelease, p, botao, Qt::NoButton);
    if (j && ate(3) == 0) rato(j, QEvent::MouseMove, ponto(), Qt::NoButton, Qt::NoButton);
  }

  void accao(QWidget* pagina) {
    const int a = ate(100);
    if (a < 40)
      escrever(pagina);
    else if (a < 80)
      clicar(pagina);
    else if (a < 88)
      separador(pagina);
    else if (a < 92)
      combo(pagina);
    else
      arrastar(pagina);
  }

  std::mt19937 rng;
  std::unique_ptr<shell::StartPage> start;
  RecordingBoxes caixas;
  ScriptedColourDialog cores;
  RecordingClipboard area;
  std::vector<std::string> escapes;
  int saidas = 0;

 private:
  toolkit::Aplicacao::Observador previous_;
};

TEST_P(Macaco, NothingBreaksThePage) {
  const QString nome = QString::fromLatin1(GetParam());
  const unsigned semente = variavel("TARVELOS_MONKEY_SEED", 1) + nome.mid(4).toUInt();
  const unsigned accoes = variavel("TARVELOS_MONKEY_ACTIONS", 3000);
  rng.seed(semente);
  diario().inicio("monkey on " + nome.toStdString() + ", seed " + std::to_string(semente) + " (TARVELOS_MONKEY_SEED=" +
                  std::to_string(variavel("TARVELOS_MONKEY_SEED", 1)) + "), " + std::to_string(accoes) +
                  " actions");
  CaoDeGuarda guarda;

  for (unsigned k = 0; k < accoes; ++k) {
    QPointer<shell::PageWindow> pagina = shell::paginaAberta(nome);
    if (!pagina || !pagina->isVisible()) {
      diario().registar("open " + nome.toStdString());
      pagina = shell::mostrarPagina(nome);
    }
    ASSERT_TRUE(pagina) << diario().relato();
    accao(pagina);
    QApplication::processEvents();
    // Now and then the timers and animations get their time.
    if (k % 200 == 199) QTest::qWait(30);
    caixas.take();
    if (!escapes.empty()) FAIL() << "an error escaped a handler: " << escapes.front() << "\n" << diario().relato();
    if (saidas != 0) FAIL() << "the program was ended\n" << diario().relato();
  }
}

INSTANTIATE_TEST_SUITE_P(Paginas, Macaco,
                         ::testing::Values("Form1", "Form2", "Form3", "Form4", "Form5", "Form10", "Form11", "Form12",
                                           "Form13"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace tarvelos::testing
