#include "screen_reader.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFileInfo>
#include <QObject>
#include <QVariantMap>

#include "ui/timage.h"

namespace veldamo::ui {

namespace {

const QString kService = QStringLiteral("org.a11y.Bus");
const QString kPath = QStringLiteral("/org/a11y/bus");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kStatus = QStringLiteral("org.a11y.Status");
const QString kScreenReader = QStringLiteral("ScreenReaderEnabled");

// Whether the session has a bus of its own to ask: named in the
// environment, or the user's bus in the runtime folder. Without one a
// screen reader has nowhere to listen, and no bus is launched just to ask.
bool SessionBusNamed() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return !runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists();
}

}  // namespace

class ScreenReaderWatch : public QObject {
  Q_OBJECT
 public:
  explicit ScreenReaderWatch(TImage* image) : QObject(image), image_(image) {
    if (!SessionBusNamed()) {
      Known();
      return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
      Known();
      return;
    }
    bus.connect(kService, kPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                SLOT(Changed(QString, QVariantMap, QStringList)));
    QDBusMessage get = QDBusMessage::createMethodCall(kService, kPath, kProperties,
                                                      QStringLiteral("Get"));
    get << kStatus << kScreenReader;
    // An error (no accessibility bus) leaves keyboard play off.
    bus.callWithCallback(get, this, SLOT(Answered(QDBusVariant)), SLOT(Failed()));
  }

 private slots:
  void Answered(const QDBusVariant& value) {
    image_->SetKeyboardPlay(value.variant().toBool());
    Known();
  }
  void Failed() { Known(); }

  void Changed(const QString& interface, const QVariantMap& changed,
               const QStringList& /*invalidated*/) {
    if (interface != kStatus) return;
    const auto found = changed.find(kScreenReader);
    if (found != changed.end()) image_->SetKeyboardPlay(found->toBool());
  }

 private:
  // Marks the view once the first answer is in, for those who must wait
  // for it.
  void Known() { image_->setProperty(kScreenReaderKnown, true); }

  TImage* image_;
};

void WatchScreenReader(TImage* image) { new ScreenReaderWatch(image); }

}  // namespace veldamo::ui

#include "screen_reader.moc"
