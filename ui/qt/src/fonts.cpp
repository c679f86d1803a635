#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include "puzzle/translate.h"

namespace veldamo::ui {

namespace {

// The faces that draw the gothic face in the chosen language: a script's
// own monospaced gothic first (from fonts-noto-cjk, with the same half-width
// Latin and full-width ideographs as IPAGothic), then IPAGothic.
QStringList GothicStandIns() {
  QStringList faces;
  const std::string& language = texts::CurrentLanguage();
  if (language == "zh_CN") faces << QStringLiteral("Noto Sans Mono CJK SC");
  if (language == "ko") faces << QStringLiteral("Noto Sans Mono CJK KR");
  faces << QString::fromLatin1(kGothicStandIn);
  return faces;
}

}  // namespace

void RegisterFontSubstitutes() {
  const QString face = QString::fromUtf8(kGothicFace);
  const QStringList wanted = GothicStandIns();
  if (QFont::substitutes(face) != wanted) {
    QFont::removeSubstitutions(face);
    QFont::insertSubstitutions(face, wanted);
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
