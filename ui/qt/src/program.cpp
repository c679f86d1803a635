/*
 * Sets the application up before its main form exists: icon, title and desktop entry first, then
 * the built-in picture, which must decode before accessibility is installed and the form is made.
 */
#include "ui/program.h"

#include <QGuiApplication>

#include <utility>

#include "picture/bmp.h"
#include "ui/accessibility.h"
#include "ui/form1.h"

namespace veldamo::ui {

bool StartVeldamo(TApplication& app, const ResourceBytes& resources, std::ostream& errors) {
  app.SetIcon(IconFromBytes(resources.icon));
  app.SetTitle(kApplicationTitle);
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
  picture::Decoded<picture::Surface> loaded = picture::LoadBmp(AsBytes(resources.picture));
  // A picture that fails to decode ends the start with false, and no form is created.
  if (!loaded) {
    errors << "VELDAMO: the built-in picture cannot be loaded: " << loaded.error << '\n';
    return false;
  }
  accessibility::Install();
  app.CreateForm(Form1, std::move(*loaded.value), resources.cursor);
  return true;
}

}  // namespace veldamo::ui
