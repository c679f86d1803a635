// Contract (ui/backend.h), ui/tform.h: TForm.
// A top-level window with a fixed client area: a single frame that cannot
// be resized, title-bar buttons for the system menu, minimise and close, and
// optionally centred on the screen the first time it is shown.
#pragma once

#include <QMargins>
#include <QString>
#include <QWidget>

#include "ui/accelerator.h"
#include "ui/tcomponent.h"

namespace veldamo::ui {

class TForm : public QWidget, public TComponent {
  Q_OBJECT
 public:
  TForm();

  void SetCaption(const QString& caption) { setWindowTitle(caption); }
  QString Caption() const { return windowTitle(); }

  // The client area's size; the user cannot change it.
  void SetClientSize(int width, int height);
  void SetPosition(TPosition position) { position_ = position; }

  // The font the controls take, and its colour.
  void SetFont(const TFont& font);

  // Closes the window; closing the application's main form ends the program.
  void Close() { close(); }

  // A key press as the accelerators read it: clicks the button the chord
  // asks for by the shared rule, at once; false if none.
  bool Key(const KeyChord& chord);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The frame the window will get, in device pixels, known before mapping.
  QMargins FrameBeforeMapping() const;
  // Places the window so that its outer size, the client grown by `frame`
  // (device pixels), is centred on its screen.
  void CentreOnScreen(const QMargins& frame);

  TPosition position_ = TPosition::poDesigned;
  bool placed_ = false;
};

}  // namespace veldamo::ui
