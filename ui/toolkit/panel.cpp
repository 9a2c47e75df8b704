#include "toolkit/panel.h"

#include <QPainter>

namespace quellar::ui {

Panel::Panel(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::SetCaption(const QString& caption) {
  caption_ = caption;
  setAccessibleName(caption);
  update();
}

void Panel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = rect();
  painter.fillRect(area, palette().button());
  // Light on the top and left edges, dark on the bottom and right.
  painter.setPen(palette().color(QPalette::Light));
  painter.drawLine(area.left(), area.top(), area.right() - 1, area.top());
  painter.drawLine(area.left(), area.top(), area.left(), area.bottom() - 1);
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawLine(area.left(), area.bottom(), area.right(), area.bottom());
  painter.drawLine(area.right(), area.top(), area.right(), area.bottom());
  if (!caption_.isEmpty()) {
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area.adjusted(1, 1, -1, -1), Qt::AlignCenter | Qt::TextSingleLine, caption_);
  }
}

}  // namespace quellar::ui
