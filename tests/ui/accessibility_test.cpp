// The window as a screen reader sees it through Qt's accessibility
// interfaces: roles, names, the labels' text, the panda's parts with their
// shades, boxes and press action, the events each change sends, the words
// announced, and keyboard play among the parts.
#include "ui/accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "picture/hit.h"
#include "puzzle/game.h"
#include "puzzle/texts.h"
#include "ui/announce.h"
#include "veldamo_fixture.h"

using namespace veldamo;
using veldamo::testing::Running;
using veldamo::testing::Utf8;

namespace {

struct Heard {
  QAccessible::Event type;
  QObject* object;
  QAccessibleInterface* iface;
  QString removed;  // for text updates
  QString inserted;
  QString name;  // the source's name when the event was sent
};

std::vector<Heard> heard;

void Record(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  Heard h{event->type(), event->object(), iface, {}, {},
          iface != nullptr ? iface->text(QAccessible::Name) : QString()};
  if (event->type() == QAccessible::TextUpdated) {
    const auto* text = static_cast<QAccessibleTextUpdateEvent*>(event);
    h.removed = text->textRemoved();
    h.inserted = text->textInserted();
  }
  heard.push_back(h);
}

QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QString PartText(std::int32_t cell, std::int32_t shade) {
  return Utf8(ui::announce::PartLabel(cell, shade));
}

// The words announced since the mark: each time the status area's
// notification was shown, its words then.
std::vector<QString> Announced(std::size_t mark) {
  std::vector<QString> words;
  for (std::size_t i = mark; i < heard.size(); ++i) {
    if (heard[i].type == QAccessible::ObjectShow && heard[i].iface != nullptr &&
        heard[i].iface->role() == QAccessible::Notification) {
      words.push_back(heard[i].name);
    }
  }
  return words;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Running> running_;
  ui::TForm1* form() { return running_->form; }
  QAccessibleInterface* part(std::int32_t cell) { return Of(form()->Image1)->child(cell - 1); }

  // The events heard for `object` (or for part interface `iface`) since the mark.
  static std::vector<Heard> For(const void* target, std::size_t mark) {
    std::vector<Heard> found;
    for (std::size_t i = mark; i < heard.size(); ++i) {
      if (heard[i].object == target || heard[i].iface == target) found.push_back(heard[i]);
    }
    return found;
  }

  // Qt passes events on only while a screen reader's bridge is on: under
  // the session bus, not on the offscreen platform.
  static bool Listening() { return QAccessible::isActive(); }

  void CheckPartsRead(const Shades& shades) {
    for (std::int32_t cell = 1; cell <= kCellCount; ++cell) {
      QCOMPARE(part(cell)->text(QAccessible::Name),
               PartText(cell, shades[static_cast<std::size_t>(cell - 1)]));
    }
  }

  // The scene the window shows, as the announcements are made of.
  ui::announce::Scene Scene() {
    ui::announce::Scene scene;
    const Shades shades = running_->ShownShades();
    for (std::int32_t cell = 1; cell <= kCellCount; ++cell) {
      scene.shades[cell] = shades[static_cast<std::size_t>(cell - 1)];
    }
    scene.level = form()->Label1->Caption().toStdString();
    scene.status = form()->Label2->Caption().toStdString();
    return scene;
  }

  // The cells of the parts that told a change since the mark, in order.
  std::vector<std::int32_t> PartsTold(std::size_t mark) {
    std::vector<std::int32_t> told;
    for (std::int32_t c = 1; c <= kCellCount; ++c) {
      for (const Heard& h : For(part(c), mark)) {
        if (h.type == QAccessible::NameChanged) told.push_back(c);
      }
    }
    return told;
  }

 private slots:
  void initTestCase() {
    QAccessible::installUpdateHandler(Record);
    // Under a session bus the bridge starts, as in the event loop's run,
    // and comes on once it reaches the accessibility bus.
    QAccessible::setRootObject(qApp);
    if (qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
      QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    }
  }
  void init() {
    heard.clear();
    running_ = std::make_unique<Running>();
    QVERIFY(form() != nullptr);
    QVERIFY(running_->Show());
  }
  void cleanup() { running_.reset(); }

  void rolesAndNames() {
    QAccessibleInterface* window = Of(form());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("VELDAMO ver0.1"));
    QCOMPARE(Of(form()->Button1)->role(), QAccessible::Button);
    QCOMPARE(Of(form()->Panel2)->role(), QAccessible::StatusBar);
    QCOMPARE(Of(form()->Panel3)->role(), Of(form()->Panel1)->role());
    const QList<std::pair<ui::TLabel*, QString>> labels = {
        {form()->Label1, Utf8(texts::kLevelBeginner)},
        {form()->Label2, Utf8(texts::kGreeting)},
        {form()->Label3, QString::fromUtf8(ui::kCredits)}};
    for (const auto& [label, caption] : labels) {
      QAccessibleInterface* iface = Of(label);
      QCOMPARE(iface->role(), QAccessible::StaticText);
      QCOMPARE(iface->text(QAccessible::Name), caption);
      QAccessibleTextInterface* text = iface->textInterface();
      QVERIFY(text != nullptr);
      QCOMPARE(text->characterCount(), caption.size());
      QCOMPARE(text->text(0, text->characterCount()), caption);
      QVERIFY(!iface->state().focusable);
    }
    QAccessibleInterface* picture = Of(form()->Image1);
    QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("パンダ"));
    QCOMPARE(picture->childCount(), kCellCount);
    QStringList names;
    for (std::int32_t cell = 1; cell <= kCellCount; ++cell) {
      QCOMPARE(part(cell)->parent(), picture);
      QCOMPARE(picture->indexOfChild(part(cell)), cell - 1);
      QVERIFY(!part(cell)->state().focusable);
      QCOMPARE(part(cell)->text(QAccessible::Description), QString());
      names << part(cell)->text(QAccessible::Name);
    }
    // The proper pattern, each part with its shade.
    QCOMPARE(names, QStringList({"左耳 黒", "右耳 黒", "頭 白", "左目 黒", "右目 黒", "胴 白",
                                 "左腕 黒", "右腕 黒", "左足 黒", "右足 黒", "しっぽ 白"}));
    // The status bar holds the label, then the notification that speaks.
    QAccessibleInterface* status = Of(form()->Panel2);
    QCOMPARE(status->childCount(), 2);
    QCOMPARE(status->child(0), Of(form()->Label2));
    QAccessibleInterface* notice = status->child(1);
    QCOMPARE(notice->role(), QAccessible::Notification);
    QCOMPARE(notice->parent(), status);
    QCOMPARE(status->indexOfChild(notice), 1);
    // Nothing here takes the focus from the buttons.
    QCOMPARE(QApplication::focusWidget(), form()->Button1);
  }

  void textPieces_data() {
    QTest::addColumn<int>("boundary");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("after");
    // The greeting: three lines, starting at offsets 0, 10 and 21.
    const QString line1 = QStringLiteral("陰極まれば陽に転じ\n");
    const QString line2 = QStringLiteral(" 陽極まれば陰に転ず\n");
    const QString line3 = QStringLiteral("  陰陽和して大極に至る");
    QTest::newRow("line, first") << int(QAccessible::LineBoundary) << 0 << "" << line1 << line2;
    QTest::newRow("line, at a line feed")
        << int(QAccessible::LineBoundary) << 9 << "" << line1 << line2;
    QTest::newRow("line, middle") << int(QAccessible::LineBoundary) << 12 << line1 << line2
                                  << line3;
    QTest::newRow("line, last") << int(QAccessible::LineBoundary) << 21 << line2 << line3 << "";
    QTest::newRow("character") << int(QAccessible::CharBoundary) << 1 << "陰"
                               << "極"
                               << "ま";
    QTest::newRow("character at the end") << int(QAccessible::CharBoundary) << 33 << "る"
                                          << ""
                                          << "";
    QTest::newRow("whole") << int(QAccessible::NoBoundary) << 5 << "" << line1 + line2 + line3
                           << "";
  }
  void textPieces() {
    QFETCH(int, boundary);
    QFETCH(int, offset);
    QFETCH(QString, before);
    QFETCH(QString, at);
    QFETCH(QString, after);
    QAccessibleTextInterface* text = Of(form()->Label2)->textInterface();
    QCOMPARE(text->characterCount(), 33);
    const auto type = static_cast<QAccessible::TextBoundaryType>(boundary);
    int start = -2;
    int end = -2;
    QCOMPARE(text->textBeforeOffset(offset, type, &start, &end), before);
    QCOMPARE(end - start, before.size());
    QCOMPARE(text->textAtOffset(offset, type, &start, &end), at);
    QCOMPARE(text->text(start, end), at);
    QCOMPARE(text->textAfterOffset(offset, type, &start, &end), after);
    QCOMPARE(end - start, after.size());
  }

  void characterBoxes() {
    QAccessibleTextInterface* text = Of(form()->Label2)->textInterface();
    const QPoint origin = form()->Label2->mapToGlobal(QPoint(0, 0));
    // 陽 of the second line: one space (8 pixels) in, one line (16) down.
    const QRect box = text->characterRect(11);
    QCOMPARE(box, QRect(origin + QPoint(8, 16), QSize(16, 16)));
    QCOMPARE(text->offsetAtPoint(box.center()), 11);
    QCOMPARE(text->offsetAtPoint(origin + QPoint(-1, 0)), -1);
    QCOMPARE(text->characterRect(99), QRect());
  }

  // Each caption change tells its new name and text, for every label and
  // whichever control has the focus; an unchanged caption tells nothing.
  void captionChangesAreTold() {
    if (!Listening()) QSKIP("Qt sends events only with an accessibility bridge on");
    form()->Button3->setFocus();
    std::size_t mark = heard.size();
    form()->Button2->click();
    for (const auto& [label, before, after] :
         {std::tuple(form()->Label1, texts::kLevelBeginner, texts::kLevelAdvanced),
          std::tuple(form()->Label2, texts::kGreeting, texts::kRestorePlease)}) {
      const std::vector<Heard> events = For(label, mark);
      QCOMPARE(events.size(), 2U);
      QCOMPARE(events[0].type, QAccessible::NameChanged);
      QCOMPARE(events[1].type, QAccessible::TextUpdated);
      QCOMPARE(events[1].removed, Utf8(before));
      QCOMPARE(events[1].inserted, Utf8(after));
      QCOMPARE(Of(label)->text(QAccessible::Name), Utf8(after));
    }
    mark = heard.size();
    form()->Button2->click();  // the same texts again
    QVERIFY(For(form()->Label1, mark).empty());
    QVERIFY(For(form()->Label2, mark).empty());
    QCOMPARE(QApplication::focusWidget(), form()->Button3);
  }

  // A part's box is centred on its seed point and lies wholly inside the
  // part, so a click anywhere in it lands on the part.
  void partBoxesLieInsideTheirParts() {
    QAccessibleInterface* picture = Of(form()->Image1);
    for (std::int32_t cell = 1; cell <= kCellCount; ++cell) {
      const CellInfo& info = CellTableEntry(cell);
      const QRect box = part(cell)->rect();
      QCOMPARE(form()->Image1->mapFromGlobal(box.center()), QPoint(info.x, info.y));
      QVERIFY(box.width() > 1 && box.height() > 1);
      for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
          const QPoint at = form()->Image1->mapFromGlobal(QPoint(x, y));
          QCOMPARE(picture::HitTest(form()->Image1->Canvas(), at.x(), at.y()), cell);
          QCOMPARE(picture->childAt(x, y), part(cell));
        }
      }
    }
    // Off every part: the panel's background at the view's corner.
    const QPoint corner = form()->Image1->mapToGlobal(QPoint(0, 0));
    QCOMPARE(picture->childAt(corner.x(), corner.y()), nullptr);
  }

  // The press action runs the picture's press handler on the seed point:
  // the same shades, judging and texts as a mouse press there; each part
  // whose shade changed tells its new shade.
  void pressActionActsAsAMousePress() {
    form()->Button2->click();
    const GameState& game = ui::Game();
    for (std::int32_t cell : {6, 1, 6}) {
      QAccessibleActionInterface* action = part(cell)->actionInterface();
      QVERIFY(action != nullptr);
      QCOMPARE(action->actionNames(), QStringList{QStringLiteral("押す")});
      QCOMPARE(action->localizedActionName(action->actionNames()[0]), QStringLiteral("押す"));
      Shades expected = running_->ShownShades();
      for (std::int32_t touched : NeighbourRow(cell)) {
        auto& shade = expected[static_cast<std::size_t>(touched - 1)];
        shade = (shade + 1) % 3;
      }
      const std::size_t mark = heard.size();
      action->doAction(action->actionNames()[0]);
      QCOMPARE(game.ClickedCell, cell);
      QCOMPARE(running_->ShownShades(), expected);
      CheckPartsRead(expected);
      if (!Listening()) continue;
      std::vector<std::int32_t> row(NeighbourRow(cell).begin(), NeighbourRow(cell).end());
      std::sort(row.begin(), row.end());
      QCOMPARE(PartsTold(mark), row);
      const std::int32_t result = JudgeBoard(game);
      if (result == kJudgeMixed) QCOMPARE(form()->Label2->Caption(), Utf8(texts::kMixed));
    }
    QCOMPARE(QApplication::focusWidget(), form()->Button1);
  }

  // A whole game through the actions alone ends in the win text.
  void gameWonThroughActions() {
    // Qt's button animates the click, so the game starts a moment later.
    Of(form()->Button2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(ui::Game().GameRunning);
    std::size_t mark = heard.size();
    for (std::int32_t cell : SolvePresses(running_->ShownShades(), kAdvanced)) {
      mark = heard.size();
      part(cell)->actionInterface()->doAction(QStringLiteral("押す"));
    }
    QVERIFY(!ui::Game().GameRunning);
    const QString won = form()->Label2->Caption();
    QVERIFY(won.startsWith(Utf8(texts::kWinHead)));
    QCOMPARE(Of(form()->Label2)->textInterface()->text(0, -1), won);
    if (!Listening()) return;
    const std::vector<Heard> events = For(form()->Label2, mark);
    QCOMPARE(events.size(), 2U);
    QCOMPARE(events[1].inserted, won);
    // After the win a press changes the picture but no text.
    mark = heard.size();
    part(1)->actionInterface()->doAction(QStringLiteral("押す"));
    QCOMPARE(For(form()->Label2, mark).size(), 0U);
    QCOMPARE(For(part(1), mark).size(), 1U);
  }

  // What is spoken, in the words every front end uses: the start-up texts
  // once the window is active; a game's start as one announcement after at
  // most one change a part; after each press the changed parts with their
  // shades, then the status only when it changed.
  void announcementsSayWhatTheWindowShows() {
    if (!Listening()) QSKIP("Qt sends events only with an accessibility bridge on");
    QTRY_COMPARE(Announced(0), std::vector<QString>{Utf8(ui::announce::LevelAndStatus(Scene()))});
    QCOMPARE(QApplication::focusWidget(), form()->Button1);

    std::size_t mark = heard.size();
    form()->Button2->click();
    std::vector<std::int32_t> told = PartsTold(mark);
    QVERIFY(std::adjacent_find(told.begin(), told.end()) == told.end());
    QCOMPARE(Announced(mark), std::vector<QString>{QStringLiteral("難易度：上級。このパンダを 元に戻してください")});
    // The announcement comes after the parts' changes.
    QCOMPARE(heard.back().type, QAccessible::ObjectShow);

    const std::vector<std::int32_t> presses = SolvePresses(running_->ShownShades(), kAdvanced);
    QVERIFY(!presses.empty());
    for (std::int32_t cell : presses) {
      const ui::announce::Scene before = Scene();
      mark = heard.size();
      running_->PressCell(cell);
      const ui::announce::Scene after = Scene();
      QVERIFY(PartsTold(mark).size() <= static_cast<std::size_t>(kCellCount));
      QCOMPARE(Announced(mark),
               std::vector<QString>{Utf8(ui::announce::AfterPress(before, after))});
    }
    QVERIFY(Announced(mark).back().endsWith(QStringLiteral(" 秒]")));
    QCOMPARE(QApplication::focusWidget(), form()->Button1);
  }

  // Without a screen reader the picture stays out of the focus chain; with
  // one, Tab reaches it after the last button, the keys move among the
  // parts and press them, and the focus mark shows only while it has focus.
  void keyboardPlayWhileAScreenReaderRuns() {
    ui::TImage* image = form()->Image1;
    // The session's answer (no screen reader) comes in first.
    QTRY_VERIFY(image->property("veldamoScreenReaderKnown").toBool());
    const QImage plain = image->grab().toImage();
    QVERIFY(!image->KeyboardPlay());
    form()->Button3->setFocus();
    QTest::keyClick(form()->Button3, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form()->Button1);
    const Shades shades = running_->ShownShades();
    QTest::keyClick(image, Qt::Key_Space);
    QCOMPARE(running_->ShownShades(), shades);

    image->SetKeyboardPlay(true);
    QCOMPARE(image->grab().toImage(), plain);  // nothing drawn without the focus
    form()->Button3->setFocus();
    QTest::keyClick(form()->Button3, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), image);
    QVERIFY(image->grab().toImage() != plain);  // the mark on the current part
    QCOMPARE(image->CurrentPart(), 1);
    QVERIFY(part(1)->state().focused);
    QVERIFY(!part(2)->state().focused);

    struct Step {
      Qt::Key key;
      std::int32_t part;
    };
    for (const Step step : {Step{Qt::Key_Left, 11}, Step{Qt::Key_Right, 1}, Step{Qt::Key_Down, 2},
                            Step{Qt::Key_Up, 1}, Step{Qt::Key_End, 11}, Step{Qt::Key_Home, 1}}) {
      QTest::keyClick(image, step.key);
      QCOMPARE(image->CurrentPart(), step.part);
      QVERIFY(part(step.part)->state().focused);
    }
    QTest::keyClick(image, Qt::Key_Right);
    QTest::keyClick(image, Qt::Key_Right);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
      const std::size_t mark = heard.size();
      QTest::keyClick(image, key);
      QCOMPARE(ui::Game().ClickedCell, 3);
      if (Listening()) QCOMPARE(PartsTold(mark).size(), NeighbourRow(3).size());
    }
    // Alt with a letter still works the buttons; the letter alone does not.
    QTest::keyClick(image, Qt::Key_B);
    QVERIFY(!ui::Game().GameRunning);
    QTest::keyClick(image, Qt::Key_B, Qt::AltModifier);
    QVERIFY(ui::Game().GameRunning);
    QCOMPARE(QApplication::focusWidget(), image);

    QTest::keyClick(image, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form()->Button1);
    QVERIFY(!part(3)->state().focused);

    // A screen reader that runs before the window shows: the focus still
    // starts on the first button. The session is asked only after the first
    // frame, and its answer (none here) waited for.
    running_.reset();
    running_ = std::make_unique<Running>();
    QVERIFY(!form()->Image1->property("veldamoScreenReaderKnown").toBool());
    form()->Image1->SetKeyboardPlay(true);
    QVERIFY(running_->Show());
    QCOMPARE(QApplication::focusWidget(), form()->Button1);
    image = form()->Image1;
    QTRY_VERIFY(image->property("veldamoScreenReaderKnown").toBool());
    image->SetKeyboardPlay(true);

    // The screen reader ends while the picture has the focus.
    image->setFocus();
    image->SetKeyboardPlay(false);
    QVERIFY(QApplication::focusWidget() != image);
    QCOMPARE(image->focusPolicy(), Qt::NoFocus);
  }

  void unknownActionDoesNothing() {
    const Shades before = running_->ShownShades();
    part(3)->actionInterface()->doAction(QStringLiteral("押す"));
    QCOMPARE(ui::Game().ClickedCell, 3);
    part(5)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(ui::Game().ClickedCell, 3);
    part(3)->actionInterface()->doAction(QStringLiteral("押す"));
    QCOMPARE(running_->ShownShades(), before);  // two presses at beginner level
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
