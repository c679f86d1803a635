#include "ui/tapplication.h"

namespace veldamo::ui {

namespace {
TApplication* g_application = nullptr;
}

TApplication::TApplication() {
  if (g_application == nullptr) g_application = this;
}

TApplication::~TApplication() {
  // The forms go before the screen object and its cursors.
  DestroyForms();
  if (g_application == this) g_application = nullptr;
}

TApplication* Application() { return g_application; }

}  // namespace veldamo::ui
