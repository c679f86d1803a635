// The window as a screen reader sees it through Qt's accessibility
// interfaces: roles, names, the labels' text, the panda's parts with their
// shades, boxes and press action, and the events each change sends.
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
};

std::vector<Heard> heard;

void Record(QAccessibleEvent* event) {
  Heard h{event->type(), event->object(), event->accessibleInterface(), {}, {}};
  if (event->type() == QAccessible::TextUpdated) {
    const auto* text = static_cast<QAccessibleTextUpdateEvent*>(event);
    h.removed = text->textRemoved();
    h.inserted = text->textInserted();
  }
  heard.push_back(h);
}

QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QString ShadeText(std::int32_t shade) {
  return Utf8(ui::accessibility::kShadeNames[static_cast<std::size_t>(shade)]);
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
      QCOMPARE(part(cell)->text(QAccessible::Description),
               ShadeText(shades[static_cast<std::size_t>(cell - 1)]));
    }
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
      names << part(cell)->text(QAccessible::Name);
    }
    QCOMPARE(names, QStringList({"左耳", "右耳", "頭", "左目", "右目", "胴", "左腕", "右腕", "左足",
                                 "右足", "しっぽ"}));
    CheckPartsRead(running_->ShownShades());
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
      std::vector<std::int32_t> told;
      for (std::int32_t c = 1; c <= kCellCount; ++c) {
        for (const Heard& h : For(part(c), mark)) {
          QCOMPARE(h.type, QAccessible::DescriptionChanged);
          told.push_back(c);
        }
      }
      std::vector<std::int32_t> row(NeighbourRow(cell).begin(), NeighbourRow(cell).end());
      std::sort(row.begin(), row.end());
      QCOMPARE(told, row);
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
