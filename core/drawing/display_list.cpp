#include "quellar/drawing/display_list.h"

#include <algorithm>
#include <utility>

namespace quellar {

DrawText TextAt(std::string layer, std::string text, DrawPoint at, double size, TextAnchor anchor,
                TextBaseline baseline, TextWeight weight, Colour colour) {
  DrawText t;
  t.layer = std::move(layer);
  t.text = std::move(text);
  t.at = at;
  t.size = size;
  t.anchor = anchor;
  t.baseline = baseline;
  t.weight = weight;
  t.colour = colour;
  return t;
}

DisplayList& DisplayList::Line(std::string layer, DrawPoint from, DrawPoint to, Stroke stroke) {
  return Polyline(std::move(layer), {from, to}, false, std::move(stroke));
}

DisplayList& DisplayList::Polyline(std::string layer, std::vector<DrawPoint> points, bool closed,
                                   Stroke stroke) {
  items.push_back(DrawLine{std::move(layer), std::move(points), closed, std::move(stroke)});
  return *this;
}

DisplayList& DisplayList::Area(std::string layer, std::vector<DrawPoint> points, Colour fill,
                               std::optional<Stroke> stroke) {
  items.push_back(DrawArea{std::move(layer), std::move(points), fill, std::move(stroke)});
  return *this;
}

DisplayList& DisplayList::Text(DrawText text) {
  items.push_back(std::move(text));
  return *this;
}

namespace {

void Move(DrawPoint& p, double dx, double dy) {
  p.x += dx;
  p.y += dy;
}

}  // namespace

DisplayList& DisplayList::Append(const DisplayList& other, double dx, double dy) {
  // A copy first: `other` may be this list.
  std::vector<DisplayItem> moved = other.items;
  for (DisplayItem& item : moved) {
    if (auto* text = std::get_if<DrawText>(&item)) {
      Move(text->at, dx, dy);
      continue;
    }
    std::vector<DrawPoint>& points = std::holds_alternative<DrawLine>(item)
                                         ? std::get<DrawLine>(item).points
                                         : std::get<DrawArea>(item).points;
    for (DrawPoint& p : points) Move(p, dx, dy);
  }
  items.insert(items.end(), moved.begin(), moved.end());
  return *this;
}

std::optional<DrawBounds> DisplayList::Bounds() const {
  std::optional<DrawBounds> bounds;
  auto take = [&bounds](const DrawPoint& p) {
    if (!bounds) {
      bounds = DrawBounds{p.x, p.y, p.x, p.y};
      return;
    }
    bounds->left = std::min(bounds->left, p.x);
    bounds->top = std::min(bounds->top, p.y);
    bounds->right = std::max(bounds->right, p.x);
    bounds->bottom = std::max(bounds->bottom, p.y);
  };
  for (const DisplayItem& item : items) {
    if (const auto* line = std::get_if<DrawLine>(&item)) {
      for (const DrawPoint& p : line->points) take(p);
    } else if (const auto* area = std::get_if<DrawArea>(&item)) {
      for (const DrawPoint& p : area->points) take(p);
    } else {
      take(std::get<DrawText>(item).at);
    }
  }
  return bounds;
}

}  // namespace quellar
