// The main window: the panda picture on the left; the level panel, the two
// start buttons, the status panel, the credits panel and the quit button on
// the right. The game state lives at module level, outside the window.
// Written once for every back end: it uses only the component layer's
// common surface (captions as UTF-8 through FromUtf8, TFont, TColor, Tag,
// bounds, events).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "picture/canvas_painter.h"
#include "picture/surface.h"
#include "puzzle/board.h"
#include "ui/announce.h"
#include "ui/embedded.h"
#include "ui/label_game_port.h"
#include "ui/tbutton.h"
#include "ui/tform.h"
#include "ui/timage.h"
#include "ui/tlabel.h"
#include "ui/tpanel.h"

namespace veldamo::ui {

// The credits shown in Label3: a project line, an author line and a contact.
inline constexpr char kCredits[] =
    "VELDAMO Project Group\n  by the VELDAMO team\nveldamo@example.org";

class TForm1 : public TForm {
 public:
  // `picture` is the loaded picture asset; `cursor_resource` the custom
  // cursor, registered at creation as screen cursor number 1.
  TForm1(picture::Surface picture, CursorResource cursor_resource);
  ~TForm1() override;

  // The controls, owned by the window.
  TPanel* Panel1 = nullptr;
  TImage* Image1 = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;
  TPanel* Panel3 = nullptr;
  TLabel* Label1 = nullptr;
  TButton* Button3 = nullptr;
  TPanel* Panel2 = nullptr;
  TLabel* Label2 = nullptr;
  TPanel* Panel4 = nullptr;
  TLabel* Label3 = nullptr;

  void Image1MouseDown(TComponent* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void FormCreate(TComponent* Sender);
  void ClickHere(std::int32_t n);
  void PandaInit();
  void Button1Click(TComponent* Sender);
  void Button3Click(TComponent* Sender);

  // The game shown now as kept text (puzzle/kept_game.h) at wall-clock
  // time `wall_ms`, and taking such a text up again: false, with the window
  // left as it was, when the text is no kept game of this version. A screen
  // reader is told the level and status of the game taken up, unless
  // `quietly` (the same window coming back into view).
  std::string KeepGame(std::int64_t wall_ms) const;
  bool GoOnWith(std::string_view kept_text, std::int64_t wall_ms, bool quietly = false);

 private:
  void ApplyLayout(picture::Surface picture);
  // What the window shows now, as a screen reader is told it.
  announce::Scene Showing() const;
  // Tells a screen reader the parts changed from `before` to `after`, then
  // the words.
  void Tell(const announce::Scene& before, const announce::Scene& after, const std::string& words);

  CursorResource cursor_resource_;
  std::unique_ptr<LabelGamePort> port_;
  std::unique_ptr<picture::CanvasPainter> painter_;
};

// The one main window, once created.
extern TForm1* Form1;

// The game state, for reading.
const GameState& Game();

}  // namespace veldamo::ui
