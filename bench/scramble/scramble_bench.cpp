// A game start's scramble at its longest, 37 clicks, each ending with its
// immediate repaint of the view, in the real main window shown on screen:
// the proper pattern restored, then 37 clicks on random parts, as the start
// button does after drawing 37; and one press from the handler to the
// repainted view. Run it on an X server (QT_QPA_PLATFORM=xcb,
// e.g. under Xvfb); the counter `paints` checks that every click repainted.
// The game's language comes from the environment as the program's does
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), so that one language can be
// measured against another.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "puzzle/catalog.h"
#include "puzzle/language.h"
#include "puzzle/system.h"
#include "puzzle/translate.h"
#include "ui/embedded.h"
#include "ui/form1.h"
#include "ui/program.h"
#include "ui/tapplication.h"

namespace {

constexpr int kClicks = 37;

// The platform and the game's language, for the report.
std::string Where() {
  const std::string& language = veldamo::texts::CurrentLanguage();
  return QGuiApplication::platformName().toStdString() + " " +
         (language.empty() ? std::string(veldamo::texts::kOriginalLanguage) : language);
}

// Counts the paint events the view receives.
class PaintCounter : public QObject {
 public:
  long paints = 0;
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

void BM_Scramble37WithRepaints(benchmark::State& state) {
  veldamo::ui::TForm1* form = veldamo::ui::Form1;
  PaintCounter counter;
  form->Image1->installEventFilter(&counter);
  veldamo::Random32 random(37);
  for (auto _ : state) {
    form->PandaInit();
    for (int k = 0; k < kClicks; ++k) form->ClickHere(random.Below(veldamo::kCellCount) + 1);
  }
  form->Image1->removeEventFilter(&counter);
  state.counters["paints"] = benchmark::Counter(static_cast<double>(counter.paints),
                                                benchmark::Counter::kAvgIterations);
  state.SetLabel(Where());
}
BENCHMARK(BM_Scramble37WithRepaints)->Unit(benchmark::kMillisecond);

// One press on the picture, from the handler to the repainted view: the hit
// test, the click on the part and its neighbours, and the repaint, on the
// body and the head in turn.
void BM_PressToRepaint(benchmark::State& state) {
  veldamo::ui::TForm1* form = veldamo::ui::Form1;
  PaintCounter counter;
  form->Image1->installEventFilter(&counter);
  const veldamo::CellInfo& body = veldamo::CellTableEntry(6);
  const veldamo::CellInfo& head = veldamo::CellTableEntry(3);
  bool on_body = true;
  for (auto _ : state) {
    const veldamo::CellInfo& at = on_body ? body : head;
    form->Image1MouseDown(form->Image1, veldamo::ui::TMouseButton::mbLeft, 0, at.x, at.y);
    on_body = !on_body;
  }
  form->Image1->removeEventFilter(&counter);
  state.counters["paints"] = benchmark::Counter(static_cast<double>(counter.paints),
                                                benchmark::Counter::kAvgIterations);
  state.SetLabel(Where());
}
BENCHMARK(BM_PressToRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  const std::string problem = veldamo::texts::UsePreferredLanguage(
      veldamo::texts::GettextLanguages([](const char* name) { return std::getenv(name); }),
      veldamo::texts::BuiltInCatalogs());
  if (!problem.empty()) std::fprintf(stderr, "scramble_bench: %s\n", problem.c_str());
  QApplication qt(argc, argv);
  veldamo::ui::TApplication app;
  if (!veldamo::ui::StartVeldamo(app, veldamo::ui::EmbeddedResources(), std::cerr)) return 1;
  veldamo::ui::TForm1* form = veldamo::ui::Form1;
  form->show();
  // Until the window is on the screen and has painted once.
  QElapsedTimer waited;
  waited.start();
  while (form->windowHandle() == nullptr || !form->windowHandle()->isExposed()) {
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (waited.elapsed() > 10'000) {
      std::fprintf(stderr, "scramble_bench: the window was never shown\n");
      return 1;
    }
  }
  QApplication::processEvents();

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  form->close();
  return 0;
}
