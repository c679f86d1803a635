/*
 * Connects the Qt components to Qt's accessibility layer. A factory gives Qt one interface per
 * component class, and the exported calls look that interface up again to send name, text, shade
 * and focus events. A panel marked as the status area gets a StatusAnnouncer child that owns an
 * AnnouncementHold. Announce queues words in that hold, and the announcer opens the hold only
 * while a screen reader is active and the window is the active one, then speaks through the
 * panel's status-area interface.
 */
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QVariant>

#include "accessibility_bridge.h"
#include "after_first_frame.h"
#include "accessible_label.h"
#include "accessible_picture.h"
#include "accessible_status.h"
#include "screen_reader.h"
#include "ui/announcement_hold.h"
#include "ui/tform.h"
#include "ui/timage.h"
#include "ui/tlabel.h"
#include "ui/tpanel.h"
#include "ui/utf8.h"

namespace veldamo::ui::accessibility {

namespace {

// Dynamic property set by MarkStatusArea; a panel without it gets no interface from this factory.
constexpr char kStatusAreaProperty[] = "veldamoStatusArea";

// Qt asks each factory in turn for every object's class and base classes;
// the component classes are told apart by their type.
QAccessibleInterface* Factory(const QString& /*class_name*/, QObject* object) {
  // Each dynamic_cast matches one component class; any other object, and an unmarked panel, falls
  // through to nullptr, which leaves Qt to pick its own interface.
  if (auto* label = dynamic_cast<TLabel*>(object)) return new AccessibleLabel(label);
  if (auto* image = dynamic_cast<TImage*>(object)) return new AccessiblePicture(image);
  if (auto* form = dynamic_cast<TForm*>(object)) {
    return new QAccessibleWidget(form, QAccessible::Window);
  }
  if (auto* panel = dynamic_cast<TPanel*>(object)) {
    if (panel->property(kStatusAreaProperty).toBool()) return new AccessibleStatusArea(panel);
  }
  return nullptr;
}

// Null when Qt built some other kind of interface for the image.
AccessiblePicture* PictureOf(TImage* image) {
  return dynamic_cast<AccessiblePicture*>(QAccessible::queryAccessibleInterface(image));
}

// Does nothing when the widget has no status-area interface, for instance a panel never marked.
void Speak(QWidget* status_area, const QString& words) {
  if (auto* area =
          dynamic_cast<AccessibleStatusArea*>(QAccessible::queryAccessibleInterface(status_area))) {
    area->Speak(words);
  }
}

// The status area's announcements, held until the window is active and a
// screen reader listens; then spoken after the window's activation and the
// focus it brings, so that they follow the window's title and the focused
// button.
class StatusAnnouncer : public QObject, public QAccessible::ActivationObserver {
 public:
  // Parented to the status area so it is destroyed with it and AnnouncerOf can find it among the
  // children; window activation comes through the event filter, and a screen reader starting or
  // stopping comes through the activation observer.
  explicit StatusAnnouncer(QWidget* status_area)
      : QObject(status_area),
        area_(status_area),
        hold_([status_area](const std::string& words) { Speak(status_area, FromUtf8(words)); }) {
    area_->window()->installEventFilter(this);
    QAccessible::installActivationObserver(this);
  }
  // Unregisters so that Qt never calls back into a destroyed announcer.
  ~StatusAnnouncer() override { QAccessible::removeActivationObserver(this); }
  StatusAnnouncer(const StatusAnnouncer&) = delete;
  StatusAnnouncer& operator=(const StatusAnnouncer&) = delete;

  AnnouncementHold& Hold() { return hold_; }

  void accessibilityActiveChanged(bool /*active*/) override { Follow(); }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    // Returns false so the window still handles its own activation events.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) Follow();
    return false;
  }

 private:
  bool Listening() const { return QAccessible::isActive() && area_->window()->isActiveWindow(); }
  // Closing the hold happens at once, so nothing is spoken while no one listens. Opening it is
  // queued behind the pending events, so the activation's title and focus reports go out first.
  // Listening is checked again when the queued call runs, in case the state changed in between.
  void Follow() {
    if (!Listening()) {
      hold_.SetReady(false);
      return;
    }
    QMetaObject::invokeMethod(
        this, [this] { hold_.SetReady(Listening()); }, Qt::QueuedConnection);
  }

  QWidget* area_;
  AnnouncementHold hold_;
};

// A linear search; MarkStatusArea checks before creating, so a panel has at most one announcer.
StatusAnnouncer* AnnouncerOf(QWidget* status_area) {
  for (QObject* child : status_area->children()) {
    if (auto* announcer = dynamic_cast<StatusAnnouncer*>(child)) return announcer;
  }
  return nullptr;
}

}  // namespace

void Install() {
  // The static flag makes repeated calls harmless, so the factory is installed only once.
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(Factory);
}

void MarkStatusArea(QWidget* panel) {
  panel->setProperty(kStatusAreaProperty, true);
  // Marking the same panel twice keeps its single announcer.
  if (AnnouncerOf(panel) == nullptr) new StatusAnnouncer(panel);
}

void CaptionChanged(QWidget* label, const QString& before, const QString& after) {
  // Sends nothing while no screen reader listens or when the caption did not change; otherwise the
  // name changes, because the name is the caption, and the whole text is replaced from offset 0.
  if (!QAccessible::isActive() || before == after) return;
  QAccessibleEvent name(label, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&name);
  QAccessibleTextUpdateEvent text(label, 0, before, after);
  QAccessible::updateAccessibility(&text);
}

void PartsChanged(TImage* image, const std::vector<std::int32_t>& cells) {
  // An empty list sends nothing.
  if (!QAccessible::isActive() || cells.empty()) return;
  if (AccessiblePicture* picture = PictureOf(image)) picture->TellShadeChanges(cells);
}

void Announce(QWidget* status_area, const std::string& words) {
  // Words for a panel that was never marked are dropped.
  if (StatusAnnouncer* announcer = AnnouncerOf(status_area)) announcer->Hold().Announce(words);
}

void OfferKeyboardPlay(TImage* image, QWidget* after) {
  image->SetTabAfter(after);
  // Asking the session bus takes round trips the first frame need not wait for.
  AfterFirstFrame(image, [image] { WatchScreenReader(image); });
}

// Sends nothing while no screen reader listens or when the image has no picture interface.
void PartFocused(TImage* image, std::int32_t cell) {
  if (!QAccessible::isActive()) return;
  if (AccessiblePicture* picture = PictureOf(image)) picture->TellFocus(cell);
}

}  // namespace veldamo::ui::accessibility
