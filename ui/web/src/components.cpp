// The components as elements of the page.
#include <emscripten/emscripten.h>

#include <string>
#include <string_view>
#include <vector>

#include "page.h"
#include "ui/accelerator.h"
#include "ui/label_layout.h"
#include "ui/tapplication.h"
#include "ui/tbutton.h"
#include "ui/tcomponent.h"
#include "ui/tform.h"
#include "ui/tlabel.h"
#include "ui/tpanel.h"

namespace veldamo::ui {

namespace {

// Controls by page number; a control's number is its place here.
std::vector<TControl*>& Controls() {
  // Slots of destroyed controls become nullptr and are never removed, so a number always indexes
  // its own slot.
  static std::vector<TControl*> controls;
  return controls;
}

}  // namespace

// The page hands out the number. A form has no parent and passes -1.
TControl::TControl(TControl* parent, int kind)
    : ControlBase(parent), id_(veldamo_page_make(kind, parent != nullptr ? parent->id_ : -1)) {
  auto& controls = Controls();
  // Grows the table to reach the new number, leaving any skipped slots null. Example: id 4 with
  // size 2 resizes it to 5.
  if (controls.size() <= static_cast<std::size_t>(id_)) controls.resize(static_cast<std::size_t>(id_) + 1);
  controls[static_cast<std::size_t>(id_)] = this;
}

TControl::~TControl() {
  auto& controls = Controls();
  // Clearing the slot makes FromId return nullptr for a destroyed control while Count stays the
  // same.
  if (static_cast<std::size_t>(id_) < controls.size()) controls[static_cast<std::size_t>(id_)] = nullptr;
}

// Counts empty slots too, so callers walk every id below it and skip nulls.
int TControl::Count() { return static_cast<int>(Controls().size()); }

TControl* TControl::FromId(int id) {
  const auto& controls = Controls();
  if (id < 0 || static_cast<std::size_t>(id) >= controls.size()) return nullptr;
  return controls[static_cast<std::size_t>(id)];
}

void TControl::NameChanged() { veldamo_page_name(id_, Name().c_str()); }

void TControl::GeometryChanged() {
  veldamo_page_bounds(id_, Left(), Top(), Width(), Height());
  // The page gets the new bounds first, then subclasses redraw for the size; TPanel redraws its
  // bevels here.
  Resized();
}

void SetTabOrder(TControl* first, TControl* second) {
  veldamo_page_tab_stop(first->Id());
  veldamo_page_tab_stop(second->Id());
}

TForm::TForm() : TControl(nullptr, page::kForm) {}

// The form's caption becomes the page's title, not the text of any element.
void TForm::SetCaption(const std::string& caption) { veldamo_page_title(caption.c_str()); }

void TForm::SetFont(const TFont& font) {
  SetFontData(font);
  veldamo_page_font(Id(), font.face.c_str(), font.height, font.italic ? 1 : 0, font.color);
}

void TForm::Close() {
  // Reports the close to the application only the first time.
  if (closed_) return;
  closed_ = true;
  if (Application() != nullptr) Application()->FormClosed(this);
}

TPanel::TPanel(TControl* parent) : TControl(parent, page::kPanel) {}

void TPanel::SetCaption(const std::string& caption) {
  veldamo_page_panel_caption(Id(), caption.c_str());
}

void TPanel::DrawBevels() {
  // Edges are worked out in the panel's own coordinates, from the origin.
  const PanelBevels bevels = Bevels({0, 0, Width(), Height()}, 1);
  std::vector<int> edges;
  for (const BevelEdge& edge : EdgesToDraw(bevels)) {
    // Each edge is flattened into five ints, with light as 1 and dark as 0. Two edges give 10 ints
    // and a count of 2.
    edges.insert(edges.end(), {edge.rect.left, edge.rect.top, edge.rect.Width(), edge.rect.Height(),
                               edge.shade == EdgeShade::kLight ? 1 : 0});
  }
  veldamo_page_panel_edges(Id(), edges.data(), static_cast<int>(edges.size() / 5));
}

TButton::TButton(TControl* parent) : TControl(parent, page::kButton) {}

void TButton::SetCaption(const std::string& caption) {
  // The full caption is kept for ButtonBase. The page gets it split around the accelerator letter
  // so that it can underline that letter.
  KeepCaption(caption);
  const CaptionParts parts = SplitCaption(caption);
  std::string shortcut;
  // A shortcut hint is made only for A to Z. Any other accelerator, or none, sends an empty
  // string.
  if (const char32_t key = AcceleratorOf(caption); key >= U'A' && key <= U'Z') {
    shortcut = std::string("Alt+") + static_cast<char>(key);
  }
  veldamo_page_button_caption(Id(), parts.before.c_str(), parts.letter.c_str(), parts.after.c_str(),
                              shortcut.c_str());
}

TLabel::TLabel(TControl* parent) : TControl(parent, page::kLabel) {
  // Gives the page the default font before the first layout, so measuring uses the same font the
  // label shows.
  veldamo_page_font(Id(), Font().face.c_str(), Font().height, Font().italic ? 1 : 0, Font().color);
  SetColor(clBtnFace);
  AutoSize();
}

void TLabel::SetCaption(const std::string& caption) {
  caption_ = caption;
  AutoSize();
}

void TLabel::SetFont(const TFont& font) {
  SetFontData(font);
  veldamo_page_font(Id(), font.face.c_str(), font.height, font.italic ? 1 : 0, font.color);
  AutoSize();
}

void TLabel::SetColor(TColor background) { veldamo_page_background(Id(), background); }

void TLabel::AutoSize() {
  const TFont& font = Font();
  const LabelLayout layout =
      LayOutLabel(caption_, font.height, font.height / 2, [&font](std::string_view text) {
        const std::string run(text);
        return veldamo_page_measure(font.face.c_str(), font.height, font.italic ? 1 : 0, run.c_str());
      });
  // Clearing first keeps a shorter caption from leaving old runs on the page.
  veldamo_page_label_clear(Id());
  for (const TextRun& run : layout.runs) veldamo_page_label_run(Id(), run.x, run.top, run.text.c_str());
  // This goes through GeometryChanged, so the page receives the new size.
  SetGeometry(Left(), Top(), layout.width, layout.height);
}

}  // namespace veldamo::ui

