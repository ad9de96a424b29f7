// How quickly the program starts, opens each page and answers a student, and
// how much memory it holds. Run it from a Release build:
//
//   QT_QPA_PLATFORM=offscreen ./build/bench/bench_pages [runs]
//
// Start-up and page openings are timed in fresh processes of this program (one
// a figure, the runs interleaved), as a student meets them, with the program
// set up as it sets itself up: start-up from the process being started to the
// start page's first paint, beside a bare Qt window with the same menu; an
// opening from the menu entry to the page painted. The handlers and the drag
// are timed inside one process, each after a warm-up, with the repaint they
// cause. Every figure is the median of the runs. The two children of the
// start-up run on one core: a start that lands on a busier or slower core than
// the bare window's would otherwise swing the ratio by a tenth either way.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QTabBar>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <tuple>
#include <sched.h>
#include <unistd.h>
#include <vector>

#include "app/startup.h"
#include "shell/navigation.h"
#include "shell/page_window.h"
#include "shell/start_page.h"
#include "shell/window_setup.h"
#include "toolkit/application.h"
#include "toolkit/message_boxes.h"
#include "toolkit/picture_box.h"

namespace {

long long clockNs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}
long long nowNs() { return clockNs(CLOCK_MONOTONIC); }
// The processor time of this process: on a busy machine it tells the work
// done apart from the waiting for a core.
long long cpuNs() { return clockNs(CLOCK_PROCESS_CPUTIME_ID); }

double residentMiB() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Message boxes counted instead of waiting for a click.
class CountedBoxes : public tarvelos::toolkit::MessageBoxes {
 public:
  void show(const tarvelos::toolkit::MessageBox&) override { ++count; }
  int count = 0;
};

// Runs the event loop until a window other than `except` has been painted,
// or `only` when given.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget* only, QWidget* except = nullptr) : only_(only), except_(except) {
    qApp->installEventFilter(this);
  }
  ~PaintWatch() override { qApp->removeEventFilter(this); }
  // The window painted, once it is.
  QWidget* wait() {
    QElapsedTimer guard;
    guard.start();
    while (!painted_ && guard.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    return painted_;
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_ && object->isWidgetType()) {
      QWidget* window = static_cast<QWidget*>(object)->window();
      if ((only_ && window == only_) || (!only_ && window != except_)) painted_ = window;
    }
    return false;
  }

 private:
  QWidget* only_;
  QWidget* except_;
  QPointer<QWidget> painted_;
};

// The start page shown and painted, with the boxes counted and the program's
// end made harmless.
tarvelos::shell::StartPage* showStartPage(CountedBoxes& boxes) {
  tarvelos::toolkit::setMessageBoxes(&boxes);
  tarvelos::shell::setQuitHook([] {});
  auto* start = new tarvelos::shell::StartPage;
  PaintWatch watch(start);
  start->show();
  watch.wait();
  return start;
}

// The targets of the menu: the nine pages and the two viewers, by the name of
// their menu entry, and what the table calls them.
struct Target {
  const char* entry;
  const char* label;
};
constexpr Target kTargets[] = {
    {"Início", "INÍCIO"},
    {"Soma", "Soma"},
    {"Produto", "Produto"},
    {"Potência", "Potência"},
    {"Quociente", "Divisão"},
    {"Raizes", "Raízes"},
    {"FormaTrigonométrica", "Forma trigonométrica"},
    {"Regiões1", "Regiões 1"},
    {"Regiões2", "Regiões 2"},
    {"Instruções", "Instruções (viewer)"},
    {"Comentários", "Comentários (viewer)"},
};
constexpr int kPages = 9;

QAction* menuEntry(QMainWindow& window, const QString& name) {
  for (QAction* action : window.menuBar()->actions())
    if (action->objectName() == name) return action;
  return nullptr;
}

// Clicks a menu entry of the start page and waits for the window it opens to
// be painted; gives back that window.
QWidget* openFromMenu(QMainWindow& start, const QString& entry) {
  QAction* action = menuEntry(start, entry);
  if (!action) return nullptr;
  PaintWatch watch(nullptr, &start);
  action->trigger();
  return watch.wait();
}

// --- the child processes ----------------------------------------------------------------

