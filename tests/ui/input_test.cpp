// Input reaching the game: accelerators, mouse presses on the picture, and
// whole games played by presses.
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "puzzle/game.h"
#include "puzzle/texts.h"
#include "veldamo_fixture.h"

using namespace veldamo;
using veldamo::testing::Running;
using veldamo::testing::Utf8;

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  // Counts every Paint event seen since the filter was installed and is never reset, so each check
  // uses a fresh counter.
  int paints = 0;
  // Returns false so the widget still receives and handles its paint; only the counting is added.
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// The outcomes ExpectEffect can check after an input: a game started at either level, the window
// closed, or no change at all.
enum class Effect { kBeginnerStart, kAdvancedStart, kQuit, kNothing };

}  // namespace

// Needed so Effect can be a QTest data column and read back with QFETCH in accelerators and
// buttonClicks.
Q_DECLARE_METATYPE(Effect)

class InputTest : public QObject {
  Q_OBJECT

 private:
  // Made in init and dropped in cleanup, so each test function starts on a newly shown form with
  // the greeting and no game running.
  std::unique_ptr<Running> running_;
  ui::TForm1* form() { return running_->form; }

  // The effect is there at once, with no event processed in between.
  void ExpectEffect(Effect effect) {
    // The start cases check the status text, the level text and the game state together; only
    // kNothing waits, because proving that nothing happened needs time for a delayed reaction to
    // show.
    switch (effect) {
      case Effect::kBeginnerStart:
        QCOMPARE(form()->Label2->Caption(), Utf8(texts::kRestorePlease));
        QCOMPARE(form()->Label1->Caption(), Utf8(texts::kLevelBeginner));
        QCOMPARE(ui::Game().Level, kBeginner);
        QVERIFY(ui::Game().GameRunning);
        break;
      case Effect::kAdvancedStart:
        QCOMPARE(form()->Label2->Caption(), Utf8(texts::kRestorePlease));
        QCOMPARE(form()->Label1->Caption(), Utf8(texts::kLevelAdvanced));
        QCOMPARE(ui::Game().Level, kAdvanced);
        QVERIFY(ui::Game().GameRunning);
        break;
      case Effect::kQuit:
        // Quitting is seen only as the form no longer being visible, checked straight after the
        // input.
        QVERIFY(!form()->isVisible());
        break;
      case Effect::kNothing:
        QTest::qWait(200);  // longer than an animated click
        QVERIFY(form()->isVisible());
        QCOMPARE(form()->Label2->Caption(), Utf8(texts::kGreeting));
        QVERIFY(!ui::Game().GameRunning);
        break;
    }
  }

 private slots:
  void init() {
    running_ = std::make_unique<Running>();
    QVERIFY(form() != nullptr);
    // Show must succeed before any input, or presses and keys would reach no exposed window.
    QVERIFY(running_->Show());
  }
  void cleanup() { running_.reset(); }

  void accelerators_data() {
    // Indexes the buttons list as focusButton - 1, so 1 is Button1.
    QTest::addColumn<int>("focusButton");  // 1..3; 0 leaves the focus alone
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<Effect>("effect");
    // Kept as int so they can be or'ed and stored in the int column, then cast back to
    // Qt::KeyboardModifiers when the key is sent.
    const int alt = Qt::AltModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("Alt+A") << 0 << int(Qt::Key_A) << alt << Effect::kBeginnerStart;
    QTest::newRow("Alt+B") << 0 << int(Qt::Key_B) << alt << Effect::kAdvancedStart;
    QTest::newRow("Alt+X") << 0 << int(Qt::Key_X) << alt << Effect::kQuit;
    QTest::newRow("Alt+Shift+A") << 0 << int(Qt::Key_A) << (alt | shift) << Effect::kBeginnerStart;
    QTest::newRow("Alt+Shift+B") << 0 << int(Qt::Key_B) << (alt | shift) << Effect::kAdvancedStart;
    QTest::newRow("Alt+Shift+X") << 0 << int(Qt::Key_X) << (alt | shift) << Effect::kQuit;
    QTest::newRow("Alt+Shift+B, focus on Button3")
        << 3 << int(Qt::Key_B) << (alt | shift) << Effect::kAdvancedStart;
    // With a button focused, a bare letter or a shifted letter acts as its accelerator; Ctrl,
    // alone or with Alt, turns it off, as the kNothing rows show.
    QTest::newRow("a, focus on Button3") << 3 << int(Qt::Key_A) << 0 << Effect::kBeginnerStart;
    QTest::newRow("B, focus on Button1") << 1 << int(Qt::Key_B) << shift << Effect::kAdvancedStart;
    QTest::newRow("b, focus on Button2") << 2 << int(Qt::Key_B) << 0 << Effect::kAdvancedStart;
    QTest::newRow("x, focus on Button1") << 1 << int(Qt::Key_X) << 0 << Effect::kQuit;
    QTest::newRow("X, focus on Button2") << 2 << int(Qt::Key_X) << shift << Effect::kQuit;
    QTest::newRow("Ctrl+A") << 1 << int(Qt::Key_A) << int(Qt::ControlModifier) << Effect::kNothing;
    QTest::newRow("c, no such accelerator") << 1 << int(Qt::Key_C) << 0 << Effect::kNothing;
    QTest::newRow("Alt+Shift+C") << 0 << int(Qt::Key_C) << (alt | shift) << Effect::kNothing;
    QTest::newRow("Ctrl+Alt+A") << 0 << int(Qt::Key_A) << (alt | int(Qt::ControlModifier))
                                << Effect::kNothing;
  }