// The page's events, back to their components.
extern "C" {

EMSCRIPTEN_KEEPALIVE void veldamo_web_click(int id) {
  // dynamic_cast yields nullptr for a destroyed control's empty slot and for non-buttons, so such
  // clicks are ignored.
  if (auto* button = dynamic_cast<veldamo::ui::TButton*>(veldamo::ui::TControl::FromId(id))) {
    button->Click();
  }
}

// A font the page loaded late (its own gothic, where the player's system has
// none): the labels are laid out again with its widths.
EMSCRIPTEN_KEEPALIVE void veldamo_web_fonts_loaded() {
  for (int id = 0; id < veldamo::ui::TControl::Count(); ++id) {
    if (auto* label = dynamic_cast<veldamo::ui::TLabel*>(veldamo::ui::TControl::FromId(id))) {
      // Setting the same caption forces AutoSize to measure again with the newly loaded font.
      label->SetCaption(label->Caption());
    }
  }
}

// A key press: clicks the button whose accelerator it is, by the shared
// rule; 1 if one was clicked.
EMSCRIPTEN_KEEPALIVE int veldamo_web_key(int typed, int key_letter, int alt, int ctrl, int meta,
                                         int button_has_focus) {
  using namespace veldamo::ui;
  // Before the main form exists, or after the application is gone, no key is handled.
  if (Application() == nullptr || Application()->MainForm() == nullptr) return 0;
  const KeyChord chord{AcceleratorCharacter(static_cast<char32_t>(typed), static_cast<char32_t>(key_letter)),
                       alt != 0, ctrl != 0, meta != 0, button_has_focus != 0};
  return ClickAcceleratorIn(*Application()->MainForm(), chord) ? 1 : 0;
}

}  // extern "C"
