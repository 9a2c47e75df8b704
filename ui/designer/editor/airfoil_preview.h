// A section's airfoil drawn small, for a side panel: its contour on unit
// chord filled and scaled to fit (true proportions), the camber line dashed
// and the chord line; the flat plate (no contour) as a plain line.
#pragma once

#include <QColor>
#include <QRectF>
#include <QWidget>
#include <optional>

#include "quellar/wing/airfoil.h"

class QPainter;

namespace quellar::designer {

// The colours of the preview's parts, so that tests can find them.
struct AirfoilPreviewColours {
  QColor fill;
  QColor outline;
  QColor camber;
  QColor chord;
};
AirfoilPreviewColours AirfoilColours();

// Paints `airfoil` into `area` (device units of `painter`): the unit chord
// as wide as the area allows with the same scale across, centred, the
// thickest point still inside. Nothing for an empty area or an airfoil
// without a camber line. Leaves the painter's state as it found it.
void PaintAirfoil(QPainter& painter, const QRectF& area, const Airfoil& airfoil);

class AirfoilPreview : public QWidget {
  Q_OBJECT

 public:
  explicit AirfoilPreview(QWidget* parent = nullptr);

  // Shows `airfoil` from now on (copied); nullopt draws nothing but a dotted
  // chord line (the name does not give an airfoil).
  void SetAirfoil(const std::optional<Airfoil>& airfoil);
  const std::optional<Airfoil>& airfoil() const { return airfoil_; }

  QSize sizeHint() const override { return {220, 70}; }
  QSize minimumSizeHint() const override { return {80, 30}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<Airfoil> airfoil_;
};

}  // namespace quellar::designer
