// The status panel as a screen reader reads it: a status bar holding the
// status label and, after it, a notification that carries the words of the
// latest announcement. Showing the notification is what makes a screen
// reader speak it while the focus stays where it is.
#pragma once

#include <QAccessibleWidget>
#include <QString>

#include "accessible_leaf.h"

namespace veldamo::ui {

class AccessibleNotice : public AccessibleLeaf {
 public:
  explicit AccessibleNotice(QWidget* status_area) : AccessibleLeaf(status_area) {}

  QString text(QAccessible::Text t) const override;
  // No area of its own: the words are not a line of the screen.
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

  QString words;
};

class AccessibleStatusArea : public QAccessibleWidget {
 public:
  explicit AccessibleStatusArea(QWidget* panel);
  ~AccessibleStatusArea() override;
  AccessibleStatusArea(const AccessibleStatusArea&) = delete;
  AccessibleStatusArea& operator=(const AccessibleStatusArea&) = delete;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

  // Puts the words in the notification and shows it.
  void Speak(const QString& words);

 private:
  AccessibleNotice* notice_;
  QAccessible::Id notice_id_;
};

}  // namespace veldamo::ui
