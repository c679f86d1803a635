// The application object's forms: it owns them, and the first one created
// is the main form. Shared by the back ends' TApplication.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "ui/tform.h"

namespace veldamo::ui {

class FormOwner {
 public:
  // Creates a form, stores it in `reference`, and makes the first one the
  // main form. The form stays hidden until the application runs.
  template <typename Form, typename... Args>
  Form* CreateForm(Form*& reference, Args&&... args) {
    auto form = std::make_unique<Form>(std::forward<Args>(args)...);
    reference = form.get();
    if (main_form_ == nullptr) main_form_ = form.get();
    forms_.push_back(std::move(form));
    return reference;
  }

  TForm* MainForm() const { return main_form_; }

 protected:
  FormOwner() = default;
  ~FormOwner() = default;
  void DestroyForms() {
    forms_.clear();
    main_form_ = nullptr;
  }

 private:
  std::vector<std::unique_ptr<TForm>> forms_;
  TForm* main_form_ = nullptr;
};

}  // namespace veldamo::ui
