#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>

#include "accessible_label.h"
#include "accessible_picture.h"
#include "ui/tform.h"
#include "ui/timage.h"
#include "ui/tlabel.h"
#include "ui/tpanel.h"
#include "ui/utf8.h"

namespace veldamo::ui::accessibility {

namespace {

constexpr char kStatusAreaProperty[] = "veldamoStatusArea";

// Qt asks each factory in turn for every object's class and base classes;
// the component classes are told apart by their type.
QAccessibleInterface* Factory(const QString& /*class_name*/, QObject* object) {
  if (auto* label = dynamic_cast<TLabel*>(object)) return new AccessibleLabel(label);
  if (auto* image = dynamic_cast<TImage*>(object)) return new AccessiblePicture(image);
  if (auto* form = dynamic_cast<TForm*>(object)) {
    return new QAccessibleWidget(form, QAccessible::Window);
  }
  if (auto* panel = dynamic_cast<TPanel*>(object)) {
    if (panel->property(kStatusAreaProperty).toBool()) {
      return new QAccessibleWidget(panel, QAccessible::StatusBar);
    }
  }
  return nullptr;
}

}  // namespace

QString ShadeName(std::int32_t shade) {
  if (shade < 0 || shade >= static_cast<std::int32_t>(kShadeNames.size())) return {};
  return FromUtf8(kShadeNames[static_cast<std::size_t>(shade)]);
}

void Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(Factory);
}

void MarkStatusArea(QWidget* panel) { panel->setProperty(kStatusAreaProperty, true); }

void CaptionChanged(QWidget* label, const QString& before, const QString& after) {
  if (!QAccessible::isActive() || before == after) return;
  QAccessibleEvent name(label, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&name);
  QAccessibleTextUpdateEvent text(label, 0, before, after);
  QAccessible::updateAccessibility(&text);
}

void PictureRepainted(QWidget* image) {
  if (!QAccessible::isActive()) return;
  if (auto* picture =
          dynamic_cast<AccessiblePicture*>(QAccessible::queryAccessibleInterface(image))) {
    picture->TellShadeChanges();
  }
}

}  // namespace veldamo::ui::accessibility
