#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace veldamo::ui {

void RegisterFontSubstitutes() {
  const QString face = QString::fromUtf8(kGothicFace);
  if (!QFont::substitutes(face).contains(QLatin1String(kGothicStandIn))) {
    QFont::insertSubstitution(face, QString::fromLatin1(kGothicStandIn));
  }
}

QFont LayoutFont(const QString& face, int pixel_height, bool italic) {
  RegisterFontSubstitutes();
  // Without the gothic itself, its stand-in is asked for by name straight
  // away: the same font, without Qt first looking for the missing face and
  // sorting every installed font for its fallbacks.
  const bool stand_in = face == QString::fromUtf8(kGothicFace) && !QFontDatabase::hasFamily(face);
  QFont font(stand_in ? QString::fromLatin1(kGothicStandIn) : face);
  font.setPixelSize(pixel_height);
  font.setItalic(italic);
  font.setStyleHint(QFont::TypeWriter);
  // Whole-pixel advances, as the layout's metrics assume.
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

}  // namespace veldamo::ui
