/*
 * Shows the status panel to a screen reader with one child added after its own widget children, a
 * notification. Speak changes the notification's words and sends a show event for it.
 */
#include "accessible_status.h"

namespace veldamo::ui {

QString AccessibleNotice::text(QAccessible::Text t) const {
  return t == QAccessible::Name ? words : QString();
}

AccessibleStatusArea::AccessibleStatusArea(QWidget* panel)
    : QAccessibleWidget(panel, QAccessible::StatusBar),
      notice_(new AccessibleNotice(panel)),
      notice_id_(QAccessible::registerAccessibleInterface(notice_)) {}

AccessibleStatusArea::~AccessibleStatusArea() {
  // The registry owns the notification.
  QAccessible::deleteAccessibleInterface(notice_id_);
}

int AccessibleStatusArea::childCount() const { return QAccessibleWidget::childCount() + 1; }

QAccessibleInterface* AccessibleStatusArea::child(int index) const {
  const int widgets = QAccessibleWidget::childCount();
  // The notice takes the index just past the widget children: with one label child, the notice is
  // index 1.
  if (index == widgets) return notice_;
  return QAccessibleWidget::child(index);
}

int AccessibleStatusArea::indexOfChild(const QAccessibleInterface* child) const {
  if (child == notice_) return QAccessibleWidget::childCount();
  return QAccessibleWidget::indexOfChild(child);
}

void AccessibleStatusArea::Speak(const QString& words) {
  // The words are set before the event, so a reader that asks for the name gets the new ones.
  notice_->words = words;
  QAccessibleEvent shown(notice_, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace veldamo::ui
