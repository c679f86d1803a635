/*
 * Builds the game window from its fixed layout and links the controls to the game logic. The
 * constructor lays out the controls and then runs FormCreate, because FormCreate uses the image,
 * painter and port that the layout creates. Each action snapshots the scene before and after it
 * changes the module-wide game state, then reports the changed parts and any words to the
 * accessibility layer. KeepGame and GoOnWith save the game to text and restore it from text.
 */
#include "ui/form1.h"

#include <utility>

#include "picture/hit.h"
#include "puzzle/game.h"
#include "puzzle/kept_game.h"
#include "puzzle/system.h"
#include "puzzle/texts.h"
#include "ui/accessibility.h"
#include "ui/backend.h"
#include "ui/embedded.h"
#include "ui/form1_layout.h"
#include "ui/tfont.h"
#include "ui/tscreen.h"
#include "ui/utf8.h"

namespace veldamo::ui {

// Cleared by the destructor only while it still points at this form.
TForm1* Form1 = nullptr;

namespace {

// The game state: module-level, lasting the whole run.
GameState game;

constexpr int kCustomCursor = 1;

// Creates a control of the layout inside `parent`, which owns it.
template <typename Control, typename Parent>
Control* Create(Parent* parent, const layout::Control& data) {
  // The control gets its name, bounds and Tag from the layout record; the Tag is what Button1Click
  // passes to StartGame as the level.
  auto* control = new Control(parent);
  SetName(control, data.name);
  SetBounds(control, data.bounds.left, data.bounds.top, data.bounds.width, data.bounds.height);
  control->Tag = data.tag;
  return control;
}

}  // namespace

const GameState& Game() { return game; }

TForm1::TForm1(picture::Surface picture, CursorResource cursor_resource)
    : cursor_resource_(std::move(cursor_resource)) {
  // Layout must come first, since FormCreate draws through painter_ and port_.
  ApplyLayout(std::move(picture));
  FormCreate(this);
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::ApplyLayout(picture::Surface picture) {
  SetName(this, "Form1");
  SetCaption(FromUtf8(layout::kFormCaption));
  SetClientSize(layout::kClientWidth, layout::kClientHeight);
  SetPosition(TPosition::poScreenCenter);
  SetFont(TFont{kGothicFace, layout::kFontHeight, false, layout::kFontColor});

  Panel1 = Create<TPanel>(this, layout::kPanel1);
  Panel1->SetCaption(FromUtf8(layout::kPanel1.caption));
  Panel1->SetBevelOuter(TPanelBevel::bvRaised);

  Image1 = Create<TImage>(Panel1, layout::kImage1);
  Image1->SetPicture(std::move(picture));
  Image1->OnMouseDown = [this](TComponent* sender, TMouseButton button, TShiftState shift, int x,
                               int y) { Image1MouseDown(sender, button, shift, x, y); };

  // Both start buttons share one handler; the sender's Tag picks the level.
  const auto start = [this](TComponent* sender) { Button1Click(sender); };
  Button1 = Create<TButton>(this, layout::kButton1);
  Button1->SetCaption(FromUtf8(texts::Tr(layout::kButton1.caption)));
  Button1->OnClick = start;
  Button2 = Create<TButton>(this, layout::kButton2);
  Button2->SetCaption(FromUtf8(texts::Tr(layout::kButton2.caption)));
  Button2->OnClick = start;

  Panel3 = Create<TPanel>(this, layout::kPanel3);
  Panel3->SetBevelOuter(TPanelBevel::bvRaised);
  Panel3->SetBevelInner(TPanelBevel::bvLowered);
  Label1 = Create<TLabel>(Panel3, layout::kLabel1);
  Label1->SetCaption(FromUtf8(texts::Tr(layout::kLabel1.caption)));

  Button3 = Create<TButton>(this, layout::kButton3);
  Button3->SetCaption(FromUtf8(texts::Tr(layout::kButton3.caption)));
  Button3->OnClick = [this](TComponent* sender) { Button3Click(sender); };

  Panel2 = Create<TPanel>(this, layout::kPanel2);
  Panel2->SetBevelOuter(TPanelBevel::bvRaised);
  Panel2->SetBevelInner(TPanelBevel::bvLowered);
  accessibility::MarkStatusArea(Panel2);
  Label2 = Create<TLabel>(Panel2, layout::kLabel2);
  Label2->SetCaption(FromUtf8(layout::kLabel2.caption));

  Panel4 = Create<TPanel>(this, layout::kPanel4);
  Panel4->SetBevelOuter(TPanelBevel::bvLowered);
  Panel4->SetBevelInner(TPanelBevel::bvNone);
  Label3 = Create<TLabel>(Panel4, layout::kLabel3);
  Label3->SetFont(TFont{kGothicFace, layout::kLabel3FontHeight, layout::kLabel3Italic,
                        layout::kLabel3FontColor});
  Label3->SetColor(layout::kLabel3Color);
  Label3->SetCaption(FromUtf8(layout::kLabel3.caption));

  // Only the buttons take the focus, in this order; while a screen reader
  // runs, the picture comes after them.
  SetTabOrder(Button1, Button2);
  SetTabOrder(Button2, Button3);
  accessibility::OfferKeyboardPlay(Image1, Button3);

  // The port starts out holding the captions already on the labels, so that the scene read before
  // the first change matches what is shown.
  port_ = std::make_unique<LabelGamePort>(*Label1, std::string(texts::Tr(layout::kLabel1.caption)),
                                          *Label2, layout::kLabel2.caption);
  // Changed rectangles are repainted at once; the second callback brackets a batch of paints with
  // BeginUpdate and EndUpdate.
  painter_ = std::make_unique<picture::CanvasPainter>(
      Image1->Canvas(), [this](picture::DirtyRect changed) { Image1->RepaintNow(changed); },
      [this](bool begins) {
        if (begins) {
          Image1->BeginUpdate();
        } else {
          Image1->EndUpdate();
        }
      });
}

announce::Scene TForm1::Showing() const {
  return {game.CellState, port_->LevelText(), port_->StatusText()};
}

void TForm1::Tell(const announce::Scene& before, const announce::Scene& after,
                  const std::string& words) {
  accessibility::PartsChanged(Image1, announce::ChangedCells(before, after));
  if (!words.empty()) accessibility::Announce(Panel2, words);
}

void TForm1::Image1MouseDown(TComponent* /*Sender*/, TMouseButton /*Button*/,
                             TShiftState /*Shift*/, int X, int Y) {
  // The press is given the part under the pointer, found from the image's canvas.
  const announce::Scene before = Showing();
  PressCell(game, *painter_, *port_, picture::HitTest(Image1->Canvas(), X, Y));
  const announce::Scene after = Showing();
  Tell(before, after, announce::AfterPress(before, after));
}

void TForm1::FormCreate(TComponent* /*Sender*/) {
  // The panda is set up before the hit map is painted from the game state.
  PandaInit();
  picture::PaintHitMap(Image1->Canvas(), game);
  port_->Seed(TimeOfDaySeed());
  if (TScreen* screen = Screen()) {
    screen->SetCursor(kCustomCursor, LoadCursorResource(cursor_resource_));
  }
  Image1->SetCursorNumber(kCustomCursor);
  game.Level = kBeginner;
  port_->SetStatusText(texts::Tr(texts::kGreeting));
  Label3->SetCaption(FromUtf8(kCredits));
  // No game is running until a start button is pressed.
  game.StartTime = 0;
  game.GameRunning = false;
  // Told once the window is up and a screen reader listens.
  accessibility::Announce(Panel2, announce::LevelAndStatus(Showing()));
}

void TForm1::ClickHere(std::int32_t n) { veldamo::ClickHere(game, *painter_, n); }

void TForm1::PandaInit() { veldamo::PandaInit(game, *painter_); }

void TForm1::Button1Click(TComponent* Sender) {
  // The scramble's many repaints reach a screen reader as one change a part.
  const announce::Scene before = Showing();
  StartGame(game, *painter_, *port_, Sender->Tag);
  const announce::Scene after = Showing();
  // After a start, the level and status are read out in full, rather than only the parts that
  // changed.
  Tell(before, after, announce::LevelAndStatus(after));
}

void TForm1::Button3Click(TComponent* /*Sender*/) { Close(); }

std::string TForm1::KeepGame(std::int64_t wall_ms) const {
  return WriteKeptGame(veldamo::KeepGame(game, port_->StatusText(), port_->TickCount(), wall_ms));
}

bool TForm1::GoOnWith(std::string_view kept_text, std::int64_t wall_ms, bool quietly) {
  // Text that cannot be read leaves the game as it was and announces nothing.
  const std::optional<KeptGame> kept = ReadKeptGame(kept_text);
  if (!kept) return false;
  const announce::Scene before = Showing();
  veldamo::GoOnWith(game, *painter_, *port_, *kept, wall_ms);
  const announce::Scene after = Showing();
  // A quiet restore still reports which parts changed, but speaks no words.
  Tell(before, after, quietly ? std::string() : announce::LevelAndStatus(after));
  return true;
}

}  // namespace veldamo::ui
