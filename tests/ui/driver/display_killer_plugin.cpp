// A Qt generic plugin that kills the display server under a running program
// at a chosen moment, for the tests of what the program does when its
// display goes away (QT_QPA_GENERIC_PLUGINS=veldamokill:<moment>, the
// server's process id in VELDAMO_TEST_DISPLAY_PID):
//   layout    as the first control is put into the window being built
//   surface   as the window system's window of the form is made
//   shown     as the form is first exposed on the screen
//   idle      half a second after that, the game waiting for the player
//   scramble  during the scramble of an advanced game, at its third repaint
// The program goes on after the kill as it would with a server that died by
// itself: only what it does then is tested.
#include <QApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QPlatformSurfaceEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <signal.h>
#include <sys/types.h>

namespace {

class DisplayKiller : public QObject {
 public:
  explicit DisplayKiller(QString moment)
      : moment_(std::move(moment)), pid_(qEnvironmentVariableIntValue("VELDAMO_TEST_DISPLAY_PID")) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (killed_) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::ChildAdded:
        if (moment_ == QLatin1String("layout") && widget != nullptr && widget->isWindow()) Kill();
        break;
      case QEvent::PlatformSurface:
        if (moment_ == QLatin1String("surface") &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceCreated) {
          Kill();
        }
        break;
      case QEvent::Expose:
        if (auto* window = qobject_cast<QWindow*>(watched); window != nullptr && window->isExposed()) {
          Shown(window);
        }
        break;
      case QEvent::Paint:
        if (scrambling_ && widget != nullptr && widget->objectName() == QLatin1String("Image1") &&
            ++paints_ == 3) {
          Kill();
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void Shown(QWindow* window) {
    if (shown_) return;
    shown_ = true;
    if (moment_ == QLatin1String("shown")) {
      Kill();
    } else if (moment_ == QLatin1String("idle")) {
      QTimer::singleShot(500, this, [this] { Kill(); });
    } else if (moment_ == QLatin1String("scramble")) {
      QTimer::singleShot(100, this, [this, window] {
        scrambling_ = true;
        QTest::keyClick(window, Qt::Key_B, Qt::AltModifier);
      });
    }
  }

  void Kill() {
    killed_ = true;
    if (pid_ > 0) ::kill(static_cast<pid_t>(pid_), SIGKILL);
  }

  QString moment_;
  int pid_;
  bool killed_ = false;
  bool shown_ = false;
  bool scrambling_ = false;
  int paints_ = 0;
};

}  // namespace

class DisplayKillerPlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "display_killer.json")

 public:
  QObject* create(const QString& key, const QString& moment) override {
    if (key.compare(QLatin1String("veldamokill"), Qt::CaseInsensitive) != 0) return nullptr;
    return new DisplayKiller(moment);
  }
};

#include "display_killer_plugin.moc"
