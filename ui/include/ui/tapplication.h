// The application object: the program's title and icon, its forms (the
// first one created is the main form), the screen object, and the message
// loop. On Qt it needs a live QApplication and lives inside its lifetime.
#pragma once

#include <optional>
#include <string>

#include "ui/cursors.h"
#include "ui/form_owner.h"
#include "ui/tscreen.h"

namespace veldamo::ui {

class TApplication : public FormOwner {
 public:
  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // The name under which the running program is shown outside its window.
  void SetTitle(const std::string& title);
  const std::string& Title() const { return title_; }

  // The program icon for the forms; a null icon keeps the system's default.
  void SetIcon(const TIcon& icon);
  const TIcon& Icon() const { return icon_; }

  TScreen& Screen() { return screen_; }

  // Shows the main form and hands control to the back end. A desktop back
  // end handles events until Terminate and returns the program's exit code,
  // 0. A back end whose event loop belongs to the platform (a browser page)
  // returns nullopt at once and leaves the application to its callbacks.
  std::optional<int> Run();
  void Terminate();

  // A back end calls this as a form closes: closing the main form ends the
  // program.
  void FormClosed(const TForm* form) {
    if (form != nullptr && form == MainForm()) Terminate();
  }

 private:
  TScreen screen_;
  std::string title_;
  TIcon icon_{};
};

// The live application object, or nullptr when there is none.
TApplication* Application();

}  // namespace veldamo::ui
