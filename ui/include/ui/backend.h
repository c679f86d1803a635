// The contract of a back end of the component layer: what the shared window
// code needs from a toolkit, a line each, and nothing but toolkit work. A
// back end provides these in its own include folder under the same header
// names, each header opening with the item it implements, and the functions
// in its sources. Checked here as the shared code is compiled: a component
// that lacks a member fails with a message naming it, a missing function
// fails to link with its name.
//
// Header            Provides
// ui/tcomponent.h   SetTabOrder(first, second) for any control; SetName and
//                   SetBounds too, unless the controls derive from
//                   ControlBase (ui/control_base.h), which gives them
// ui/utf8.h         FromUtf8(text): the components' caption type from UTF-8
// ui/tform.h        TForm: SetCaption, SetClientSize, SetPosition, SetFont,
//                   Close; calls Application()->FormClosed(this) as it closes
// ui/tpanel.h       TPanel(parent): a BevelledPanel (ui/bevel.h) with
//                   SetCaption; fills the EdgesToDraw of its Bevels
// ui/timage.h       TImage(parent): a PictureHolder with SetPicture,
//                   RepaintNow(area) (on screen by the next frame),
//                   SetCursorNumber; may give its own BeginUpdate/EndUpdate
//                   to show a scramble as one frame
// ui/tbutton.h      TButton(parent): an AcceleratedButton with SetCaption
//                   and OnClick (ButtonBase gives OnClick and the click)
// ui/tlabel.h       TLabel(parent): SetCaption, SetFont, SetColor; places its
//                   text by LayOutLabel (ui/label_layout.h)
// ui/cursors.h      TCursor, TIcon, StandardCursor(number) by the numbers of
//                   ui/cursor_numbers.h
// ui/embedded.h     ResourceBytes (with .cursor), EmbeddedResources(),
//                   CursorResource, LoadCursorResource(resource)
// ui/accessibility.h accessibility::MarkStatusArea(panel): the status area;
//                   OfferKeyboardPlay(image, after): the picture may join the
//                   focus chain after `after` while a screen reader runs;
//                   PartsChanged(image, cells): these parts changed shade;
//                   Announce(status_area, words): speak the UTF-8 words
//                   without moving the focus, through an AnnouncementHold
//
// Functions, declared in the shared headers named:
// ui/services.h     Alert(), LocaleDecimalSeparator(), SystemTickCount()
// ui/program.h      PrepareStart(), ProgramIcon(resources), PictureBytes(resources)
// ui/tapplication.h TApplication::SetTitle, SetIcon, Terminate, and Run: the
//                   event loop to its end and the exit code, or nullopt at
//                   once where the platform runs the loop
// and the program's entry point, which calls RunVeldamo.
//
// The rules, which a back end calls and never writes (shared, no toolkit,
// tested in tests/ui_shared and on the null back end):
// ui/accelerator.h  AcceleratorCharacter (the character a key means),
//                   ClickAccelerator / ClickAcceleratorIn (the button a
//                   chord clicks)
// ui/picture_holder.h MouseDown, PressPart, PlayByKey, MoveToPart,
//                   SetKeyboardPlay, CurrentPart, PartName, PartAt; with
//                   PartBox, FocusMarkBox (ui/part_keys.h)
// ui/announcement_hold.h AnnouncementHold: the words wait for the window
// ui/announce.h     the words themselves
// ui/control_base.h ControlBase, ButtonBase: the control tree and buttons
// ui/bevel.h        Bevels, EdgesToDraw
// ui/tscreen.h      ScreenCursor (with its fallback)
// ui/label_layout.h, ui/scale.h, ui/cursor_numbers.h  LayOutLabel,
//                   WholeScaleFactor, PredefinedCursorIndex
#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "picture/canvas.h"
#include "ui/accelerator.h"
#include "ui/accessibility.h"
#include "ui/bevel.h"
#include "ui/component.h"
#include "ui/cursors.h"
#include "ui/embedded.h"
#include "ui/picture_holder.h"
#include "ui/program.h"
#include "ui/services.h"
#include "ui/tapplication.h"
#include "ui/tbutton.h"
#include "ui/tcomponent.h"
#include "ui/tfont.h"
#include "ui/tform.h"
#include "ui/timage.h"
#include "ui/tlabel.h"
#include "ui/tpanel.h"
#include "ui/utf8.h"

