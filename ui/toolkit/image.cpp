#include "toolkit/image.h"

#include <QPainter>
#include <exception>

#include "toolkit/application.h"

namespace quellar::ui {

TImage::TImage(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void TImage::SetPictureSource(PictureSource source) {
  source_ = source;
  picture_ = nullptr;
  source_failed_ = false;
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  if (picture_ == nullptr && source_ != nullptr && !source_failed_) {
    try {
      picture_ = &source_();
    } catch (...) {
      // No box may open inside a paint: the error is shown once this
      // paint is over, and the control stays empty.
      source_failed_ = true;
      if (Application != nullptr) Application->HandleExceptionLater(std::current_exception());
    }
  }
  if (picture_ == nullptr) return;
  QPainter painter(this);
  painter.setClipRect(rect());
  if (devicePixelRatioF() != 1.0) painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QPoint(0, 0), *picture_);
}

}  // namespace quellar::ui
