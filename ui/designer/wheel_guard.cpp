#include "wheel_guard.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace quellar::designer {
namespace {

bool Guarded(const QObject* object) {
  // A scroll bar is a slider too, but it is the page's own.
  if (qobject_cast<const QScrollBar*>(object) != nullptr) return false;
  return qobject_cast<const QComboBox*>(object) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(object) != nullptr ||
         qobject_cast<const QAbstractSlider*>(object) != nullptr;
}

// The nearest scroll area whose viewport holds `widget`, or null.
QAbstractScrollArea* ScrollAreaOf(QWidget* widget) {
  for (QWidget* w = widget->parentWidget(); w != nullptr; w = w->parentWidget()) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
      if (area->viewport()->isAncestorOf(widget)) return area;
    }
  }
  return nullptr;
}

class WheelGuard : public QObject {
 public:
  explicit WheelGuard(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("quellarWheelGuard"));
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Polish && Guarded(watched)) {
      // The wheel alone no longer gives such a control the focus.
      auto* widget = static_cast<QWidget*>(watched);
      if (widget->focusPolicy() == Qt::WheelFocus) widget->setFocusPolicy(Qt::StrongFocus);
      return false;
    }
    if (event->type() != QEvent::Wheel || !Guarded(watched)) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->hasFocus()) return false;
    // The page scrolls instead: handed to its scroll area directly, so that
    // it scrolls whether or not Qt would pass the event on.
    if (QAbstractScrollArea* area = ScrollAreaOf(widget)) {
      const auto* wheel = static_cast<QWheelEvent*>(event);
      QWheelEvent copy(area->viewport()->mapFromGlobal(wheel->globalPosition()),
                       wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(),
                       wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted(),
                       wheel->source());
      QCoreApplication::sendEvent(area->viewport(), &copy);
      event->accept();
      return true;
    }
    event->ignore();
    return true;
  }
};

}  // namespace

void InstallWheelGuard(QApplication& application) {
  if (application.findChild<QObject*>(QStringLiteral("quellarWheelGuard"),
                                      Qt::FindDirectChildrenOnly) != nullptr)
    return;
  application.installEventFilter(new WheelGuard(&application));
}

}  // namespace quellar::designer
