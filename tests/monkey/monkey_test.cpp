// A monkey on every topic page: with a fixed seed it types texts from a grammar
// of plausible and hostile inputs into every box, clicks every enabled button
// and tab, turns the combos, drags in the drawing windows and answers every box
// and colour dialog. It also chooses the entries of the menu of whatever window
// is active (page changes, "Fechar esta página", "Instruções", "Comentários",
// "Abandonar o programa"), turns the pages of the viewers and closes them, and
// clicks from window to window, so that pages are left, opened afresh and come
// back to as the active window. Each test keeps coming back to its own page.
// "Abandonar o programa" ends the run as it ends the program; the monkey then
// starts it again (a new start page, the shared values at zero) and goes on.
// It fails on a crash, an error that escapes a handler, an action that runs for
// more than a few seconds (a handler far too slow for a student, or a hang) or
// a sanitizer report, and then prints the seed and the last actions, which play
// the same in every build.
//
// A longer run by hand, e.g.:
//   TARVELOS_MONKEY_SEED=12345 TARVELOS_MONKEY_ACTIONS=200000 QT_QPA_PLATFORM=offscreen
//   ./build/tests/monkey/tests_monkey --gtest_filter='*/Form11'
// TARVELOS_MONKEY_SEED (default 1): the seed; each page runs from seed + its number.
// TARVELOS_MONKEY_ACTIONS: actions on each page (by default 10000, 3000 in the
// sanitizer build).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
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
#include <exception>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>

#include "app/pages.h"
#include "inputs.h"
#include "pages/basics/form12.h"
#include "shell/activation.h"
#include "shell/navigation.h"
#include "shell/page_window.h"
#include "shell/picture_pager.h"
#include "shell/program_state.h"
#include "shell/start_page.h"
#include "support/recorders.h"
#include "toolkit/application.h"
#include "toolkit/picture_box.h"

extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace tarvelos::testing {
namespace {

// Actions on each page by default, as CI runs them (tests/monkey/CMakeLists.txt).
constexpr unsigned kAccoesPorOmissao = TARVELOS_MONKEY_ACCOES;

unsigned variavel(const char* nome, unsigned porOmissao) {
  bool ok = false;
  const unsigned v = qEnvironmentVariable(nome).toUInt(&ok);
  return ok ? v : porOmissao;
}

// The last actions, kept for the report of a failure, also from a dying process.
class Diario {
 public:
  void registar(const std::string& accao) {
    std::lock_guard lock(mutex_);
    ultimas_.push_back("#" + std::to_string(passo_) + " " + accao);
    if (ultimas_.size() > 30) ultimas_.pop_front();
    batimentos_.fetch_add(1);
  }
  void passo(unsigned k) {
    passo_ = k;
    batimentos_.fetch_add(1);
  }
  void inicio(std::string cabecalho) {
    std::lock_guard lock(mutex_);
    cabecalho_ = std::move(cabecalho);
    ultimas_.clear();
    passo_ = 0;
  }
  std::string relato() {
    std::lock_guard lock(mutex_);
    std::string r = cabecalho_ + "\nfailed at action " + std::to_string(passo_) + "; last actions:\n";
    for (const std::string& a : ultimas_) r += "  " + a + "\n";
    return r;
  }
  // For a process about to die: no lock, it may be held by the dying thread;
  // written once, though a sanitizer's callback and then its abort may both ask.
  void escreverJa() {
    if (escrito_.exchange(true)) return;
    const std::string r = "\n" + cabecalho_ + "\ndied at action " + std::to_string(passo_) + "; last actions:\n";
    ::write(2, r.data(), r.size());
    for (const std::string& a : ultimas_) {
      ::write(2, "  ", 2);
      ::write(2, a.data(), a.size());
      ::write(2, "\n", 1);
    }
  }
  long batimentos() const { return batimentos_.load(); }
  std::string ultima() {
    std::lock_guard lock(mutex_);
    return ultimas_.empty() ? std::string() : ultimas_.back();
  }

 private:
  std::mutex mutex_;
  std::string cabecalho_;
  std::deque<std::string> ultimas_;
  std::atomic<long> batimentos_{0};
  std::atomic<bool> escrito_{false};
  unsigned passo_ = 0;
};

Diario& diario() {
  static Diario d;
  return d;
}

void aoMorrer() { diario().escreverJa(); }

// The offscreen platform says, at every window brought to the front and every
// drop-down, what it cannot do; that says nothing about the program.
QtMessageHandler mensagensAntes = nullptr;
void mensagens(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
  if (texto.startsWith(QLatin1String("This plugin does not support"))) return;
  if (mensagensAntes) mensagensAntes(tipo, contexto, texto);
}

extern "C" void aoSinal(int sinal) {
  aoMorrer();
  std::signal(sinal, SIG_DFL);
  std::raise(sinal);
}

// The longest that one action may run. The slowest handlers take well under a
// second in either build, so that this leaves room for a loaded machine and
// still catches, at once, a handler that keeps the student waiting.
constexpr std::chrono::seconds kLimiteDeUmaAccao{5};

// Ends the run, with the report, as soon as one action has run for longer than
// any should.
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
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      const long agora = diario().batimentos();
      if (agora != ultimo) {
        ultimo = agora;
        desde = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - desde > kLimiteDeUmaAccao) {
        const std::string aviso = "monkey: one action has run for more than " +
                                  std::to_string(kLimiteDeUmaAccao.count()) +
                                  " s (a handler far too slow, or a hang)\n";
        ::write(2, aviso.data(), aviso.size());
        aoMorrer();
        ::_exit(3);
      }
    }
  }
  std::atomic<bool> fim_{false};
  std::thread thread_;
};

