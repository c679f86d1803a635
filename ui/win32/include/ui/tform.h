// Contract (ui/backend.h), ui/tform.h: TForm.
// A top-level window with a fixed client area: a single frame that cannot
// be resized, title-bar buttons for the system menu, minimise and close, and
// optionally centred on the screen the first time it is shown.
#pragma once

#include <string>

#include "ui/tcomponent.h"

namespace veldamo::ui {

class TForm : public TControl {
 public:
  TForm();
  ~TForm() override;

  void SetCaption(const std::string& caption);
  const std::string& Caption() const { return caption_; }

  // The client area's size; the user cannot change it.
  void SetClientSize(int width, int height);
  void SetPosition(TPosition position) { position_ = position; }

  // The font the controls made afterwards take, and its colour.
  void SetFont(const TFont& font) { SetFontData(font); }

  // Shows the window, centred on the screen the first time if asked.
  void Show();
  // Closes the window; closing the application's main form ends the program.
  void Close();

  // A character message from the loop (WM_CHAR, or WM_SYSCHAR with Alt):
  // clicks the button whose accelerator it is by the shared rule, as the
  // dialog manager does. False when it is no accelerator here.
  bool AcceleratorMessage(unsigned message, std::uintptr_t wparam);

  std::optional<std::intptr_t> Message(unsigned message, std::uintptr_t wparam,
                                       std::intptr_t lparam) override;

 private:
  void CentreOnScreen();

  std::string caption_;
  TPosition position_ = TPosition::poDesigned;
  bool placed_ = false;
  WindowHandle focus_ = nullptr;  // the control that had the focus last
};

}  // namespace veldamo::ui
