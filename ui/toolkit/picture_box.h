// PictureBox: shows a picture drawn at its own size from the control's
// top-left corner and clipped to the control; it neither stretches nor
// centres it. The picture comes from a source that is asked once, on the
// first paint.
#pragma once

#include <QImage>
#include <QWidget>
#include <exception>
#include <functional>

namespace quellar::ui {

class PictureBox : public QWidget {
  Q_OBJECT

 public:
  // Returns the picture; called at most once per PictureBox, and the
  // reference must stay valid as long as the PictureBox.
  using PictureSource = const QImage& (*)();
  // Takes an error that the source raised during a paint; called inside
  // that paint, so it must not open a box there (Application's
  // HandleExceptionLater defers it).
  using ErrorSink = std::function<void(std::exception_ptr)>;

  // A picture box whose source's errors go to `on_error` (none: they are
  // dropped and the control stays empty).
  explicit PictureBox(QWidget* parent, ErrorSink on_error = {});
  void SetPictureSource(PictureSource source);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ErrorSink on_error_;
  PictureSource source_ = nullptr;
  const QImage* picture_ = nullptr;
  bool source_failed_ = false;
};

}  // namespace quellar::ui
