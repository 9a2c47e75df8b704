// The display list's bounds, its moved copies and its JSON form.
#include "quellar/drawing/display_list.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace quellar {
namespace {

using nlohmann::json;

const Colour kRed{200, 0, 0, 255};
const Colour kBandBlue{0, 90, 200, 64};

DrawText Caption(std::string text, DrawPoint at) {
  DrawText t;
  t.layer = "legenda";
  t.text = std::move(text);
  t.at = at;
  t.size = 3.5;
  return t;
}

// A list with one item of each kind, the text outside the strokes.
DisplayList Sample() {
  DisplayList list;
  list.Line("contorno", {10, 20}, {60, 25}, {0.35, kRed, {2, 1}})
      .Area("cg", {{15, 5}, {30, 5}, {30, 40}}, kBandBlue)
      .Text(Caption("página 1 de 9", {-4, 50}));
  return list;
}

TEST(DisplayList, BoundsTakeEveryKindAndTextsByTheirAnchor) {
  EXPECT_FALSE(DisplayList{}.Bounds());
  EXPECT_EQ(Sample().Bounds(), (DrawBounds{-4, 5, 60, 50}));
  // A lone point is a rectangle of no size, not "no bounds".
  DisplayList one;
  one.Text(Caption("A1", {7, 8}));
  EXPECT_EQ(one.Bounds(), (DrawBounds{7, 8, 7, 8}));
}

TEST(DisplayList, AppendMovesEveryItemAndMayTakeItself) {
  DisplayList tiles = Sample();
  tiles.Append(tiles, 100, -5);
  ASSERT_EQ(tiles.items.size(), 6u);
  EXPECT_EQ(tiles.Bounds(), (DrawBounds{-4, 0, 160, 50}));
  EXPECT_EQ(std::get<DrawLine>(tiles.items[3]).points[1], (DrawPoint{160, 20}));
  EXPECT_EQ(std::get<DrawArea>(tiles.items[4]).points[0], (DrawPoint{115, 0}));
  EXPECT_EQ(std::get<DrawText>(tiles.items[5]).at, (DrawPoint{96, 45}));
  // The originals stay where they were.
  const DisplayList originals{{tiles.items.begin(), tiles.items.begin() + 3}};
  EXPECT_EQ(originals, Sample());
}

TEST(DisplayList, JsonCarriesEveryField) {
  DisplayList list = Sample();
  DrawText bold = Caption("CMA 200,4 mm", {1, 2});
  bold.anchor = TextAnchor::kEnd;
  bold.baseline = TextBaseline::kMiddle;
  bold.rotation = -90;
  bold.weight = TextWeight::kBold;
  list.Text(bold).Area("faixa", {{0, 0}, {1, 0}, {1, 1}}, kRed, Stroke{0, kRed, {}});

  const json j = json::parse(DisplayListJson(list));
  EXPECT_EQ(j["bounds"], json::parse("[-4, 0, 60, 50]"));
  ASSERT_EQ(j["items"].size(), 5u);
  EXPECT_EQ(j["items"][0], json::parse(R"({"kind": "line", "layer": "contorno",
      "points": [[10, 20], [60, 25]], "closed": false,
      "stroke": {"width": 0.35, "colour": {"rgb": "#c80000", "opacity": 1}, "dash": [2, 1]}})"));
  EXPECT_EQ(j["items"][1]["fill"]["rgb"], "#005ac8");
  EXPECT_DOUBLE_EQ(j["items"][1]["fill"]["opacity"].get<double>(), 64 / 255.0);
  EXPECT_TRUE(j["items"][1]["stroke"].is_null());
  EXPECT_EQ(j["items"][2]["text"], "página 1 de 9");
  EXPECT_EQ(j["items"][2]["anchor"], "start");
  EXPECT_EQ(j["items"][2]["baseline"], "baseline");
  EXPECT_EQ(j["items"][2]["weight"], "normal");
  EXPECT_EQ(j["items"][3], json::parse(R"({"kind": "text", "layer": "legenda",
      "text": "CMA 200,4 mm", "at": [1, 2], "size": 3.5, "anchor": "end",
      "baseline": "middle", "rotation": -90, "weight": "bold",
      "colour": {"rgb": "#000000", "opacity": 1}})"));
  EXPECT_EQ(j["items"][4]["stroke"]["width"], 0);
  EXPECT_EQ(json::parse(DisplayListJson({}))["bounds"], nullptr);
}

TEST(DisplayList, JsonReplacesBrokenUtf8InsteadOfThrowing) {
  DisplayList list;
  list.Text(Caption("asa \xC3 x", {0, 0}));
  const json j = json::parse(DisplayListJson(list));
  EXPECT_EQ(j["items"][0]["text"], "asa \xEF\xBF\xBD x");
}

}  // namespace
}  // namespace quellar
