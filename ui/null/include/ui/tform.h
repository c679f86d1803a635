// Contract (ui/backend.h), ui/tform.h: TForm.
// A form with no window: its caption, client size, position and font, and
// whether it is shown or closed. Keys reach it through KeyPress.
#pragma once

#include <string>

#include "ui/accelerator.h"
#include "ui/tcomponent.h"

namespace veldamo::ui {

class TButton;

class TForm : public TControl {
 public:
  TForm();

  void SetCaption(const std::string& caption) { caption_ = caption; }
  const std::string& Caption() const { return caption_; }
  void SetClientSize(int width, int height) { SetGeometry(Bounds().left, Bounds().top, width, height); }
  void SetPosition(TPosition position) { position_ = position; }
  TPosition Position() const { return position_; }
  void SetFont(const TFont& font) { SetFontData(font); }

  void Show() { shown_ = true; }
  bool Shown() const { return shown_; }
  // Closes the form; closing the application's main form ends the program.
  void Close();
  bool Closed() const { return closed_; }

  // The button with the keyboard focus, or none.
  void SetFocus(TButton* button) { focus_ = button; }
  // A key typing `character` with the keys of `shift` held: clicks the
  // button whose accelerator it is by the shared rule. False if none.
  bool KeyPress(char32_t character, TShiftState shift);

 private:
  std::string caption_;
  TPosition position_ = TPosition::poDesigned;
  bool shown_ = false;
  bool closed_ = false;
  TButton* focus_ = nullptr;
};

}  // namespace veldamo::ui
