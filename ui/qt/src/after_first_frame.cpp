#include "after_first_frame.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace veldamo::ui {

namespace {

constexpr char kPaintedProperty[] = "veldamoFirstFramePainted";

// Watches a window for its first paint, then runs the work waiting on it
// after that paint has reached the screen.
class FirstFrameWatch : public QObject {
 public:
  FirstFrameWatch(QWidget* window, QWidget* owner, std::function<void()> work)
      : QObject(window), owner_(owner), work_(std::move(work)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !queued_) {
      queued_ = true;
      watched->setProperty(kPaintedProperty, true);
      watched->removeEventFilter(this);
      // Queued behind the paint, so that the frame is out first.
      QMetaObject::invokeMethod(
          this,
          [this] {
            if (owner_) work_();
            deleteLater();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QPointer<QWidget> owner_;
  std::function<void()> work_;
  bool queued_ = false;
};

}  // namespace

void AfterFirstFrame(QWidget* widget, std::function<void()> work) {
  QWidget* window = widget->window();
  if (window->property(kPaintedProperty).toBool()) {
    QMetaObject::invokeMethod(widget, std::move(work), Qt::QueuedConnection);
    return;
  }
  new FirstFrameWatch(window, widget, std::move(work));
}

}  // namespace veldamo::ui