std::string nomeDe(const QObject* o) { return o->objectName().toStdString(); }

std::string descrever(const QWidget* w) {
  return std::string(w->metaObject()->className()) + " " + nomeDe(w) + " on " + nomeDe(w->window());
}

class Macaco : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() {
    app::registerPages();
    mensagensAntes = qInstallMessageHandler(mensagens);
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(aoMorrer);
    for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
      struct sigaction antes {};
      sigaction(s, nullptr, &antes);
      // The sanitizers keep their own handlers and call back instead.
      if (antes.sa_handler == SIG_DFL) std::signal(s, aoSinal);
    }
  }

  void SetUp() override {
    // "Definir i" turns its number at a thousand times the program's pace, and
    // the monkey waits for each turn to end (see esperarPelasVoltas).
    pages::basics::Form12::setFactorDeTempo(0.001);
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
    pages::basics::Form12::setFactorDeTempo(1);
  }

  // A turn of "Definir i" holds all input while it runs, for a time of the
  // clock: the monkey waits for it to end, so that a seed plays the same
  // actions however fast the machine is. Clicks in the middle of a turn, or
  // while its timer counts, are still tried: two quick clicks (clicarNaPagina).
  void esperarPelasVoltas() {
    QPointer<pages::basics::Form12> inicio = qobject_cast<pages::basics::Form12*>(shell::paginaAberta("Form12"));
    if (!inicio || !inicio->definirIOcupado()) return;
    if (!QTest::qWaitFor([&] { return !inicio || !inicio->definirIOcupado(); }, 30000))
      ADD_FAILURE() << "a turn of \"Definir i\" did not end in 30 s";
  }

  int ate(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
  template <typename T>
  T* umDe(const QList<T*>& lista) {
    return lista.isEmpty() ? nullptr : lista[ate(static_cast<int>(lista.size()))];
  }
  void contar(const std::string& tipo) { ++contagem[tipo]; }

  template <typename T>
  QList<T*> visiveis(QWidget* raiz) {
    QList<T*> todos;
    for (T* w : raiz->findChildren<T*>())
      if (w->isVisible() && w->isEnabled()) todos << w;
    return todos;
  }

  // ---- the windows

  // The window the student is looking at: the one that was last made active,
  // or the start page when none is.
  QWidget* janelaActiva() {
    QWidget* w = shell::ultimaJanelaActiva();
    if (w && w->isVisible()) return w;
    return start && start->isVisible() ? start.get() : nullptr;
  }

  // The student clicks another window of the program that is on the screen.
  void trocarDeJanela(QWidget* actual) {
    QList<QWidget*> outras;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != actual && w->isVisible() &&
          (qobject_cast<shell::PageWindow*>(w) || qobject_cast<shell::StartPage*>(w) ||
           qobject_cast<shell::PaginadorDeImagens*>(w)))
        outras << w;
    // In a fixed order: the platform's list of windows has none.
    std::sort(outras.begin(), outras.end(), [](QWidget* a, QWidget* b) { return a->objectName() < b->objectName(); });
    QWidget* w = umDe(outras);
    if (!w) return;
    diario().registar("click on window " + nomeDe(w));
    contar("window switches");
    w->raise();
    w->activateWindow();
  }

  // ---- menus

  static QList<QAction*> entradas(QMainWindow* janela) {
    QList<QAction*> todas;
    for (QAction* a : janela->menuBar()->actions()) {
      if (QMenu* menu = a->menu())
        todas << menu->actions();
      else
        todas << a;
    }
    return todas;
  }

  // Chooses the entry as the student does: a click on the menu bar, and for an
  // entry of "Ficheiro" a click on it in the drop-down that opens.
  void escolher(QMainWindow* janela, QAction* entrada) {
    diario().registar("menu " + nomeDe(janela) + " > " + entrada->text().toStdString());
    contar("menu " + entrada->text().toStdString());
    if (entrada->text() == QStringLiteral("Abandonar o programa")) abandonoPedido = true;
    QMenuBar* barra = janela->menuBar();
    QMenu* menu = nullptr;
    QAction* topo = entrada;
    for (QAction* a : barra->actions())
      if (a->menu() && a->menu()->actions().contains(entrada)) {
        topo = a;
        menu = a->menu();
      }
    QPointer<QMenu> aberto = menu;
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(topo).center());
    if (!aberto) return;
    // The basic notions page holds all input while it turns a number round;
    // the drop-down then stays shut, as on the screen.
    if (!aberto->isVisible()) return diario().registar("(the drop-down did not open)");
    QTest::mouseClick(aberto, Qt::LeftButton, {}, aberto->actionGeometry(entrada).center());
    if (aberto && aberto->isVisible()) aberto->hide();
  }

  // An entry of the window's menu, mostly one that leads back to the monkey's
  // own page when the window is not it.
  void menu(QMainWindow* janela, bool deVolta, bool umLivro = false) {
    const QList<QAction*> todas = entradas(janela);
    QAction* entrada = nullptr;
    if (umLivro) {
      const QString livro = ate(2) ? QStringLiteral("Instruções") : QStringLiteral("Comentários");
      for (QAction* a : todas)
        if (a->text() == livro) entrada = a;
    }
    if (deVolta)
      for (QAction* a : todas)
        if (a->text() == entradaDeCasa_)
          entrada = a;
    if (!entrada) entrada = umDe(todas);
    if (entrada) escolher(janela, entrada);
  }

  // ---- a viewer

  void viewer(shell::PaginadorDeImagens* v) {
    const int a = ate(100);
    if (a < 8) return trocarDeJanela(v);
    const char* nome = a < 58 ? "SetaD" : a < 88 ? "SetaE" : "Command3";
    auto* botao = v->findChild<QAbstractButton*>(QString::fromLatin1(nome));
    diario().registar("viewer " + nomeDe(v) + " at page " + std::to_string(v->paginaAtual()) + ": click " + nome +
                      (botao->isEnabled() ? "" : " (disabled)"));
    contar(std::string("viewer ") + nome);
    QTest::mouseClick(botao, Qt::LeftButton);
  }

  // ---- a topic page

  void escrever(QLineEdit* c) {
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

  QLineEdit* caixaAoAcaso(QWidget* pagina) {
    QList<QLineEdit*> caixas;
    for (QLineEdit* c : visiveis<QLineEdit>(pagina))
      if (!c->isReadOnly()) caixas << c;
    return umDe(caixas);
  }

  void clicar(QAbstractButton* b) {
    // The colour dialog, when the button opens it: a colour or a cancel.
    if (ate(2)) cores.answers.push_back(QColor::fromRgb(static_cast<QRgb>(rng())));
    diario().registar("click " + descrever(b));
    QTest::mouseClick(b, Qt::LeftButton);
    cores.answers.clear();
  }

  // A button, and now and then another at once, before anything the first
  // started has had its time.
  void clicarNaPagina(QWidget* p) {
    QAbstractButton* b = umDe(visiveis<QAbstractButton>(p));
    if (!b) return;
    const bool depressa = ate(5) == 0;
    clicar(b);
    if (depressa)
      if (QAbstractButton* outro = umDe(visiveis<QAbstractButton>(p))) clicar(outro);
  }

  // What a student mostly does: a text in a box, then a button of its frame.
  void exercicio(QWidget* pagina) {
    QPointer<QLineEdit> c = caixaAoAcaso(pagina);
    if (!c) return;
    escrever(c);
    if (!c) return;
    QWidget* moldura = c->parentWidget();
    while (moldura && moldura != pagina && !qobject_cast<QGroupBox*>(moldura)) moldura = moldura->parentWidget();
    if (QAbstractButton* b = umDe(visiveis<QAbstractButton>(moldura ? moldura : pagina))) clicar(b);
  }

  void separador(QWidget* pagina) {
    QTabBar* barra = umDe(visiveis<QTabBar>(pagina));
    if (!barra || barra->count() == 0) return;
    const int k = ate(barra->count());
    QPoint em = barra->tabRect(k).center();
    if (ate(3) == 0) {  // anywhere on the bar; one draw a statement, as in inputs.cpp
      em.setX(ate(barra->width()));
      em.setY(ate(barra->height()));
    }
    diario().registar("tab " + descrever(barra) + " at " + std::to_string(em.x()) + "," + std::to_string(em.y()));
    QTest::mouseClick(barra, Qt::LeftButton, {}, em);
  }

  void combo(QWidget* pagina) {
    QComboBox* c = umDe(visiveis<QComboBox>(pagina));
    if (!c) return;
    const Qt::Key tecla = ate(2) ? Qt::Key_Down : Qt::Key_Up;
    diario().registar("combo " + descrever(c) + (tecla == Qt::Key_Down ? " down" : " up"));
    QTest::keyClick(c, tecla);
  }

  void rato(QWidget* alvo, QEvent::Type tipo, QPoint em, Qt::MouseButton botao, Qt::MouseButtons botoes) {
    QMouseEvent e(tipo, QPointF(em), alvo->mapToGlobal(QPointF(em)), botao, botoes, Qt::NoModifier);
    QApplication::sendEvent(alvo, &e);
  }

  void arrastar(QWidget* pagina) {
    QPointer<toolkit::PictureBox> j = umDe(visiveis<toolkit::PictureBox>(pagina));
    if (!j) return;
    auto ponto = [&] {
      const int x = ate(j->width() + 40) - 20;
      return QPoint(x, ate(j->height() + 40) - 20);
    };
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

  void pagina(shell::PageWindow* p) {
    // Away from its own page, the monkey goes back to it a third of the time.
    const bool emCasa = p->objectName() == casa_;
    if (!emCasa && ate(3) == 0) return menu(p, true);
    contar(emCasa ? "actions on its own page" : "actions on other pages");
    const int a = ate(100);
    if (a < 27) {
      if (QLineEdit* c = caixaAoAcaso(p)) escrever(c);
    } else if (a < 48) {
      exercicio(p);
    } else if (a < 70) {
      clicarNaPagina(p);
    } else if (a < 78) {
      separador(p);
    } else if (a < 82) {
      combo(p);
    } else if (a < 91) {
      arrastar(p);
    } else if (a < 95) {
      // Half of them the two viewers, which leave the page as it is: the other
      // entries end its visit, and it should live long enough for long runs.
      menu(p, false, ate(2) == 0);
    } else {
      trocarDeJanela(p);
    }
  }

  // ---- the start page

  void paginaInicial(shell::StartPage* s) {
    if (ate(10) == 0) return trocarDeJanela(s);
    menu(s, ate(3) != 0);
  }

  // "Abandonar o programa" ended the run: the program starts again.
  void recomecar() {
    diario().registar("the program ended; it starts again");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    start.reset();
    shell::reiniciarEstado();
    start = std::make_unique<shell::StartPage>();
    start->show();
  }

  void accao() {
    QWidget* w = janelaActiva();
    if (!w) return recomecar();
    if (auto* v = qobject_cast<shell::PaginadorDeImagens*>(w)) return viewer(v);
    if (auto* p = qobject_cast<shell::PageWindow*>(w)) return pagina(p);
    if (auto* s = qobject_cast<shell::StartPage*>(w)) return paginaInicial(s);
    ADD_FAILURE() << "an unknown window is active: " << descrever(w);
  }

  std::mt19937 rng;
  std::unique_ptr<shell::StartPage> start;
  RecordingBoxes caixas;
  ScriptedColourDialog cores;
  RecordingClipboard area;
  std::vector<std::string> escapes;
  int saidas = 0;
  bool abandonoPedido = false;
  QString casa_;           // the monkey's own page
  QString entradaDeCasa_;  // its entry in the menus
  std::map<std::string, int> contagem;

 private:
  toolkit::Aplicacao::Observador previous_;
};

TEST_P(Macaco, NothingBreaksThePage) {
  casa_ = QString::fromLatin1(GetParam());
  for (const shell::PageInfo& info : shell::topicPages())
    if (info.formName == casa_) entradaDeCasa_ = info.ownEntry;
  const unsigned seedBase = variavel("TARVELOS_MONKEY_SEED", 1);
  const unsigned semente = seedBase + casa_.mid(4).toUInt();
  const unsigned accoes = variavel("TARVELOS_MONKEY_ACTIONS", kAccoesPorOmissao);
  rng.seed(semente);
  diario().inicio("monkey on " + casa_.toStdString() + ", seed " + std::to_string(semente) + ", " +
                  std::to_string(accoes) + " actions; again with TARVELOS_MONKEY_SEED=" + std::to_string(seedBase) +
                  " TARVELOS_MONKEY_ACTIONS=" + std::to_string(accoes) + " tests_monkey --gtest_filter='*/" +
                  casa_.toStdString() + "'");
  CaoDeGuarda guarda;
  std::chrono::milliseconds maisLenta{0};
  std::string accaoMaisLenta;

  for (unsigned k = 1; k <= accoes; ++k) {
    diario().passo(k);
    abandonoPedido = false;
    const int saidasAntes = saidas;
    const auto inicio = std::chrono::steady_clock::now();
    try {
      accao();
      QApplication::processEvents();
      esperarPelasVoltas();
      // Now and then the timers and animations get their time.
      if (k % 200 == 0) QTest::qWait(30);
    } catch (const std::exception& e) {
      FAIL() << "an error escaped to the monkey: " << e.what() << "\n" << diario().relato();
    } catch (...) {
      FAIL() << "an error escaped to the monkey\n" << diario().relato();
    }
    const auto duracao =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio);
    if (duracao > maisLenta) {
      maisLenta = duracao;
      accaoMaisLenta = diario().ultima();
    }
    if (HasFailure()) FAIL() << diario().relato();
    caixas.take();
    if (!escapes.empty()) FAIL() << "an error escaped a handler: " << escapes.front() << "\n" << diario().relato();
    if (saidas != saidasAntes) {
      if (!abandonoPedido || saidas != saidasAntes + 1) FAIL() << "the program was ended\n" << diario().relato();
      recomecar();
    }
  }

  std::string resumo = "monkey on " + casa_.toStdString() + ", seed " + std::to_string(semente) + ":";
  resumo += "\n  slowest action: " + std::to_string(maisLenta.count()) + " ms, " + accaoMaisLenta;
  for (const auto& [tipo, vezes] : contagem) resumo += "\n  " + tipo + ": " + std::to_string(vezes);
  std::printf("%s\n", resumo.c_str());
}

INSTANTIATE_TEST_SUITE_P(Paginas, Macaco,
                         ::testing::Values("Form1", "Form2", "Form3", "Form4", "Form5", "Form10", "Form11", "Form12",
                                           "Form13"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace tarvelos::testing