// Start-up: the start page, in the program's own application object and set up
// as src/main.cpp does it; or a bare window with the same menu and size.
int childStart(int argc, char** argv, long long spawned, bool bare) {
  std::unique_ptr<QApplication> app =
      bare ? std::make_unique<QApplication>(argc, argv) : std::make_unique<tarvelos::toolkit::Aplicacao>(argc, argv);
  std::unique_ptr<QMainWindow> window;
  if (bare) {
    window = std::make_unique<QMainWindow>();
    QMenuBar* bar = window->menuBar();
    bar->addMenu(QStringLiteral("Ficheiro"))->addAction(QStringLiteral("Abandonar o programa"));
    for (const auto& entry : tarvelos::shell::kEntradasDePagina) bar->addAction(QString::fromUtf8(entry.caption));
    bar->addAction(QStringLiteral("Instruções"));
    bar->addAction(QStringLiteral("Comentários"));
    auto* area = new QWidget(window.get());
    area->setFixedSize(1016, 714);  // the start page's client area at 96 dpi
    window->setCentralWidget(area);
  } else {
    tarvelos::app::setUpProgram(*app);
    window = std::make_unique<tarvelos::shell::StartPage>();
  }
  PaintWatch watch(window.get());
  window->show();
  watch.wait();
  std::printf("%.3f %.3f\n", static_cast<double>(nowNs() - spawned) / 1e6, static_cast<double>(cpuNs()) / 1e6);
  return 0;
}

// Opening one target from the start page's menu: the time and the memory it
// adds; or, with no target, the memory once every target is open.
int childOpen(int argc, char** argv, const QString& entry) {
  tarvelos::toolkit::Aplicacao app(argc, argv);
  tarvelos::app::setUpProgram(app);
  CountedBoxes boxes;
  auto* start = showStartPage(boxes);
  const double before = residentMiB();
  if (entry.isEmpty()) {
    for (const Target& t : kTargets) openFromMenu(*start, QString::fromUtf8(t.entry));
    std::printf("%.2f %.2f\n", before, residentMiB());
  } else {
    const long long t0 = nowNs(), c0 = cpuNs();
    openFromMenu(*start, entry);
    const double ms = static_cast<double>(nowNs() - t0) / 1e6;
    const double cpu = static_cast<double>(cpuNs() - c0) / 1e6;
    std::printf("%.3f %.2f %.2f %.3f\n", ms, before, residentMiB(), cpu);
  }
  std::fflush(stdout);
  std::_Exit(0);  // the figures are out; tearing the windows down is not measured
}

// --- the driver ----------------------------------------------------------------------------

// The last core this process may run on, for the children of the start-up.
int childCore() {
  static const int core = [] {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return -1;
    int last = -1;
    for (int c = 0; c < CPU_SETSIZE; ++c)
      if (CPU_ISSET(c, &allowed)) last = c;
    return last;
  }();
  return core;
}

std::vector<double> runChild(const QStringList& args, bool onOneCore = false) {
  QProcess child;
  child.setStandardErrorFile(QProcess::nullDevice());
  child.setChildProcessModifier([core = onOneCore ? childCore() : -1] {
    if (core < 0) return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    sched_setaffinity(0, sizeof one, &one);
  });
  QStringList full = args;
  full << QString::number(nowNs());
  child.start(QCoreApplication::applicationFilePath(), full);
  child.waitForFinished(60000);
  std::vector<double> values;
  for (const QString& word : QString::fromLocal8Bit(child.readAllStandardOutput()).split(' ', Qt::SkipEmptyParts))
    values.push_back(word.trimmed().toDouble());
  return values;
}

// A page's exercise handler: what to set up first, and the button timed.
struct Handler {
  const char* form;
  std::function<void(QWidget*)> setUp;
  const char* button;
};

void press(QWidget* page, const QString& name) {
  if (auto* b = page->findChild<QAbstractButton*>(name)) b->click();
}

