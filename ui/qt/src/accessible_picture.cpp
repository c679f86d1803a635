#include "accessible_picture.h"

#include "picture/hit.h"
#include "puzzle/solve.h"
#include "ui/accessibility.h"
#include "ui/utf8.h"

namespace veldamo::ui {

namespace {
std::size_t Index(std::int32_t cell) { return static_cast<std::size_t>(cell - 1); }
}  // namespace

AccessiblePart::AccessiblePart(TImage* image, std::int32_t cell) : image_(image), cell_(cell) {
  told_shade = ShownShade();
}

QWindow* AccessiblePart::window() const {
  return image_ ? image_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessiblePart::parent() const {
  return image_ ? QAccessible::queryAccessibleInterface(image_.data()) : nullptr;
}

std::int32_t AccessiblePart::ShownShade() const {
  if (!image_) return -1;
  const CellInfo& info = CellTableEntry(cell_);
  return ShadeOfColor(image_->Canvas().Pixel(info.x, info.y)).value_or(-1);
}

QString AccessiblePart::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name: return FromUtf8(accessibility::kPartNames[Index(cell_)]);
    case QAccessible::Description: return accessibility::ShadeName(ShownShade());
    default: return {};
  }
}

QRect AccessiblePart::rect() const {
  if (!image_) return {};
  const CellInfo& info = CellTableEntry(cell_);
  const int half = accessibility::kPartBoxHalf;
  return {image_->mapToGlobal(QPoint(info.x - half, info.y - half)),
          QSize(2 * half + 1, 2 * half + 1)};
}

QAccessible::State AccessiblePart::state() const {
  QAccessible::State s;
  s.invisible = !image_ || !image_->isVisible();
  s.offscreen = s.invisible;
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
  return actionName == FromUtf8(accessibility::kPressName) ||
         actionName == QAccessibleActionInterface::pressAction();
}
}  // namespace

QStringList AccessiblePart::actionNames() const { return {FromUtf8(accessibility::kPressName)}; }

QString AccessiblePart::localizedActionName(const QString& actionName) const {
  if (IsPress(actionName)) return FromUtf8(accessibility::kPressName);
  return QAccessibleActionInterface::localizedActionName(actionName);
}

QString AccessiblePart::localizedActionDescription(const QString& actionName) const {
  if (IsPress(actionName)) return FromUtf8(accessibility::kPressDescription);
  return QAccessibleActionInterface::localizedActionDescription(actionName);
}

void AccessiblePart::doAction(const QString& actionName) {
  // Exactly a left press on the part's seed point.
  if (!IsPress(actionName) || !image_ || !image_->OnMouseDown) return;
  const CellInfo& info = CellTableEntry(cell_);
  image_->OnMouseDown(image_.data(), TMouseButton::mbLeft, Qt::NoModifier, info.x, info.y);
}

AccessiblePicture::AccessiblePicture(TImage* image)
    : QAccessibleWidget(image, QAccessible::Graphic) {
  for (std::int32_t cell = 1; cell <= kCellCount; ++cell) {
    parts_[Index(cell)] = new AccessiblePart(image, cell);
    ids_[Index(cell)] = QAccessible::registerAccessibleInterface(parts_[Index(cell)]);
  }
}

AccessiblePicture::~AccessiblePicture() {
  // The registry owns the parts.
  for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
}

QString AccessiblePicture::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) return FromUtf8(accessibility::kPictureName);
  return QAccessibleWidget::text(t);
}

QAccessibleInterface* AccessiblePicture::child(int index) const {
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
  const std::int32_t cell = picture::HitTest(image()->Canvas(), at.x(), at.y());
  return cell == 0 ? nullptr : parts_[Index(cell)];
}

void AccessiblePicture::TellShadeChanges() {
  for (AccessiblePart* part : parts_) {
    const std::int32_t shade = part->ShownShade();
    if (shade == part->told_shade) continue;
    part->told_shade = shade;
    QAccessibleEvent changed(part, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
  }
}

}  // namespace veldamo::ui
