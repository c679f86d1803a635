// The window on a screen scaled as a desktop scales it, started as the
// program starts. Run once per screen density (VELDAMO_TEST_SCALE is the
// whole factor expected): sizes stay pixels, the picture's pixels become
// whole blocks, text is drawn at the screen's density and presses between
// device pixels hit what they cover.
#include <QApplication>
#include <QScreen>
#include <QTest>

#include <iostream>
#include <memory>

#include "picture/hit.h"
#include "support/qt_colours.h"
#include "ui/window_system.h"
#include "veldamo_fixture.h"

using namespace veldamo;
using veldamo::testing::Running;

namespace {

// True if the image is made of scale x scale blocks of one colour each.
bool Blocky(const QImage& image, int scale) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != image.pixel(x / scale * scale, y / scale * scale)) return false;
    }
  }
  return true;
}

}  // namespace

class ScaleTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Running> running_;
  int scale_ = 1;
  ui::TForm1* form() { return running_->form; }

 private slots:
  void initTestCase() { scale_ = qEnvironmentVariableIntValue("VELDAMO_TEST_SCALE"); }
  void init() {
    running_ = std::make_unique<Running>();
    QVERIFY(form() != nullptr);
    QVERIFY(running_->Show());
  }
  void cleanup() { running_.reset(); }

  void wholeFactor() {
    QVERIFY(scale_ >= 1);
    QCOMPARE(form()->devicePixelRatio(), qreal(scale_));
    QCOMPARE(form()->size(), QSize(462, 339));
    QCOMPARE(form()->grab().size(), QSize(462 * scale_, 339 * scale_));
  }

  void pictureInWholeBlocks() {
    const QImage shown = form()->Image1->grab().toImage();
    QCOMPARE(shown.size(), QSize(200 * scale_, 300 * scale_));
    QVERIFY(Blocky(shown, scale_));
    const QImage half =
        shown.scaled(200, 300, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const auto loaded = picture::LoadBmp(ui::AsBytes(ui::EmbeddedResources().picture));
    for (int y = 0; y < 300; ++y) {
      for (int x = 0; x < 200; ++x) {
        QCOMPARE(support::ColorOf(half.pixel(x, y)), loaded.value->Pixel(x, y));
      }
    }
  }

  void textAtScreenDensity() {
    if (scale_ == 1) QSKIP("one device pixel per pixel");
    QVERIFY(!Blocky(form()->Label2->grab().toImage(), scale_));
  }

  // Along a row, each point where the hit map changes part: a press a
  // fraction of a pixel before the edge still hits the part before it.
  void pressesBetweenDevicePixels() {
    picture::Canvas& canvas = form()->Image1->Canvas();
    const int y = CellTableEntry(6).y;  // through the body
    int edges = 0;
    for (int x = 1; x < picture::kViewWidth; ++x) {
      const std::int32_t before = picture::HitTest(canvas, x - 1, y);
      const std::int32_t after = picture::HitTest(canvas, x, y);
      if (before == after) continue;
      ++edges;
      for (const auto& [at, cell] : {std::pair{x - 0.5, before}, std::pair{qreal(x), after}}) {
        const QPointF local(at, y + 0.5);
        QMouseEvent press(QEvent::MouseButtonPress, local, form()->Image1->mapToGlobal(local),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form()->Image1, &press);
        QCOMPARE(ui::Game().ClickedCell, cell);
      }
    }
    QVERIFY(edges >= 2);
  }
};

int main(int argc, char* argv[]) {
  // As the program starts: the window system prepared first.
  if (!veldamo::ui::PrepareWindowSystem(argc, argv, std::cerr)) return 1;
  QApplication app(argc, argv);
  ScaleTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "scale_test.moc"
