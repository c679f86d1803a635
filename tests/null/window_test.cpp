// The shared main window on the null back end: what TForm1 builds and does,
// checked on the components' recorded state.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "picture/hit.h"
#include "puzzle/solve.h"
#include "puzzle/texts.h"
#include "support/files.h"
#include "ui/form1.h"
#include "ui/null_record.h"
#include "ui/program.h"
#include "ui/tscreen.h"

namespace veldamo {
namespace {

using ui::ControlBounds;
using ui::TPanelBevel;

std::vector<std::uint8_t> Resource(const char* name) {
  return support::ReadFile(std::string(VELDAMO_RESOURCES_DIR "/") + name).value_or(
      std::vector<std::uint8_t>{});
}

ui::ResourceBytes Files() {
  return {Resource("panda.bmp"), Resource("mycsr.cur"), Resource("mainicon.ico")};
}

class NullWindow : public ::testing::Test {
 protected:
  void SetUp() override { Start(Files()); }

  // A fresh application and window.
  void Start(const ui::ResourceBytes& resources) {
    app_.reset();
    ui::null::Recorded() = {};
    app_.emplace();
    ASSERT_TRUE(ui::StartVeldamo(*app_, resources, errors_)) << errors_.str();
    form_ = ui::Form1;
  }

  Shades ShownShades() const { return picture::ShownShades(form_->Image1->Canvas()); }

  void PressCell(std::int32_t cell) {
    const CellInfo& info = CellTableEntry(cell);
    form_->Image1->Press(ui::TMouseButton::mbLeft, info.x, info.y);
  }

