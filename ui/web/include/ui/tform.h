// Contract (ui/backend.h), ui/tform.h: TForm.
// The form: a fixed area of the page at the layout's size; its caption is
// the page's title.
#pragma once

#include <string>

#include "ui/tcomponent.h"

namespace veldamo::ui {

class TForm : public TControl {
 public:
  TForm();

  void SetCaption(const std::string& caption);
  void SetClientSize(int width, int height) { SetGeometry(Left(), Top(), width, height); }
  // The page centres the form itself.
  void SetPosition(TPosition /*position*/) {}
  void SetFont(const TFont& font);
  // Ends the game in the page; closing the main form ends the program.
  void Close();
  bool Closed() const { return closed_; }

 private:
  bool closed_ = false;
};

}  // namespace veldamo::ui
