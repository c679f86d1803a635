// The picture as a screen reader reads it: the panda, with one child per
// part in cell order. A part's name is the part with the shade the picture
// shows at its seed point (「左耳 黒」); its one action presses it. While the
// picture has the keyboard focus, its current part is the focused one.
#pragma once

#include <QAccessibleWidget>
#include <array>
#include <cstdint>
#include <vector>

#include "accessible_leaf.h"
#include "puzzle/board.h"
#include "ui/timage.h"

namespace veldamo::ui {

class AccessiblePart : public AccessibleLeaf, public QAccessibleActionInterface {
 public:
  AccessiblePart(TImage* image, std::int32_t cell);

  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Button; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType t) override;

  QStringList actionNames() const override;
  QString localizedActionName(const QString& actionName) const override;
  QString localizedActionDescription(const QString& actionName) const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& /*actionName*/) const override { return {}; }

 private:
  TImage* image() const { return static_cast<TImage*>(Owner()); }

  std::int32_t cell_;
};

class AccessiblePicture : public QAccessibleWidget {
 public:
  explicit AccessiblePicture(TImage* image);
  ~AccessiblePicture() override;
  AccessiblePicture(const AccessiblePicture&) = delete;
  AccessiblePicture& operator=(const AccessiblePicture&) = delete;

  QString text(QAccessible::Text t) const override;
  int childCount() const override { return kCellCount; }
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

  // Sends a name change for each of the given parts.
  void TellShadeChanges(const std::vector<std::int32_t>& cells);
  // Sends a focus event for the part.
  void TellFocus(std::int32_t cell);

 private:
  TImage* image() const { return static_cast<TImage*>(widget()); }

  std::array<AccessiblePart*, kCellCount> parts_{};
  std::array<QAccessible::Id, kCellCount> ids_{};
};

}  // namespace veldamo::ui
