// The application object: the program's title and icon, its forms (the
// first one created is the main form), the screen object, and the run loop.
// Needs a live QApplication; lives inside its lifetime.
#pragma once

#include <QIcon>
#include <QString>


#include "ui/form_owner.h"
#include "ui/tform.h"
#include "ui/tscreen.h"

namespace veldamo::ui {

class TApplication : public FormOwner {
 public:
  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // The name under which the running program is shown outside its window.
  void SetTitle(const QString& title);
  QString Title() const;

  // The program icon; a null icon keeps the desktop's default.
  void SetIcon(const QIcon& icon);

  TScreen& Screen() { return screen_; }

  // Shows the main form and handles events until Terminate; returns the
  // program's exit code.
  int Run();
  void Terminate();

 private:
  TScreen screen_;
};

// The live application object, or nullptr when there is none.
TApplication* Application();

}  // namespace veldamo::ui
