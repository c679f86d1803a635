// Contract (ui/backend.h), ui/tcomponent.h: SetName, SetBounds and SetTabOrder for any control.
// The component layer on Qt: the system colours the layout refers to, and
// what the shared window code does to any control.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <cstdint>

#include "puzzle/tcolor.h"
#include "ui/component.h"
#include "ui/tfont.h"

namespace veldamo::ui {

// The desktop's button face, and the light and dark edges of a 3-D bevel.
QColor BtnFaceColor();
QColor BtnHighlightColor();
QColor BtnShadowColor();

// A TColor (0x00BBGGRR, or clBtnFace) as a QColor.
inline QColor ToQColor(TColor c) {
  if (c == clBtnFace) return BtnFaceColor();
  return QColor(static_cast<int>(c & 0xFFU), static_cast<int>((c >> 8U) & 0xFFU),
                static_cast<int>((c >> 16U) & 0xFFU));
}

// What the shared window code does to any control.
inline void SetName(QWidget* control, const char* name) {
  control->setObjectName(QString::fromUtf8(name));
}
inline void SetBounds(QWidget* control, int left, int top, int width, int height) {
  control->setGeometry(left, top, width, height);
}
// `second` follows `first` when Tab is pressed.
inline void SetTabOrder(QWidget* first, QWidget* second) { QWidget::setTabOrder(first, second); }

}  // namespace veldamo::ui
