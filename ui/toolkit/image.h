// TImage: shows a picture drawn at its own size from the control's top-left
// corner and clipped to the control; it neither stretches nor centres it.
// The picture comes from a source that is asked once, on the first paint.
#pragma once

#include <QImage>
#include <QWidget>

namespace quellar::ui {

class TImage : public QWidget {
 public:
  // Returns the picture; called at most once per TImage, and the reference
  // must stay valid as long as the TImage.
  using PictureSource = const QImage& (*)();

  explicit TImage(QWidget* parent);
  void SetPictureSource(PictureSource source);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PictureSource source_ = nullptr;
  const QImage* picture_ = nullptr;
  bool source_failed_ = false;
};

}  // namespace quellar::ui
