// The rib's display list: its caption's words, everything inside the
// extent the layout reserves, and the CG's quarters the right way round.
#include "quellar/workshop/rib_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace quellar {
namespace {

// Root 200 mm NACA 2412; the tip 120 mm NACA 0012, washed out 3° about the
// trailing edge, with an elevon hinged at 75 %.
std::vector<RibTemplate> Ribs() {
  Design design;
  design.planform.root_chord = 200;
  design.planform.root = {"NACA 2412", 0};
  Panel panel;
  panel.span = 500;
  panel.tip_chord = 120;
  panel.sweep = 60;
  panel.tip = {"NACA 0012", -3};
  panel.elevon_hinge = 0.75;
  design.planform.panels = {panel};
  const auto analysis = AnalyseDesign(design);
  if (!std::holds_alternative<DesignAnalysis>(analysis)) return {};
  auto ribs = PlanRibTemplates(design, std::get<DesignAnalysis>(analysis), {});
  if (!std::holds_alternative<std::vector<RibTemplate>>(ribs)) return {};
  return std::get<std::vector<RibTemplate>>(ribs);
}

RibDrawingStyle Style() { return {NumberFormat{','}, LengthUnit::kMillimetre, 1, 2}; }

TEST(RibDrawing, CaptionNamesTheRibItsCgAndItsMarks) {
  const std::vector<RibTemplate> ribs = Ribs();
  ASSERT_EQ(ribs.size(), 2u);
  const std::vector<std::string> tip = RibCaption(ribs[1], Style());
  ASSERT_EQ(tip.size(), 3u);
  EXPECT_EQ(tip[0], "Nervura: ponta · NACA 0012 · corda 120 mm · torção -3° sobre o bordo de fuga");
  // The tip's leading edge lies 60 mm back, behind the CG.
  EXPECT_NE(tip[1].find(" mm à frente do bordo de ataque · traços a cada 10 mm"),
            std::string::npos);
  EXPECT_EQ(RibCaption(ribs[0], Style())[1].substr(0, 5), "CG a ");
  EXPECT_EQ(tip[2],
            "marcas 1 a 9: painel 1 (ponta) · articulação do elevon do painel 1 a 75 % da corda");
  RibDrawingStyle quarter = Style();
  quarter.pivot = 0.25;
  EXPECT_NE(RibCaption(ribs[1], quarter)[0].find("sobre 25 % da corda"), std::string::npos);
  EXPECT_EQ(CgFromLeadingEdge(-12, LengthUnit::kMillimetre, Style().format),
            "CG 12 mm à frente do bordo de ataque");
  EXPECT_EQ(StationName(1, 3), "junção 1");
}

TEST(RibDrawing, EverythingLiesInsideTheExtentWithRoomForTheCaption) {
  for (const RibTemplate& rib : Ribs()) {
    const DrawBounds extent = RibExtent(rib, Style());
    const DisplayList list = DrawRib(rib, Style());
    const DrawBounds drawn = *list.Bounds();
    EXPECT_GT(drawn.left, extent.left);
    EXPECT_GT(drawn.top, extent.top);
    EXPECT_LT(drawn.right, extent.right);
    EXPECT_LT(drawn.bottom, extent.bottom);
    int captions = 0;
    for (const DisplayItem& item : list.items) {
      const auto* text = std::get_if<DrawText>(&item);
      if (text == nullptr || text->layer != "nervura-legenda") continue;
      ++captions;
      // A margin from the frame a page draws round the extent, and room for
      // the line at half an em a character.
      EXPECT_GE(text->at.x - extent.left, 2);
      EXPECT_GE(text->at.y - extent.top, 2);
      EXPECT_LE(text->at.x + 0.5 * text->size * static_cast<double>(text->text.size()),
                extent.right);
    }
    EXPECT_EQ(captions, 3);
  }
}

TEST(RibDrawing, TheCgsFilledQuartersAreUpRightAndDownLeft) {
  const RibTemplate rib = Ribs().at(0);
  const DrawPoint cg{rib.cg.x, -rib.cg.z};
  std::vector<DrawPoint> centres;
  for (const DisplayItem& item : DrawRib(rib, Style()).items) {
    const auto* area = std::get_if<DrawArea>(&item);
    if (area == nullptr || area->layer != "nervura-cg") continue;
    DrawPoint sum;
    for (const DrawPoint& p : area->points) sum = {sum.x + p.x, sum.y + p.y};
    const double n = static_cast<double>(area->points.size());
    centres.push_back({sum.x / n - cg.x, sum.y / n - cg.y});
  }
  ASSERT_EQ(centres.size(), 2u);
  // y points down: up-right has x > 0 and y < 0.
  EXPECT_TRUE((centres[0].x > 0 && centres[0].y < 0) || (centres[1].x > 0 && centres[1].y < 0));
  EXPECT_TRUE((centres[0].x < 0 && centres[0].y > 0) || (centres[1].x < 0 && centres[1].y > 0));
}

}  // namespace
}  // namespace quellar