  std::optional<ui::TApplication> app_;
  std::ostringstream errors_;
  ui::TForm1* form_ = nullptr;
};

TEST_F(NullWindow, FormIsTheLayoutsFixedCentredWindow) {
  EXPECT_EQ(form_->Name(), "Form1");
  EXPECT_EQ(form_->Caption(), "VELDAMO ver0.1");
  EXPECT_EQ(form_->Bounds().width, 462);
  EXPECT_EQ(form_->Bounds().height, 339);
  EXPECT_EQ(form_->Position(), ui::TPosition::poScreenCenter);
  EXPECT_EQ(form_->Font().face, "ＭＳ ゴシック");
  EXPECT_EQ(form_->Font().height, 16);
  EXPECT_EQ(form_->Font().color, clBlack);
  EXPECT_EQ(ui::null::Recorded().title, "VELDAMO");
  EXPECT_EQ(app_->Icon().name, "program");
  EXPECT_FALSE(form_->Shown());
  EXPECT_EQ(app_->Run(), std::nullopt);  // the caller drives the window
  EXPECT_TRUE(form_->Shown());
}

// Where the platform runs the loop, the application and its window outlive
// the start; the back end releases them once the program has ended.
TEST_F(NullWindow, StartHandsOverAndTheApplicationLivesOn) {
  app_.reset();
  ui::null::Recorded() = {};
  std::ostringstream errors;
  EXPECT_EQ(ui::RunVeldamo(Files(), errors), 0) << errors.str();
  ASSERT_NE(ui::LiveApplication(), nullptr);
  EXPECT_EQ(ui::LiveApplication()->MainForm(), ui::Form1);
  EXPECT_TRUE(ui::Form1->Shown());
  ui::Form1->Button2->Click();  // still answers after the start returned
  EXPECT_TRUE(ui::Game().GameRunning);
  ui::ReleaseApplication();
  EXPECT_EQ(ui::LiveApplication(), nullptr);
  EXPECT_EQ(ui::Form1, nullptr);

  ui::ResourceBytes broken = Files();
  broken.picture.resize(10);
  EXPECT_EQ(ui::RunVeldamo(broken, errors), 1);
  EXPECT_EQ(ui::LiveApplication(), nullptr);
}

TEST_F(NullWindow, ControlsSitWhereTheLayoutPutsThem) {
  const struct {
    const ui::TControl* control;
    const ui::TControl* parent;
    const char* name;
    ControlBounds bounds;
    std::int32_t tag;
  } cases[] = {
      {form_->Panel1, form_, "Panel1", {8, 8, 217, 321}, 0},
      {form_->Image1, form_->Panel1, "Image1", {9, 8, 200, 300}, 0},
      {form_->Button1, form_, "Button1", {232, 64, 105, 33}, 1},
      {form_->Button2, form_, "Button2", {344, 64, 105, 33}, 2},
      {form_->Panel3, form_, "Panel3", {232, 8, 217, 41}, 0},
      {form_->Label1, form_->Panel3, "Label1", {52, 12, 96, 16}, 0},
      {form_->Button3, form_, "Button3", {345, 296, 104, 33}, 0},
      {form_->Panel2, form_, "Panel2", {232, 112, 217, 81}, 0},
      {form_->Panel4, form_, "Panel4", {232, 208, 217, 65}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.control->Name(), c.name);
    EXPECT_EQ(c.control->Parent(), c.parent);
    EXPECT_EQ(c.control->Bounds(), c.bounds);
    EXPECT_EQ(c.control->Tag, c.tag);
  }
  // Labels keep their place and size themselves to their captions: the
  // greeting and the credits are three lines each, of 16 and 15 pixels.
  EXPECT_EQ(form_->Label2->Parent(), form_->Panel2);
  EXPECT_EQ(form_->Label2->Bounds().left, 9);
  EXPECT_EQ(form_->Label2->Bounds().top, 17);
  EXPECT_EQ(form_->Label2->Bounds().height, 48);
  EXPECT_EQ(form_->Label3->Parent(), form_->Panel4);
  EXPECT_EQ(form_->Label3->Bounds().left, 9);
  EXPECT_EQ(form_->Label3->Bounds().top, 10);
  EXPECT_EQ(form_->Label3->Bounds().height, 45);
}

TEST_F(NullWindow, CaptionsBevelsFontsAndTabOrder) {
  EXPECT_EQ(form_->Button1->Caption(), "初級開始(&A)");
  EXPECT_EQ(form_->Button2->Caption(), "上級開始(&B)");
  EXPECT_EQ(form_->Button3->Caption(), "やめる(&X)");
  EXPECT_EQ(form_->Panel1->Caption(), "Panel1");
  for (const ui::TPanel* panel : {form_->Panel2, form_->Panel3, form_->Panel4}) {
    EXPECT_EQ(panel->Caption(), "") << panel->Name();
  }
  const struct {
    const ui::TPanel* panel;
    TPanelBevel outer;
    TPanelBevel inner;
  } bevels[] = {
      {form_->Panel1, TPanelBevel::bvRaised, TPanelBevel::bvNone},
      {form_->Panel3, TPanelBevel::bvRaised, TPanelBevel::bvLowered},
      {form_->Panel2, TPanelBevel::bvRaised, TPanelBevel::bvLowered},
      {form_->Panel4, TPanelBevel::bvLowered, TPanelBevel::bvNone},
  };
  for (const auto& b : bevels) {
    EXPECT_EQ(b.panel->BevelOuter(), b.outer) << b.panel->Name();
    EXPECT_EQ(b.panel->BevelInner(), b.inner) << b.panel->Name();
  }
  EXPECT_TRUE(form_->Panel2->StatusArea());
  EXPECT_FALSE(form_->Panel3->StatusArea());

  EXPECT_EQ(form_->Label1->Font().height, 16);
  EXPECT_FALSE(form_->Label1->Font().italic);
  EXPECT_EQ(form_->Label3->Font().face, "ＭＳ ゴシック");
  EXPECT_EQ(form_->Label3->Font().height, 15);
  EXPECT_TRUE(form_->Label3->Font().italic);
  EXPECT_EQ(form_->Label3->Font().color, clBlue);
  EXPECT_EQ(form_->Label3->Color(), ui::clBtnFace);

  EXPECT_EQ(form_->Button1->TabNext(), form_->Button2);
  EXPECT_EQ(form_->Button2->TabNext(), form_->Button3);
  EXPECT_EQ(form_->Button3->TabNext(), nullptr);
}

TEST_F(NullWindow, CreationShowsGreetingCreditsAndTheCustomCursor) {
  EXPECT_EQ(form_->Label1->Caption(), texts::kLevelBeginner);
  EXPECT_EQ(form_->Label2->Caption(), texts::kGreeting);
  EXPECT_EQ(form_->Label3->Caption(), ui::kCredits);
  EXPECT_EQ(form_->Image1->CursorNumber(), 1);
  EXPECT_EQ(ui::Screen()->Cursor(1), ui::TCursor{"custom"});
  EXPECT_FALSE(ui::Game().GameRunning);
  // The proper pattern.
  for (std::int32_t cell = 1; cell <= kCellCount; ++cell) {
    EXPECT_EQ(ShownShades()[static_cast<std::size_t>(cell - 1)], CellTableEntry(cell).initial_shade);
  }
}

TEST(NullWindowResources, BrokenCursorShowsTheArrowBrokenPictureStopsTheStart) {
  ui::ResourceBytes resources = Files();
  resources.cursor.resize(10);
  {
    ui::TApplication app;
    std::ostringstream errors;
    ASSERT_TRUE(ui::StartVeldamo(app, resources, errors));
    EXPECT_FALSE(ui::Screen()->HasCursor(1));
    EXPECT_EQ(ui::Screen()->Cursor(ui::Form1->Image1->CursorNumber()), ui::TCursor{"arrow"});
  }
  resources = Files();
  resources.picture.resize(100);
  ui::TApplication app;
  std::ostringstream errors;
  EXPECT_FALSE(ui::StartVeldamo(app, resources, errors));
  EXPECT_EQ(errors.str().rfind("VELDAMO: the built-in picture cannot be loaded: ", 0), 0U)
      << errors.str();
  EXPECT_EQ(app.MainForm(), nullptr);
}

TEST_F(NullWindow, ButtonsStartBothLevelsAndQuit) {
  form_->Button2->Click();
  EXPECT_EQ(form_->Label1->Caption(), texts::kLevelAdvanced);
  EXPECT_EQ(form_->Label2->Caption(), texts::kRestorePlease);
  EXPECT_EQ(ui::Game().Level, kAdvanced);
  EXPECT_TRUE(ui::Game().GameRunning);
  // The scramble is 8 to 37 clicks, each handed over for repainting, all
  // in one update bracket.
  EXPECT_GE(form_->Image1->Repaints().size(), 8U);
  EXPECT_EQ(form_->Image1->Updates(), 1);
  EXPECT_FALSE(form_->Image1->Updating());
  for (const auto& repaint : form_->Image1->Repaints()) EXPECT_TRUE(repaint.in_update);
  form_->Button1->Click();
  EXPECT_EQ(form_->Label1->Caption(), texts::kLevelBeginner);
  EXPECT_EQ(ui::Game().Level, kBeginner);
  EXPECT_EQ(ui::null::Recorded().terminations, 0);
  form_->Button3->Click();
  EXPECT_TRUE(form_->Closed());
  EXPECT_EQ(ui::null::Recorded().terminations, 1);
}

TEST_F(NullWindow, AcceleratorsByTheSharedRule) {
  enum Effect { kNothing, kBeginner, kAdvanced, kQuit };
  const struct {
    const char* name;
    char32_t character;
    ui::TShiftState shift;
    bool button_focused;
    Effect effect;
  } cases[] = {
      {"Alt+a", U'a', ui::ssAlt, false, kBeginner},
      {"Alt+Shift+B", U'B', ui::ssAlt | ui::ssShift, false, kAdvanced},
      {"Alt+x", U'x', ui::ssAlt, false, kQuit},
      {"b on a button", U'b', 0, true, kAdvanced},
      {"X on a button", U'X', ui::ssShift, true, kQuit},
      {"b, no button focused", U'b', 0, false, kNothing},
      {"Ctrl+a on a button", U'a', ui::ssCtrl, true, kNothing},
      {"Ctrl+Alt+a", U'a', ui::ssCtrl | ui::ssAlt, false, kNothing},
      {"Alt+c", U'c', ui::ssAlt, false, kNothing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start(Files());
    form_->SetFocus(c.button_focused ? form_->Button3 : nullptr);
    EXPECT_EQ(form_->KeyPress(c.character, c.shift), c.effect != kNothing);
    EXPECT_EQ(ui::Game().GameRunning, c.effect == kBeginner || c.effect == kAdvanced);
    if (c.effect == kBeginner || c.effect == kAdvanced) {
      EXPECT_EQ(form_->Label1->Caption(),
                c.effect == kBeginner ? texts::kLevelBeginner : texts::kLevelAdvanced);
    }
    EXPECT_EQ(form_->Closed(), c.effect == kQuit);
  }
}

TEST_F(NullWindow, APressRepaintsAtOnceOutsideAnyBracket) {
  PressCell(6);
  ASSERT_EQ(form_->Image1->Repaints().size(), 1U);
  EXPECT_FALSE(form_->Image1->Repaints()[0].in_update);
  EXPECT_FALSE(form_->Image1->Repaints()[0].area.Empty());
  EXPECT_EQ(form_->Image1->Updates(), 0);
}

TEST_F(NullWindow, PressesOffThePandaDoNothing) {
  form_->Image1->ClearRepaints();
  const Shades before = ShownShades();
  form_->Image1->Press(ui::TMouseButton::mbRight, 2, 2);
  EXPECT_EQ(ui::Game().ClickedCell, 0);
  EXPECT_EQ(ShownShades(), before);
  EXPECT_TRUE(form_->Image1->Repaints().empty());
  EXPECT_EQ(form_->Label2->Caption(), texts::kGreeting);
}

// A whole game won by presses: the time taken in the locale's decimal
// separator, and the alert once.
TEST_F(NullWindow, WinShowsTheTimeTakenAndAlerts) {
  ui::null::Recorded().tick = 4000000000U;  // the stopwatch wraps during the game
  ui::null::Recorded().decimal_separator = ",";
  form_->Button1->Click();
  const std::vector<std::int32_t> presses = SolvePresses(ShownShades(), kBeginner);
  ASSERT_FALSE(presses.empty());
  ui::null::Recorded().tick += 300000000U + 12250U;
  for (std::size_t i = 0; i + 1 < presses.size(); ++i) PressCell(presses[i]);
  const int alerts = ui::null::Recorded().alerts;  // all-black or all-white remarks alert too
  PressCell(presses.back());
  EXPECT_EQ(form_->Label2->Caption(), texts::WinText("300012,3"));
  EXPECT_EQ(ui::null::Recorded().alerts, alerts + 1);
  EXPECT_FALSE(ui::Game().GameRunning);
}

// A game kept in one window and taken up in the next, as a page reloaded in
// the same tab does: the same board and texts, the time away on the
// stopwatch; a damaged text changes nothing.
TEST_F(NullWindow, AKeptGameGoesOnInTheNextWindow) {
  ui::null::Recorded().tick = 5000;
  form_->Button2->Click();
  PressCell(1);
  const Shades kept_shades = ShownShades();
  const std::string status = form_->Label2->Caption();
  ui::null::Recorded().tick += 2000;
  const std::string kept = form_->KeepGame(1000000);

  Start(Files());
  ui::null::Recorded().tick = 100;  // the next page's clock starts again
  EXPECT_FALSE(form_->GoOnWith(kept.substr(0, kept.size() / 2), 1010000));
  EXPECT_EQ(form_->Label2->Caption(), texts::kGreeting);
  EXPECT_FALSE(ui::Game().GameRunning);
  ui::null::Recorded().announced.clear();
  ASSERT_TRUE(form_->GoOnWith(kept, 1010000));  // 10 s away
  EXPECT_EQ(ShownShades(), kept_shades);
  EXPECT_EQ(form_->Label1->Caption(), texts::kLevelAdvanced);
  EXPECT_EQ(form_->Label2->Caption(), status);
  EXPECT_EQ(ui::null::Recorded().announced.size(), 1U);
  EXPECT_EQ(ui::null::Recorded().announced[0].find("難易度：上級。"), 0U);

  // The same window back in view a further 5 s on: nothing to tell.
  ui::null::Recorded().announced.clear();
  ASSERT_TRUE(form_->GoOnWith(form_->KeepGame(1010000), 1015000, true));
  EXPECT_TRUE(ui::null::Recorded().announced.empty());

  const std::vector<std::int32_t> presses = SolvePresses(ShownShades(), kAdvanced);
  ASSERT_FALSE(presses.empty());
  ui::null::Recorded().tick += 500;
  for (const std::int32_t cell : presses) PressCell(cell);
  EXPECT_EQ(form_->Label2->Caption(), texts::WinText("17.5"));
}

// What a screen reader is told, in the shared words: the level and greeting
// at creation, a game's start once after the whole scramble, and after each
// press the parts that changed with their shades, then a changed status.
TEST_F(NullWindow, AScreenReaderIsToldWhatTheWindowShows) {
  ui::null::Record& told = ui::null::Recorded();
  EXPECT_EQ(told.keyboard_play_after, "Button3");
  EXPECT_EQ(told.announced, std::vector<std::string>{
                                "難易度：初級。陰極まれば陽に転じ 陽極まれば陰に転ず "
                                "陰陽和して大極に至る"});
  told.announced.clear();
  told.parts_changed.clear();

  const Shades proper = ShownShades();
  form_->Button2->Click();
  EXPECT_EQ(told.announced,
            std::vector<std::string>{"難易度：上級。このパンダを 元に戻してください"});
  ASSERT_EQ(told.parts_changed.size(), 1U);
  std::vector<std::int32_t> differ;
  for (std::int32_t cell = 1; cell <= kCellCount; ++cell) {
    if (ShownShades()[static_cast<std::size_t>(cell - 1)] !=
        proper[static_cast<std::size_t>(cell - 1)]) {
      differ.push_back(cell);
    }
  }
  EXPECT_EQ(told.parts_changed[0], differ);  // each part at most once, in cell order

  // The left ear and the head: the first press also tells the warning, the
  // next ones only the parts.
  told.announced.clear();
  told.parts_changed.clear();
  const Shades scrambled = ShownShades();
  for (int k = 0; k < 3; ++k) PressCell(1);
  ASSERT_EQ(told.announced.size(), 3U);
  EXPECT_EQ(told.parts_changed, std::vector<std::vector<std::int32_t>>(3, {1, 3}));
  EXPECT_NE(told.announced[0].find("。陰陽の気が乱れている"), std::string::npos) << told.announced[0];
  const std::string shades = told.announced[2];
  EXPECT_EQ(shades.find("左耳 "), 0U) << shades;
  EXPECT_NE(shades.find("、頭 "), std::string::npos) << shades;
  EXPECT_EQ(shades.find("。"), std::string::npos) << shades;  // the status said no more
  EXPECT_EQ(ShownShades(), scrambled);  // three presses at advanced level go round

  // A press off the panda tells nothing.
  told.announced.clear();
  told.parts_changed.clear();
  form_->Image1->Press(ui::TMouseButton::mbLeft, 2, 2);
  EXPECT_TRUE(told.announced.empty());
  EXPECT_EQ(told.parts_changed, std::vector<std::vector<std::int32_t>>{{}});
}

// A control's cursor: the screen's while there is one, else the standard
// shape of the number.
TEST_F(NullWindow, ScreenCursorFallsBackToTheStandardShape) {
  EXPECT_EQ(ui::ScreenCursor(1), ui::TCursor{"custom"});
  EXPECT_EQ(ui::ScreenCursor(-1), ui::TCursor{"none"});
  app_.reset();
  ASSERT_EQ(ui::Screen(), nullptr);
  EXPECT_EQ(ui::ScreenCursor(1), ui::TCursor{"arrow"});
  EXPECT_EQ(ui::ScreenCursor(-3), ui::TCursor{"predefined -3"});
}

// Before the window is ready only the latest words wait, and they are
// spoken once it is.
TEST_F(NullWindow, WordsWaitUntilTheWindowIsReady) {
  app_.reset();
  ui::null::Recorded() = {};
  ui::null::Recorded().window_ready = false;
  app_.emplace();
  ASSERT_TRUE(ui::StartVeldamo(*app_, Files(), errors_)) << errors_.str();
  form_ = ui::Form1;
  form_->Button2->Click();
  EXPECT_TRUE(ui::null::Recorded().announced.empty());
  ui::null::Recorded().window_ready = true;
  ui::null::WindowReadyChanged();
  EXPECT_EQ(ui::null::Recorded().announced,
            std::vector<std::string>{"難易度：上級。このパンダを 元に戻してください"});
}

}  // namespace
}  // namespace veldamo