  void accelerators() {
    QFETCH(int, focusButton);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(Effect, effect);
    const QList<ui::TButton*> buttons = {form()->Button1, form()->Button2, form()->Button3};
    // Zero leaves the focus where Show put it; QTRY_COMPARE keeps processing events until the
    // focus change has arrived.
    if (focusButton > 0) {
      buttons[focusButton - 1]->setFocus();
      QTRY_COMPARE(QApplication::focusWidget(), buttons[focusButton - 1]);
    }
    // Sent to the window handle rather than a widget, so the key goes through the same routing as
    // a real keystroke.
    QTest::keyClick(form()->windowHandle(), static_cast<Qt::Key>(key),
                    static_cast<Qt::KeyboardModifiers>(modifiers));
    ExpectEffect(effect);
  }

  // A plain Qt button in the window is not one of the form's buttons, even
  // with an accelerator in its caption.
  void plainButtonIsNoAcceleratorTarget() {
    QPushButton plain(QStringLiteral("&Z"), form());
    QSignalSpy clicks(&plain, &QPushButton::clicked);
    plain.show();
    form()->Button1->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), form()->Button1);
    // Button1 holds the focus, so a bare z would reach an accelerator target if the plain button
    // counted as one.
    QTest::keyClick(form()->windowHandle(), Qt::Key_Z);
    QVERIFY(!form()->Key(ui::KeyChord{U'z', false, false, false, true}));  // z alone on a button
    QCOMPARE(clicks.count(), 0);
    ExpectEffect(Effect::kNothing);
  }

  // A press right after the accelerator counts in the game it started.
  void pressRightAfterAccelerator() {
    QTest::keyClick(form()->windowHandle(), Qt::Key_B, Qt::AltModifier);
    QVERIFY(ui::Game().GameRunning);
    // The status text leaving the restore prompt is how the test sees that the press was counted
    // in the new game.
    running_->PressCell(4);
    QVERIFY(form()->Label2->Caption() != Utf8(texts::kRestorePlease));
  }

  void buttonClicks_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<Effect>("effect");
    QTest::newRow("Button1") << 1 << Effect::kBeginnerStart;
    QTest::newRow("Button2") << 2 << Effect::kAdvancedStart;
    QTest::newRow("Button3") << 3 << Effect::kQuit;
  }

  void buttonClicks() {
    QFETCH(int, button);
    QFETCH(Effect, effect);
    const QList<ui::TButton*> buttons = {form()->Button1, form()->Button2, form()->Button3};
    // A real mouse click on the widget, so the buttons' own click handling is exercised.
    QTest::mouseClick(buttons[button - 1], Qt::LeftButton);
    ExpectEffect(effect);
  }

  // Every button, with or without modifier keys, is one click on the part
  // pressed and its neighbours; before a start no text changes.
  void pressesOnParts_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("left") << int(Qt::LeftButton) << 0;
    QTest::newRow("right") << int(Qt::RightButton) << 0;
    QTest::newRow("middle") << int(Qt::MiddleButton) << 0;
    QTest::newRow("left + Shift") << int(Qt::LeftButton) << int(Qt::ShiftModifier);
    QTest::newRow("right + Ctrl") << int(Qt::RightButton) << int(Qt::ControlModifier);
    QTest::newRow("middle + Alt") << int(Qt::MiddleButton) << int(Qt::AltModifier);
  }

  void pressesOnParts() {
    QFETCH(int, button);
    QFETCH(int, modifiers);
    const Shades before = running_->ShownShades();
    const std::int32_t cell = 4;  // left eye patch: itself and the head
    running_->Press(QPoint(CellTableEntry(cell).x, CellTableEntry(cell).y),
                    static_cast<Qt::MouseButton>(button),
                    static_cast<Qt::KeyboardModifiers>(modifiers));
    QCOMPARE(ui::Game().ClickedCell, cell);
    Shades expected = before;
    // Before any start a part has two shades, so 1 - x flips it: 0 becomes 1 and 1 becomes 0;
    // index 3 is cell 4 and index 2 is its neighbour.
    expected[3] = 1 - expected[3];
    expected[2] = 1 - expected[2];
    QCOMPARE(running_->ShownShades(), expected);
    QCOMPARE(form()->Label2->Caption(), Utf8(texts::kGreeting));
  }

  void pressOffAnyPart() {
    // Changes the picture first, so the check that the frame press alters nothing is made on a
    // picture that has already moved.
    running_->PressCell(4);
    const Shades before = running_->ShownShades();
    running_->Press(QPoint(2, 2));  // the frame
    // A ClickedCell of 0 means the press hit no part.
    QCOMPARE(ui::Game().ClickedCell, 0);
    QCOMPARE(running_->ShownShades(), before);
  }

  // With a button held, presses go to the view even off it; off the view
  // they hit nothing, whatever lies under the point in the picture.
  void pressOffTheViewWhileHeld() {
    QWindow* window = form()->windowHandle();
    const CellInfo& eye = CellTableEntry(4);
    // The point is mapped from Image1 to form coordinates because window-level mouse events take
    // window points.
    QTest::mousePress(window, Qt::LeftButton, {},
                      form()->Image1->mapTo(form(), QPoint(eye.x, eye.y)));
    QCOMPARE(ui::Game().ClickedCell, 4);
    const Shades after_first = running_->ShownShades();
    const QPoint off_view(3, 100);  // on Panel1's left edge: view x -14
    QTest::mouseMove(window, off_view);
    QTest::mousePress(window, Qt::RightButton, {}, off_view);
    QCOMPARE(ui::Game().ClickedCell, 0);
    QCOMPARE(running_->ShownShades(), after_first);
    // Releases both buttons in reverse order of pressing, so the held state ends before the test
    // returns.
    QTest::mouseRelease(window, Qt::RightButton, {}, off_view);
    QTest::mouseRelease(window, Qt::LeftButton, {}, off_view);
  }

  // A double click is two presses: at three shades a part moves on by two.
  void doubleClickIsTwoPresses() {
    // The advanced level has three shades per part, which the modulo 3 below depends on.
    QTest::mouseClick(form()->Button2, Qt::LeftButton);
    QCOMPARE(ui::Game().Level, kAdvanced);
    const Shades before = running_->ShownShades();
    const CellInfo& eye = CellTableEntry(4);
    QTest::mouseDClick(form()->windowHandle(), Qt::LeftButton, {},
                       form()->Image1->mapTo(form(), QPoint(eye.x, eye.y)));
    Shades expected = before;
    // Two presses on a part at shade 2 give (2 + 2) % 3 = 1; index 3 is the eye and index 2 its
    // neighbour.
    expected[3] = (expected[3] + 2) % 3;
    expected[2] = (expected[2] + 2) % 3;
    QCOMPARE(running_->ShownShades(), expected);
  }

  // A click's change is painted before the click returns.
  void clickRepaintsAtOnce() {
    PaintCounter counter;
    form()->Image1->installEventFilter(&counter);
    const Shades before = running_->ShownShades();
    // Called directly with no event loop run, so a paint counted here shows the repaint happens
    // inside the call.
    form()->ClickHere(6);
    QVERIFY(counter.paints >= 1);
    QVERIFY(running_->ShownShades() != before);
    // Removed before the counter goes out of scope at the end of the function.
    form()->Image1->removeEventFilter(&counter);
  }

  void wholeGame_data() {
    QTest::addColumn<int>("startButton");
    QTest::newRow("beginner") << 1;
    QTest::newRow("advanced") << 2;
  }

  void wholeGame() {
    QFETCH(int, startButton);
    QTest::mouseClick(startButton == 1 ? form()->Button1 : form()->Button2, Qt::LeftButton);
    const std::int32_t level = startButton == 1 ? kBeginner : kAdvanced;
    QCOMPARE(ui::Game().Level, level);
    const Shades shown = running_->ShownShades();
    // A fresh game shows every shade in 0 to level + 1.
    for (std::int32_t shade : shown) QVERIFY(shade >= 0 && shade < level + 2);

    const std::vector<std::int32_t> presses = SolvePresses(shown, level);
    QVERIFY(!presses.empty());
    const QString win_head = Utf8(texts::kWinHead);
    for (std::size_t i = 0; i < presses.size(); ++i) {
      // The win text must not appear before the last press; presses alternate between left and
      // right buttons because either button counts as a press.
      QVERIFY(!form()->Label2->Caption().startsWith(win_head));
      running_->PressCell(presses[i], i % 2 == 0 ? Qt::LeftButton : Qt::RightButton);
    }
    const QString status = form()->Label2->Caption();
    QVERIFY2(status.startsWith(win_head), qPrintable(status));
    QVERIFY(status.endsWith(Utf8(texts::kWinTail)));
    QVERIFY(!ui::Game().GameRunning);
    // A win leaves every cell at its table's initial_shade; cell numbers start at 1, so cell n is
    // at index n - 1.
    for (std::int32_t cell = 1; cell <= kCellCount; ++cell) {
      QCOMPARE(running_->ShownShades()[static_cast<std::size_t>(cell - 1)],
               CellTableEntry(cell).initial_shade);
    }
    // After the win, presses change the picture but not the text.
    running_->PressCell(1);
    // The status text is taken before this press and must still match it afterwards.
    QCOMPARE(form()->Label2->Caption(), status);
  }
};

// Runs the slots in order, with init and cleanup around each test function, inside a QApplication.
QTEST_MAIN(InputTest)
#include "input_test.moc"