void sendMouse(tarvelos::toolkit::PictureBox& box, QEvent::Type type, double x, double y, Qt::MouseButton button,
               Qt::MouseButtons held) {
  const QPointF at(box.toPixel(x, y) + QPoint(box.borderWidth(), box.borderWidth()));
  QMouseEvent event(type, at, box.mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(&box, &event);
}

// Median wall and processor milliseconds of `f` and the repaint it causes.
std::pair<double, double> timeIt(const std::function<void()>& f, int runs) {
  std::vector<double> ms, cpu;
  f();  // warm-up
  QApplication::processEvents();
  for (int k = 0; k < runs; ++k) {
    const long long t0 = nowNs(), c0 = cpuNs();
    f();
    QApplication::processEvents();
    ms.push_back(static_cast<double>(nowNs() - t0) / 1e6);
    cpu.push_back(static_cast<double>(cpuNs() - c0) / 1e6);
  }
  return {median(ms), median(cpu)};
}

int driver(int argc, char** argv, int runs) {
  tarvelos::toolkit::Aplicacao app(argc, argv);
  tarvelos::app::setUpProgram(app);
  const QString platform = QGuiApplication::platformName();

  // Start-up, interleaved with the bare window.
  std::vector<double> startMs, bareMs, ratios, startCpu, bareCpu, cpuRatios;
  for (int k = 0; k < runs + 1; ++k) {
    const auto s = runChild({QStringLiteral("--child-start")}, true);
    const auto b = runChild({QStringLiteral("--child-bare")}, true);
    if (k == 0 || s.size() < 2 || b.size() < 2) continue;  // the first pair warms the caches
    startMs.push_back(s[0]);
    bareMs.push_back(b[0]);
    ratios.push_back(s[0] / b[0]);
    startCpu.push_back(s[1]);
    bareCpu.push_back(b[1]);
    cpuRatios.push_back(s[1] / b[1]);
  }

  // Openings, interleaved over the targets.
  constexpr int kTargetCount = static_cast<int>(std::size(kTargets));
  std::vector<std::vector<double>> openMs(kTargetCount), openCpu(kTargetCount), addedMiB(kTargetCount);
  std::vector<double> allMiB, startMiB;
  for (int k = 0; k < runs; ++k) {
    for (int t = 0; t < kTargetCount; ++t) {
      const auto v = runChild({QStringLiteral("--child-open"), QString::fromUtf8(kTargets[t].entry)});
      if (v.size() < 4) continue;
      openMs[t].push_back(v[0]);
      openCpu[t].push_back(v[3]);
      addedMiB[t].push_back(v[2] - v[1]);
    }
    const auto all = runChild({QStringLiteral("--child-all")});
    if (all.size() >= 2) {
      startMiB.push_back(all[0]);
      allMiB.push_back(all[1]);
    }
  }

  // Handlers and the drag, in this process.
  CountedBoxes boxes;
  auto* start = showStartPage(boxes);
  const Handler handlers[] = {
      {"Form12", [](QWidget* p) { p->findChild<QTabBar*>(QStringLiteral("SSTab1"))->setCurrentIndex(4); },
       "Adição"},
      {"Form4", nullptr, "Continuar13"},
      {"Form1", nullptr, "Continuar4"},
      {"Form2", nullptr, "Continuar1"},
      {"Form3", nullptr, "Continuar8"},
      {"Form5", nullptr, "Continuar18"},
      {"Form11", nullptr, "Calcular21"},
      {"Form10", [](QWidget* p) { press(p, QStringLiteral("Command18")); }, "Command31"},
      {"Form13", [](QWidget* p) { press(p, QStringLiteral("Command2")); }, "Command6"},
  };
  std::vector<std::pair<double, double>> handlerMs(kPages);
  std::pair<double, double> dragMs;
  for (int t = 0; t < kPages; ++t) {
    QWidget* page = openFromMenu(*start, QString::fromUtf8(kTargets[t].entry));
    if (!page) continue;
    const Handler& h = handlers[t];
    if (h.setUp) h.setUp(page);
    QApplication::processEvents();
    const QString button = QString::fromUtf8(h.button);
    if (!page->findChild<QAbstractButton*>(button) || !page->findChild<QAbstractButton*>(button)->isEnabled())
      std::fprintf(stderr, "%s: no enabled %s\n", h.form, h.button);
    handlerMs[t] = timeIt([&] { press(page, button); }, runs);
    if (t == 0) {
      // A drag of z1's tip on "Adição": each move wipes the bands and draws them again.
      auto* box = page->findChild<tarvelos::toolkit::PictureBox*>(QStringLiteral("Picture1"));
      sendMouse(*box, QEvent::MouseButtonPress, 5, 3, Qt::LeftButton, Qt::LeftButton);
      int step = 0;
      dragMs = timeIt(
          [&] {
            ++step;
            sendMouse(*box, QEvent::MouseMove, 5 + (step % 7) * 0.5, 3 - (step % 5) * 0.5, Qt::NoButton,
                      Qt::LeftButton);
          },
          std::max(runs, 15));
      sendMouse(*box, QEvent::MouseButtonRelease, 5, 3, Qt::LeftButton, Qt::NoButton);
    }
    page->hide();
    delete page;
    QApplication::processEvents();
  }

  // The table: wall milliseconds, then processor milliseconds, each with its
  // ratio to the fastest page.
  auto fastest = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };
  std::vector<double> open(kTargetCount), cpu(kTargetCount), hWall(kPages), hCpu(kPages);
  for (int t = 0; t < kTargetCount; ++t) {
    open[t] = median(openMs[t]);
    cpu[t] = median(openCpu[t]);
  }
  for (int t = 0; t < kPages; ++t) std::tie(hWall[t], hCpu[t]) = handlerMs[t];
  const std::vector<double> pagesOpen(open.begin(), open.begin() + kPages);
  const std::vector<double> pagesCpu(cpu.begin(), cpu.begin() + kPages);
  const double fo = fastest(pagesOpen), fc = fastest(pagesCpu), fh = fastest(hWall), fhc = fastest(hCpu);
  std::printf("platform %s, %d runs a figure, medians; wall ms and processor (cpu) ms, each with its ratio "
              "to the fastest page\n\n",
              qPrintable(platform), runs);
  std::printf("start page shown: %.1f ms (cpu %.1f), bare Qt window with the same menu: %.1f ms (cpu %.1f); "
              "ratio %.2f, cpu ratio %.2f\n\n",
              median(startMs), median(startCpu), median(bareMs), median(bareCpu), median(ratios),
              median(cpuRatios));
  std::printf("%-22s %8s %5s %8s %5s %8s | %8s %5s %8s %5s\n", "window", "open", "ratio", "open cpu", "ratio",
              "+RSS MiB", "handler", "ratio", "cpu", "ratio");
  for (int t = 0; t < kTargetCount; ++t) {
    std::printf("%-22s %8.1f %5.2f %8.1f %5.2f %8.1f", kTargets[t].label, open[t], open[t] / fo, cpu[t],
                cpu[t] / fc, median(addedMiB[t]));
    if (t < kPages)
      std::printf(" | %8.2f %5.2f %8.2f %5.2f\n", hWall[t], hWall[t] / fh, hCpu[t], hCpu[t] / fhc);
    else
      std::printf("\n");
  }
  std::printf("\ndrag move on INÍCIO (Adição, z1's tip): %.2f ms (cpu %.2f), ratio %.2f (cpu %.2f) to the "
              "fastest handler\n",
              dragMs.first, dragMs.second, dragMs.first / fh, dragMs.second / fhc);
  std::printf("RSS: %.1f MiB with the start page, %.1f MiB with all nine pages and both viewers open\n",
              median(startMiB), median(allMiB));
  if (boxes.count) std::printf("(%d message boxes were shown and counted)\n", boxes.count);
  std::fflush(stdout);
  std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv) {
  // The platform's notes (an offscreen window cannot be raised) would bury the table.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type >= QtCriticalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
  });
  const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  const long long spawned = argc > 2 ? QString::fromLocal8Bit(argv[argc - 1]).toLongLong() : 0;
  if (mode == QLatin1String("--child-start")) return childStart(argc, argv, spawned, false);
  if (mode == QLatin1String("--child-bare")) return childStart(argc, argv, spawned, true);
  if (mode == QLatin1String("--child-open")) return childOpen(argc, argv, QString::fromLocal8Bit(argv[2]));
  if (mode == QLatin1String("--child-all")) return childOpen(argc, argv, QString());
  const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 7;
  return driver(argc, argv, runs);
}
