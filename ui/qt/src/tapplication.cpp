// The application object's steps that go through Qt.
#include "ui/tapplication.h"

#include <QApplication>

namespace veldamo::ui {

void TApplication::SetTitle(const std::string& title) {
  title_ = title;
  QCoreApplication::setApplicationName(QString::fromStdString(title));
}

void TApplication::SetIcon(const TIcon& icon) {
  icon_ = icon;
  // A null icon is stored, but it leaves the window icon that was already set.
  if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

std::optional<int> TApplication::Run() {
  // Without a main form there is no window to show, so Run ends at once with 0.
  if (MainForm() == nullptr) return 0;
  MainForm()->show();
  return QApplication::exec();
}

void TApplication::Terminate() { QCoreApplication::quit(); }

}  // namespace veldamo::ui
