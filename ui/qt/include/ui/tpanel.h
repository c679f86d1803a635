// Contract (ui/backend.h), ui/tpanel.h: TPanel.
// A panel: a rectangle in the button-face colour with up to two 1-pixel
// bevels and a caption centred under its children.
#pragma once

#include <QString>
#include <QWidget>

#include "ui/bevel.h"
#include "ui/tcomponent.h"

namespace veldamo::ui {

class TPanel : public QWidget, public TComponent, public BevelledPanel {
  Q_OBJECT
 public:
  explicit TPanel(QWidget* parent);

  void SetCaption(const QString& caption);
  const QString& Caption() const { return caption_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void BevelChanged() override { update(); }

  QString caption_;
};

}  // namespace veldamo::ui
