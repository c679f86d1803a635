// The application object: the program's title and icon, its forms (the
// first one created is the main form), the screen object, and the message
// loop.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/tform.h"
#include "ui/tscreen.h"

namespace veldamo::ui {

class TApplication {
 public:
  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // The name under which the running program is shown outside its window.
  void SetTitle(const std::string& title) { title_ = title; }
  const std::string& Title() const { return title_; }

  // The program icon, from the program's icon resource `name`; the forms
  // made afterwards show it.
  void SetIconResource(const char* name);
  IconHandle Icon() const { return icon_; }

  // Creates a form, stores it in `reference`, and makes the first one the
  // main form. The form stays hidden until Run.
  template <typename Form, typename... Args>
  Form* CreateForm(Form*& reference, Args&&... args) {
    auto form = std::make_unique<Form>(std::forward<Args>(args)...);
    reference = form.get();
    if (main_form_ == nullptr) main_form_ = form.get();
    forms_.push_back(std::move(form));
    return reference;
  }

  TForm* MainForm() const { return main_form_; }
  TScreen& Screen() { return screen_; }

  // Shows the main form and handles messages until Terminate; returns the
  // program's exit code, 0.
  int Run();
  // Posts the quit message.
  void Terminate();

 private:
  TScreen screen_;
  std::string title_;
  IconHandle icon_ = nullptr;
  std::vector<std::unique_ptr<TForm>> forms_;
  TForm* main_form_ = nullptr;
};

// The live application object, or nullptr when there is none.
TApplication* Application();

}  // namespace veldamo::ui
