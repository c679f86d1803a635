// An accessible object with no widget of its own and no children, inside a
// widget that is its parent to a screen reader: a part of the picture, the
// status bar's notification. It lives as long as that widget does.
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace veldamo::ui {

class AccessibleLeaf : public QAccessibleInterface {
 public:
  explicit AccessibleLeaf(QWidget* owner) : owner_(owner) {}

  bool isValid() const override { return !owner_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return owner_ ? owner_->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return owner_ ? QAccessible::queryAccessibleInterface(owner_.data()) : nullptr;
  }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
  void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}

 protected:
  QWidget* Owner() const { return owner_.data(); }

 private:
  QPointer<QWidget> owner_;
};

}  // namespace veldamo::ui
