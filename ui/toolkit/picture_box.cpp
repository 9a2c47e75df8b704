#include "toolkit/picture_box.h"

#include <QPainter>
#include <exception>

#include <utility>

namespace quellar::ui {

PictureBox::PictureBox(QWidget* parent, ErrorSink on_error)
    : QWidget(parent), on_error_(std::move(on_error)) {
  setFocusPolicy(Qt::NoFocus);
}

void PictureBox::SetPictureSource(PictureSource source) {
  source_ = source;
  picture_ = nullptr;
  source_failed_ = false;
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  if (picture_ == nullptr && source_ != nullptr && !source_failed_) {
    try {
      picture_ = &source_();
    } catch (...) {
      // The control stays empty and the source is not asked again; the
      // sink shows the error once this paint is over.
      source_failed_ = true;
      if (on_error_) on_error_(std::current_exception());
    }
  }
  if (picture_ == nullptr) return;
  QPainter painter(this);
  painter.setClipRect(rect());
  if (devicePixelRatioF() != 1.0) painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QPoint(0, 0), *picture_);
}

}  // namespace quellar::ui
