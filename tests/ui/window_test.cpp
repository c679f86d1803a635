// The main window as laid out: every control, the fonts, the bevels, the
// picture view, the cursor and the keyboard focus.
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

#include "picture/images.h"
#include "puzzle/game.h"
#include "puzzle/texts.h"
#include "support/qt_colours.h"
#include "ui/tscreen.h"
#include "veldamo_fixture.h"

using namespace veldamo;
using veldamo::testing::Running;
using veldamo::testing::Utf8;

namespace {

// Builds the expected view from the embedded bytes, independently of the drawing code. It copies
// the left kViewWidth columns of all kHeight rows into an RGB32 image.
QImage VisibleHalfOfAsset() {
  const auto loaded = picture::LoadBmp(ui::AsBytes(ui::EmbeddedResources().picture));
  QImage half(picture::kViewWidth, picture::kHeight, QImage::Format_RGB32);
  for (int y = 0; y < picture::kHeight; ++y) {
    for (int x = 0; x < picture::kViewWidth; ++x) {
      half.setPixel(x, y, support::RgbOf(loaded.value->Pixel(x, y)));
    }
  }
  return half;
}

}  // namespace

// Each slot gets a fresh, shown and active window from init, and cleanup destroys it. A moved
// window, a changed caption or moved focus therefore never carries over to the next slot.
class WindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Running> running_;
  ui::TForm1* form() { return running_->form; }

 private slots:
  void init() {
    running_ = std::make_unique<Running>();
    QVERIFY(form() != nullptr);
    // Pixel grabs need the window exposed, and focus checks need it active; Show waits for both.
    QVERIFY(running_->Show());
  }
  void cleanup() { running_.reset(); }

  // Size, minimum and maximum are all 462 x 339 and there is no maximize button, so the window
  // cannot be resized.
  void windowProperties() {
    QCOMPARE(form()->windowTitle(), QStringLiteral("VELDAMO ver0.1"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("VELDAMO"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("veldamo"));
    QCOMPARE(form()->size(), QSize(462, 339));
    QCOMPARE(form()->minimumSize(), QSize(462, 339));
    QCOMPARE(form()->maximumSize(), QSize(462, 339));
    const Qt::WindowFlags flags = form()->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(form()->palette().color(QPalette::Window), ui::BtnFaceColor());
  }

  // Once shown, the window runs no timers: an idle program sleeps.
  void noTimersWhileIdle() {
    // A filter on the application object sees the events sent to every object, including each
    // timer event.
    struct TimerCounter : QObject {
      int timers = 0;
      bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Timer) ++timers;
        // Returning false lets every event go on to its target, so the program runs as usual while
        // being counted.
        return false;
      }
    } counter;
    QCoreApplication::instance()->installEventFilter(&counter);
    // Runs the event loop for 300 ms, long enough for any running timer to fire.
    QTest::qWait(300);
    QCoreApplication::instance()->removeEventFilter(&counter);
    QCOMPARE(counter.timers, 0);
  }

  void centredOnFirstShow() {
    const QRect screen = form()->screen()->geometry();
    const QRect outer = form()->frameGeometry();
    // Centred on the frame, decorations included. With a 1920-px screen and a 470-px frame, the
    // left offset is (1920 - 470) / 2 = 725, rounded down by integer division.
    QCOMPARE(outer.left() - screen.left(), (screen.width() - outer.width()) / 2);
    QCOMPARE(outer.top() - screen.top(), (screen.height() - outer.height()) / 2);
    // Later showings keep the window where it is.
    form()->move(10, 20);
    // Hiding and showing again must keep the moved position rather than centre the window a second
    // time.
    form()->hide();
    form()->show();
    QVERIFY(QTest::qWaitForWindowExposed(form()));
    QCOMPARE(form()->pos(), QPoint(10, 20));
  }

  void controls_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QString>("caption");
    // Only Button1 and Button2 carry non-zero tags, 1 and 2.
    QTest::addColumn<int>("tag");
    // Label sizes follow their start-up captions: 16-px lines, 8-px
    // half-width and 16-px full-width characters (15 px high for Label3).
    QTest::newRow("Panel1") << "Form1" << QRect(8, 8, 217, 321) << "Panel1" << 0;
    // Image1 covers Panel1 and its "Panel1" caption.
    QTest::newRow("Image1") << "Panel1" << QRect(9, 8, 200, 300) << "" << 0;
    QTest::newRow("Button1") << "Form1" << QRect(232, 64, 105, 33) << "初級開始(&A)" << 1;
    QTest::newRow("Button2") << "Form1" << QRect(344, 64, 105, 33) << "上級開始(&B)" << 2;
    QTest::newRow("Panel3") << "Form1" << QRect(232, 8, 217, 41) << "" << 0;
    // Six full-width characters at 16 px each give 96 x 16.
    QTest::newRow("Label1") << "Panel3" << QRect(52, 12, 96, 16) << "難易度：初級" << 0;
    QTest::newRow("Button3") << "Form1" << QRect(345, 296, 104, 33) << "やめる(&X)" << 0;
    QTest::newRow("Panel2") << "Form1" << QRect(232, 112, 217, 81) << "" << 0;
    // Label2's 48-px height is three 16-px lines.
    QTest::newRow("Label2") << "Panel2" << QRect(9, 17, 176, 48) << Utf8(texts::kGreeting) << 0;
    QTest::newRow("Panel4") << "Form1" << QRect(232, 208, 217, 65) << "" << 0;
    // Label3 is three lines of 15 px, giving 45.
    QTest::newRow("Label3") << "Panel4" << QRect(9, 10, 168, 45) << QString::fromUtf8(ui::kCredits)
                            << 0;
  }

  void controls() {
    QFETCH(QString, parent);
    QFETCH(QRect, bounds);
    QFETCH(QString, caption);
    QFETCH(int, tag);
    // Each row's tag is the widget's object name, so the row finds its own control.
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    auto* widget = form()->findChild<QWidget*>(name);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), bounds);
    QVERIFY(widget->isVisible());
    QVERIFY(widget->isEnabled());
    // Every listed control must derive from TComponent, which holds Tag.
    auto* component = dynamic_cast<ui::TComponent*>(widget);
    QVERIFY(component != nullptr);
    QCOMPARE(component->Tag, tag);
    // Only panels, labels and buttons have their caption compared; for a widget of none of these
    // kinds the caption column goes unchecked.
    if (auto* panel = dynamic_cast<ui::TPanel*>(widget)) QCOMPARE(panel->Caption(), caption);
    if (auto* label = dynamic_cast<ui::TLabel*>(widget)) QCOMPARE(label->Caption(), caption);
    if (auto* button = dynamic_cast<ui::TButton*>(widget)) QCOMPARE(button->Caption(), caption);
  }

  void controlsInDeclarationOrder() {
    QStringList direct;
    // Lists only widget children, in creation order. Labels and Image1 sit inside panels and so do
    // not appear.
    for (QObject* child : form()->children()) {
      if (child->isWidgetType()) direct << child->objectName();
    }
    QCOMPARE(direct, QStringList({"Panel1", "Button1", "Button2", "Panel3", "Button3", "Panel2",
                                  "Panel4"}));
    // Panel1 holds exactly one child of any kind, Image1.
    QCOMPARE(form()->Panel1->children().size(), 1);
    QCOMPARE(form()->Panel1->children().front(), form()->Image1);
  }

  void fonts() {
    const QFont font = form()->font();
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("IPAGothic"));
    QCOMPARE(font.pixelSize(), 16);
    const QFontMetrics metrics(font);
    // Six full-width characters at 16 px give 96.
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("難易度：初級")), 96);
    // Six half-width characters at 8 px give 48.
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("Label2")), 48);
    for (QWidget* w : form()->findChildren<QWidget*>()) {
      // Every widget except Label3 must carry exactly the form's font, compared as a whole QFont.
      if (w != form()->Label3) QCOMPARE(w->font(), font);
    }
    QCOMPARE(form()->Label1->LinePitch(), 16);

    ui::TLabel* credits = form()->Label3;
    QCOMPARE(QFontInfo(credits->font()).family(), QStringLiteral("IPAGothic"));
    QCOMPARE(credits->font().pixelSize(), 15);
    QVERIFY(credits->font().italic());
    QCOMPARE(credits->FontColor(), QColor(0, 0, 255));
    QCOMPARE(credits->Color(), ui::BtnFaceColor());
    // Line pitch follows the 15-px font, as Label1's follows 16 px.
    QCOMPARE(credits->LinePitch(), 15);
  }

  // Every status text fits within 192 x 48 inside Panel2, and the label
  // takes the size of its text whenever its caption changes.
  void statusTextsFitPanel2_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    // Each height is a whole number of 16-px lines and each width a multiple of 8 px.
    QTest::newRow("greeting") << Utf8(texts::kGreeting) << QSize(176, 48);
    QTest::newRow("restore") << Utf8(texts::kRestorePlease) << QSize(144, 32);
    QTest::newRow("mixed") << Utf8(texts::kMixed) << QSize(160, 48);
    QTest::newRow("win") << Utf8(texts::WinText("12.3")) << QSize(176, 48);
    // A longer time still fits 176 x 48, so the win text does not grow past Panel2's area.
    QTest::newRow("win, long time") << Utf8(texts::WinText("99999.9")) << QSize(176, 48);
    QTest::newRow("all black") << Utf8(texts::kAllBlack) << QSize(192, 16);
    QTest::newRow("all white") << Utf8(texts::kAllWhite) << QSize(160, 32);
  }

  void statusTextsFitPanel2() {
    QFETCH(QString, text);
    QFETCH(QSize, size);
    // SetCaption must resize the label to its text while leaving it at (9, 17).
    form()->Label2->SetCaption(text);
    QCOMPARE(form()->Label2->size(), size);
    QCOMPARE(form()->Label2->pos(), QPoint(9, 17));
    // The rectangle runs from x 9 to 200 and y 17 to 64, the area inside Panel2 a status text may
    // use.
    QVERIFY(QRect(9, 17, 192, 48).contains(form()->Label2->geometry()));
  }

  void panelBevels_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("outerRaised");
    QTest::addColumn<int>("innerBevel");  // 0 none, 1 lowered
    QTest::newRow("Panel1") << "Panel1" << true << 0;
    QTest::newRow("Panel3") << "Panel3" << true << 1;
    QTest::newRow("Panel2") << "Panel2" << true << 1;
    QTest::newRow("Panel4") << "Panel4" << false << 0;
  }

  void panelBevels() {
    QFETCH(QString, panel);
    QFETCH(bool, outerRaised);
    QFETCH(int, innerBevel);
    auto* widget = form()->findChild<ui::TPanel*>(panel);
    const QImage shot = widget->grab().toImage();
    const int w = shot.width();
    const int h = shot.height();
    const QRgb light = ui::BtnHighlightColor().rgb();
    const QRgb dark = ui::BtnShadowColor().rgb();
    const QRgb face = ui::BtnFaceColor().rgb();
    QVERIFY(light != dark);
    // A raised edge is light at top and left and dark at bottom and right; a lowered one swaps
    // them.
    const QRgb outer_tl = outerRaised ? light : dark;
    const QRgb outer_br = outerRaised ? dark : light;
    QCOMPARE(shot.pixel(0, 0), outer_tl);
    // The light edges reach only the second-to-last pixel, so the dark edges own the corners at
    // (w-1, 0) and (0, h-1).
    QCOMPARE(shot.pixel(w - 2, 0), outer_tl);
    QCOMPARE(shot.pixel(0, h - 2), outer_tl);
    QCOMPARE(shot.pixel(w - 1, 0), outer_br);
    QCOMPARE(shot.pixel(0, h - 1), outer_br);
    QCOMPARE(shot.pixel(w - 1, h - 1), outer_br);
    // A lowered inner bevel lies one pixel in: dark at (1, 1), light at (w-2, h-2), with the face
    // starting at x = 2.
    if (innerBevel == 1) {
      QCOMPARE(shot.pixel(1, 1), dark);
      QCOMPARE(shot.pixel(w - 2, h - 2), light);
      QCOMPARE(shot.pixel(2, h / 2), face);
    } else {
      // Without an inner bevel, the face starts right after the outer edge, at x = 1.
      QCOMPARE(shot.pixel(1, h / 2), face);
    }
  }

  // The view shows the visible half of the picture, pixel for pixel, and
  // covers Panel1's caption; at twice the pixel ratio every pixel becomes a
  // 2 x 2 block, never smoothed.
  void viewShowsVisibleHalf() {
    const QImage expected = VisibleHalfOfAsset();
    // The grab is converted to RGB32 to match the expected image's format before comparing.
    QCOMPARE(form()->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32), expected);

    // 400 x 600 device pixels at ratio 2 are the view's 200 x 300 logical pixels.
    QImage doubled(400, 600, QImage::Format_RGB32);
    doubled.setDevicePixelRatio(2.0);
    form()->Image1->render(&doubled);
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 400; ++x) {
        // Each device pixel must equal the source pixel it covers; (5, 7) maps to (2, 3).
        // Smoothing would mix neighbours at block edges and fail here.
        if (doubled.pixel(x, y) != expected.pixel(x / 2, y / 2)) {
          QFAIL(qPrintable(QStringLiteral("doubled pixel %1,%2 differs").arg(x).arg(y)));
        }
      }
    }
  }

  void startUpState() {
    QCOMPARE(form()->Label1->Caption(), Utf8(texts::kLevelBeginner));
    QCOMPARE(form()->Label2->Caption(), Utf8(texts::kGreeting));
    QCOMPARE(form()->Label3->Caption(), QString::fromUtf8(ui::kCredits));
    const QStringList credits = QString::fromUtf8(ui::kCredits).split(u'\n');
    QCOMPARE(credits.size(), 3);
    // The second credits line is indented by exactly two spaces.
    QVERIFY(credits[1].startsWith(QStringLiteral("  ")) && !credits[1].startsWith("   "));
    QVERIFY(credits[2].contains(u'@'));
    const GameState& game = ui::Game();
    QCOMPARE(game.Level, kBeginner);
    QVERIFY(!game.GameRunning);
    QCOMPARE(game.StartTime, 0U);
    // The hit map is painted.
    for (std::int32_t cell = 1; cell <= kCellCount; ++cell) {
      const CellInfo& info = CellTableEntry(cell);
      // The hit map is painted 200 columns to the right of each cell's seed point, outside the
      // half the view shows.
      QCOMPARE(form()->Image1->Canvas().Pixel(info.x + 200, info.y), info.hit_color);
      QCOMPARE(game.CellState[cell], info.initial_shade);
    }
  }

  // Over the picture the custom cursor, tip at (0, 0); elsewhere the arrow.
  void cursors() {
    QCOMPARE(form()->Image1->CursorNumber(), 1);
    // The screen must hold cursor 1, the one Image1 uses; startup_test checks the fallback when it
    // is missing.
    QVERIFY(ui::Screen()->HasCursor(1));
    const QCursor shown = form()->Image1->cursor();
    QCOMPARE(shown.shape(), Qt::BitmapCursor);
    QCOMPARE(shown.hotSpot(), QPoint(0, 0));
    const auto decoded = picture::DecodeCursor(ui::AsBytes(ui::EmbeddedResources().cursor));
    QVERIFY(decoded);
    QCOMPARE(shown.pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
             ui::ToQImage(*decoded.value));
    // Only Image1 has the custom cursor; the form and its buttons keep the arrow.
    QCOMPARE(form()->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(form()->Button1->cursor().shape(), Qt::ArrowCursor);
  }

  void tabMovesAmongButtonsOnly() {
    // A widget takes focus exactly when it is a TButton. Labels, panels and the view never do.
    for (QWidget* w : form()->findChildren<QWidget*>()) {
      const bool button = dynamic_cast<ui::TButton*>(w) != nullptr;
      QCOMPARE(w->focusPolicy() != Qt::NoFocus, button);
    }
    // Focus lands on Button1 only after activation, so the check retries until it does.
    QTRY_COMPARE(QApplication::focusWidget(), form()->Button1);
    // Tab cycles through the buttons in declaration order and wraps from Button3 back to Button1.
    const QList<QWidget*> forward = {form()->Button2, form()->Button3, form()->Button1};
    for (QWidget* next : forward) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
    // Backtab from Button1 wraps back to Button3.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), form()->Button3);
  }

  // No button answers Enter or Esc for the window.
  void noDefaultOrCancelButton() {
    for (auto* button : form()->findChildren<QPushButton*>()) {
      QVERIFY(!button->autoDefault());
      QVERIFY(!button->isDefault());
    }
    form()->Button1->setFocus();
    // Enter and Esc on the focused Button1 must neither start a game, which would change Label2,
    // nor close the window.
    QTest::keyClick(form()->Button1, Qt::Key_Return);
    QTest::keyClick(form()->Button1, Qt::Key_Escape);
    // Gives any queued reaction to the keys time to run before checking.
    QTest::qWait(50);
    QVERIFY(form()->isVisible());
    QCOMPARE(form()->Label2->Caption(), Utf8(texts::kGreeting));
  }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