namespace veldamo::ui::contract {

template <typename T>
concept Control = std::derived_from<T, TComponent> &&
                  requires(T* control, const char* name, std::string_view text) {
                    SetName(control, name);
                    SetBounds(control, 0, 0, 1, 1);
                    FromUtf8(text);
                  };

template <typename T>
concept Form = Control<T> && std::default_initializable<T> &&
               requires(T form, std::string_view text, TFont font) {
                 form.SetCaption(FromUtf8(text));
                 form.SetClientSize(1, 1);
                 form.SetPosition(TPosition::poScreenCenter);
                 form.SetFont(font);
                 form.Close();
               };

template <typename T, typename Parent>
concept Child = Control<T> && std::constructible_from<T, Parent*>;

template <typename T>
concept Panel = Child<T, TForm> && std::derived_from<T, BevelledPanel> &&
                requires(T panel, std::string_view text) { panel.SetCaption(FromUtf8(text)); };

template <typename T>
concept Image = Child<T, TPanel> && std::derived_from<T, PictureHolder> &&
                requires(T image, picture::Surface surface, picture::DirtyRect area) {
                  image.SetPicture(std::move(surface));
                  image.RepaintNow(area);
                  image.BeginUpdate();
                  image.EndUpdate();
                  image.SetCursorNumber(1);
                  { image.OnMouseDown } -> std::convertible_to<TMouseEvent>;
                };

template <typename T>
concept Button = Child<T, TForm> && std::derived_from<T, AcceleratedButton> &&
                 requires(T button, T* other, std::string_view text) {
  button.SetCaption(FromUtf8(text));
  { button.OnClick } -> std::convertible_to<TNotifyEvent>;
  SetTabOrder(other, other);
};

template <typename T>
concept Label = Child<T, TPanel> && requires(T label, std::string_view text, TFont font) {
  label.SetCaption(FromUtf8(text));
  label.SetFont(font);
  label.SetColor(TColor{});
};

template <typename Resources>
concept Resourced = requires(const Resources& resources) {
  { EmbeddedResources() } -> std::same_as<Resources>;
  { resources.cursor } -> std::convertible_to<CursorResource>;
  { LoadCursorResource(resources.cursor) } -> std::convertible_to<std::optional<TCursor>>;
  { StandardCursor(0) } -> std::convertible_to<TCursor>;
  { ProgramIcon(resources) } -> std::convertible_to<TIcon>;
  { PictureBytes(resources) } -> std::convertible_to<std::span<const std::uint8_t>>;
  accessibility::MarkStatusArea(static_cast<TPanel*>(nullptr));
};

template <typename Panel, typename Image, typename Button>
concept ScreenReaderTold = requires(Panel* area, Image* image, Button* button,
                                    const std::vector<std::int32_t>& cells,
                                    const std::string& words) {
  accessibility::OfferKeyboardPlay(image, button);
  accessibility::PartsChanged(image, cells);
  accessibility::Announce(area, words);
};

static_assert(Form<TForm>, "back end: TForm lacks part of the form contract (ui/backend.h)");
static_assert(Panel<TPanel>, "back end: TPanel lacks part of the panel contract (ui/backend.h)");
static_assert(Image<TImage>, "back end: TImage lacks part of the picture view contract (ui/backend.h)");
static_assert(Button<TButton>, "back end: TButton lacks part of the button contract (ui/backend.h)");
static_assert(Label<TLabel>, "back end: TLabel lacks part of the label contract (ui/backend.h)");
static_assert(ScreenReaderTold<TPanel, TImage, TButton>,
              "back end: ui/accessibility.h lacks OfferKeyboardPlay, PartsChanged or Announce "
              "(ui/backend.h)");
static_assert(Resourced<ResourceBytes>,
              "back end: the resources, cursors or icon lack part of their contract (ui/backend.h)");

}  // namespace veldamo::ui::contract
