/*
 * Exposes each part of the picture to a screen reader as its own button, a child of the picture's
 * accessible widget. The picture makes and registers one AccessiblePart per cell when it is built,
 * and each part reads its name, box, focus and press through the TImage it was given. The game
 * calls TellShadeChanges and TellFocus to send name-change and focus events for parts as they
 * change.
 */
#include "accessible_picture.h"

#include "puzzle/board.h"
#include "ui/announce.h"
#include "ui/part_keys.h"
#include "ui/utf8.h"

namespace veldamo::ui {

namespace {
// Cells are numbered from 1 and the arrays from 0, so cell 1 is slot 0.
std::size_t Index(std::int32_t cell) { return static_cast<std::size_t>(cell - 1); }
}  // namespace

AccessiblePart::AccessiblePart(TImage* image, std::int32_t cell)
    : AccessibleLeaf(image), cell_(cell) {}

QString AccessiblePart::text(QAccessible::Text t) const {
  switch (t) {
    // The name is asked of the image on every call, so it always follows the shade the picture
    // shows now.
    case QAccessible::Name: return image() != nullptr ? FromUtf8(image()->PartName(cell_)) : QString();
    default: return {};
  }
}

QRect AccessiblePart::rect() const {
  if (!image()) return {};
  // PartBox is in the image's own pixels, so only its top-left corner is mapped to the screen and
  // its size is kept: a 30×40 box at (10, 20) becomes a 30×40 rectangle at the global point of
  // (10, 20).
  const PixelRect box = PartBox(cell_);
  return {image()->mapToGlobal(QPoint(box.left, box.top)), QSize(box.Width(), box.Height())};
}

QAccessible::State AccessiblePart::state() const {
  QAccessible::State s;
  s.invisible = !image() || !image()->isVisible();
  s.offscreen = s.invisible;
  // A part is focusable only while keyboard play is on, and it is focused only when the image
  // holds the focus and its current part is this cell.
  if (image() && image()->KeyboardPlay()) {
    s.focusable = true;
    s.focused = image()->hasFocus() && image()->CurrentPart() == cell_;
  }
  return s;
}

void* AccessiblePart::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

namespace {
// The one action goes by its Japanese name: Qt's bus bridge passes action
// names to a screen reader but not their localised names. Tools that press
// by the standard name get the same action.
bool IsPress(const QString& actionName) {
  return actionName == FromUtf8(texts::Tr(announce::kPressName)) ||
         actionName == QAccessibleActionInterface::pressAction();
}
}  // namespace

QStringList AccessiblePart::actionNames() const {
  return {FromUtf8(texts::Tr(announce::kPressName))};
}

QString AccessiblePart::localizedActionName(const QString& actionName) const {
  if (IsPress(actionName)) return FromUtf8(texts::Tr(announce::kPressName));
  return QAccessibleActionInterface::localizedActionName(actionName);
}

QString AccessiblePart::localizedActionDescription(const QString& actionName) const {
  if (IsPress(actionName)) return FromUtf8(texts::Tr(announce::kPressDescription));
  return QAccessibleActionInterface::localizedActionDescription(actionName);
}

void AccessiblePart::doAction(const QString& actionName) {
  if (IsPress(actionName) && image() != nullptr) image()->PressPart(cell_);
}

AccessiblePicture::AccessiblePicture(TImage* image)
    : QAccessibleWidget(image, QAccessible::Graphic) {
  for (std::int32_t cell = 1; cell <= kCellCount; ++cell) {
    // The registry gives each part an id, and the ids are kept so the destructor can delete the
    // parts through it.
    parts_[Index(cell)] = new AccessiblePart(image, cell);
    ids_[Index(cell)] = QAccessible::registerAccessibleInterface(parts_[Index(cell)]);
  }
}

AccessiblePicture::~AccessiblePicture() {
  // The registry owns the parts.
  for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
}

QString AccessiblePicture::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) return FromUtf8(texts::Tr(announce::kPictureName));
  return QAccessibleWidget::text(t);
}

QAccessibleInterface* AccessiblePicture::child(int index) const {
  // Child index i is cell i + 1, and an index outside the range gives null.
  if (index < 0 || index >= kCellCount) return nullptr;
  return parts_[static_cast<std::size_t>(index)];
}

int AccessiblePicture::indexOfChild(const QAccessibleInterface* child) const {
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    if (parts_[i] == child) return static_cast<int>(i);
  }
  return -1;
}

QAccessibleInterface* AccessiblePicture::childAt(int x, int y) const {
  // The same hit test as a mouse press.
  const QPoint at = image()->mapFromGlobal(QPoint(x, y));
  const std::int32_t cell = image()->PartAt(at.x(), at.y());
  // PartAt gives 0 where the point hits no part, and then there is no child.
  return cell == 0 ? nullptr : parts_[Index(cell)];
}

void AccessiblePicture::TellShadeChanges(const std::vector<std::int32_t>& cells) {
  for (const std::int32_t cell : cells) {
    // Cells outside 1 to kCellCount are skipped, and a cell listed twice sends two events.
    if (cell < 1 || cell > kCellCount) continue;
    QAccessibleEvent changed(parts_[Index(cell)], QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  }
}

void AccessiblePicture::TellFocus(std::int32_t cell) {
  if (cell < 1 || cell > kCellCount) return;
  QAccessibleEvent focus(parts_[Index(cell)], QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

}  // namespace veldamo::ui
