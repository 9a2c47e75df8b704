// The exports for the lattice programs read back: every section's place,
// chord, twist and airfoil, the elevon's extent as AVL applies it, and the
// coordinate files through the core's own reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "quellar/files/avl_export.h"
#include "quellar/files/xflr5_export.h"
#include "quellar/numbers/exact_decimal.h"
#include "quellar/wing/airfoil_dat.h"
#include "quellar/wing/design.h"
#include "quellar/wing/naca.h"

namespace quellar {
namespace {

const std::vector<AirfoilPoint> kReflex = {
    {1, 0},        {0.75, 0.02},  {0.5, 0.05},   {0.25, 0.065},  {0.1, 0.045}, {0, 0},
    {0.1, -0.025}, {0.25, -0.03}, {0.5, -0.035}, {0.75, -0.024}, {1, 0}};

// Four-digit root, a five-digit section, an imported one; twist; elevons
// on the outer and inner panels with other hinges, none between them.
Design SmallDesign() {
  Design design;
  design.name = "Teste";
  design.static_margin = 8;
  design.flight_weight = 850;
  design.airfoils["Reflexo 11"] = kReflex;
  design.planform.root_chord = 250;
  design.planform.root = {"NACA 2412", 0};
  design.planform.panels = {
      {200, 220, 40, {"NACA 23112", -1.25}, 0.7},
      {250, 180, 90.5, {"Reflexo 11", -2.5}, std::nullopt},
      {150, 120, 70, {"Reflexo 11", -3}, 0.8},
  };
  return design;
}

DesignAnalysis Analyse(const Design& design) {
  auto analysed = AnalyseDesign(design);
  EXPECT_TRUE(std::holds_alternative<DesignAnalysis>(analysed));
  return std::get<DesignAnalysis>(analysed);
}

std::optional<double> Number(const std::string& text) { return ReadExactDecimal(text); }

std::vector<double> Numbers(const std::string& line) {
  std::istringstream words(line);
  std::vector<double> out;
  for (std::string word; words >> word;) {
    const auto value = Number(word);
    if (!value) return {};
    out.push_back(*value);
  }
  return out;
}

// A section as AVL reads it.
struct AvlSection {
  std::vector<double> numbers;  // Xle Yle Zle Chord Ainc Nspan Sspace
  std::string naca;
  std::vector<AirfoilPoint> airfoil;  // the inline points after the range line
  std::optional<double> hinge;
};

struct AvlFile {
  std::vector<std::string> header;  // the significant lines before SURFACE
  std::vector<AvlSection> sections;
};

// The significant lines (no comments, none blank), and the sections' data.
AvlFile ReadAvl(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#' || line[0] == '!') continue;
    lines.push_back(line);
  }
  AvlFile file;
  std::size_t i = 0;
  while (i < lines.size() && lines[i] != "SURFACE") file.header.push_back(lines[i++]);
  for (; i < lines.size(); ++i) {
    if (lines[i] == "SECTION") {
      file.sections.push_back({Numbers(lines[++i]), "", {}, std::nullopt});
    } else if (lines[i] == "NACA") {
      file.sections.back().naca = lines[++i];
    } else if (lines[i] == "AIRFOIL") {
      EXPECT_EQ(lines[++i], "1 0 1");
      while (i + 1 < lines.size() && Numbers(lines[i + 1]).size() == 2) {
        const auto xz = Numbers(lines[++i]);
        file.sections.back().airfoil.push_back({xz[0], xz[1]});
      }
    } else if (lines[i] == "CONTROL") {
      std::istringstream words(lines[++i]);
      std::string name, gain, hinge, vx, vy, vz, dup;
      words >> name >> gain >> hinge >> vx >> vy >> vz >> dup;
      EXPECT_EQ(name + " " + gain + " " + vx + " " + vy + " " + vz + " " + dup, "elevon 1 0 1 0 1");
      file.sections.back().hinge = Number(hinge);
    }
  }
  return file;
}

TEST(AvlExport, SectionsAirfoilsAndTheElevonReadBack) {
  const Design design = SmallDesign();
  const DesignAnalysis analysis = Analyse(design);
  const AvlFile file = ReadAvl(FormatAvlGeometry(design, analysis));

  ASSERT_EQ(file.header.size(), 6u);
  EXPECT_EQ(file.header[0], "Teste");
  EXPECT_EQ(Numbers(file.header[1]), std::vector<double>({0}));
  EXPECT_EQ(Numbers(file.header[2]), std::vector<double>({0, 0, 0}));
  EXPECT_EQ(
      Numbers(file.header[3]),
      std::vector<double>({analysis.geometry.area, analysis.geometry.mac, analysis.geometry.span}));
  EXPECT_EQ(Numbers(file.header[4]), std::vector<double>({analysis.cg, 0, 0}));

  // Each station once, and twice where the elevon starts and where it ends.
  const std::vector<Station> stations = PlanformStations(design.planform);
  const std::vector<std::size_t> station_of = {0, 1, 1, 2, 2, 3};
  ASSERT_EQ(file.sections.size(), station_of.size());
  for (std::size_t k = 0; k < file.sections.size(); ++k) {
    SCOPED_TRACE(k);
    const std::size_t i = station_of[k];
    const Section& shape = i == 0 ? design.planform.root : design.planform.panels[i - 1].tip;
    const auto& n = file.sections[k].numbers;
    ASSERT_EQ(n.size(), 7u);
    EXPECT_NEAR(n[0], stations[i].x_leading, 1e-9);
    EXPECT_NEAR(n[1], stations[i].y, 1e-9);
    EXPECT_EQ(n[2], 0);
    EXPECT_NEAR(n[3], stations[i].chord, 1e-9);
    EXPECT_NEAR(n[4], shape.twist, 1e-9);
  }

  // AVL deflects the strips between two sections that both declare the
  // control, with the hinge interpolated: exactly the elevons' panels, each
  // at its own hinge; no strips lie between the copies of a station.
  struct Stretch {
    double from, to, hinge;
    bool operator==(const Stretch&) const = default;
  };
  std::vector<Stretch> elevons;
  for (std::size_t k = 0; k + 1 < file.sections.size(); ++k) {
    const AvlSection& a = file.sections[k];
    const AvlSection& b = file.sections[k + 1];
    if (a.numbers[1] == b.numbers[1]) {
      EXPECT_EQ(a.numbers[5], 0) << k;
      continue;
    }
    EXPECT_GE(a.numbers[5], 4) << k;
    if (a.hinge && b.hinge) {
      EXPECT_EQ(*a.hinge, *b.hinge) << k;
      elevons.push_back({a.numbers[1], b.numbers[1], *a.hinge});
    }
  }
  EXPECT_EQ(elevons, std::vector<Stretch>({{stations[0].y, stations[1].y, 0.7},
                                           {stations[2].y, stations[3].y, 0.8}}));

  // Airfoils: the four-digit by name; the five-digit's 401 points thinned
  // to contour points, its ends and leading edge kept; the imported exact.
  EXPECT_EQ(file.sections[0].naca, "2412");
  EXPECT_TRUE(file.sections[0].airfoil.empty());
  const Airfoil five = std::get<Airfoil>(AirfoilFromName("NACA 23112"));
  for (const std::size_t k : {1u, 2u}) {
    const auto& points = file.sections[k].airfoil;
    ASSERT_LE(points.size(), static_cast<std::size_t>(kAvlMaxAirfoilPoints));
    ASSERT_GT(points.size(), 150u);
    EXPECT_EQ(points.front(), five.contour.front());
    EXPECT_EQ(points.back(), five.contour.back());
    std::size_t at = 0;
    for (const AirfoilPoint& point : points) {
      while (at < five.contour.size() && !(five.contour[at] == point)) ++at;
      ASSERT_LT(at, five.contour.size()) << "not a contour point, or out of order";
    }
    // The leading edge, the contour's point nearest (0, 0): that point
    // itself up to the rounding of its formula (fused multiply-adds move it
    // on some machines).
    const AirfoilPoint nose = *std::min_element(
        five.contour.begin(), five.contour.end(), [](const AirfoilPoint& a, const AirfoilPoint& b) {
          return std::hypot(a.x, a.z) < std::hypot(b.x, b.z);
        });
    EXPECT_NEAR(std::hypot(nose.x, nose.z), 0, 1e-12);
    EXPECT_NE(std::find(points.begin(), points.end(), nose), points.end());
  }
  for (const std::size_t k : {3u, 4u, 5u}) EXPECT_EQ(file.sections[k].airfoil, kReflex) << k;
}

TEST(AvlExport, FlatPlateTitleAndNoElevon) {
  Design design;
  design.name = "Asa!\n#2";
  design.planform.root_chord = 200;
  design.planform.panels = {{400, 120, 100, {}, std::nullopt}};
  const AvlFile file = ReadAvl(FormatAvlGeometry(design, Analyse(design)));
  // AVL ends a line at "!"; the title stays on its line.
  EXPECT_EQ(file.header[0], "Asa. #2");
  ASSERT_EQ(file.sections.size(), 2u);
  for (const AvlSection& section : file.sections) {
    EXPECT_TRUE(section.naca.empty());
    EXPECT_TRUE(section.airfoil.empty());
    EXPECT_FALSE(section.hinge);
  }
  design.name.clear();
  EXPECT_EQ(ReadAvl(FormatAvlGeometry(design, Analyse(design))).header[0], "Quellar");
}

// The mass file as AVL reads it: "name = value" lines (comments dropped)
// and the numbers of each data line.
struct AvlMass {
  std::map<std::string, std::string> values;
  std::vector<std::vector<double>> items;
};

AvlMass ReadAvlMass(const std::string& text) {
  AvlMass mass;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#' || line[0] == '!') continue;
    const auto equals = line.find('=');
    if (equals == std::string::npos) {
      mass.items.push_back(Numbers(line));
      continue;
    }
    auto trim = [](std::string word) {
      word.erase(0, word.find_first_not_of(' '));
      word.erase(word.find_last_not_of(' ') + 1);
      return word;
    };
    mass.values[trim(line.substr(0, equals))] = trim(line.substr(equals + 1));
  }
  return mass;
}

TEST(AvlExport, MassFileHoldsTheWeightAtTheCgInTheGeometrysUnits) {
  const Design design = SmallDesign();
  const DesignAnalysis analysis = Analyse(design);
  const auto text = FormatAvlMass(design, analysis);
  ASSERT_TRUE(text);
  const AvlMass mass = ReadAvlMass(*text);
  EXPECT_EQ(mass.values, (std::map<std::string, std::string>{{"Lunit", "0.001 m"},
                                                             {"Munit", "0.001 kg"},
                                                             {"Tunit", "1 s"},
                                                             {"g", "9.80665"},
                                                             {"rho", "1.225"}}));
  // 850 g at the CG, 8 % of the MAC ahead of the NP; no inertia.
  ASSERT_EQ(mass.items.size(), 1u);
  ASSERT_EQ(mass.items[0].size(), 7u);
  EXPECT_EQ(mass.items[0][0], 850);
  EXPECT_NEAR(mass.items[0][1], analysis.lattice.np - 0.08 * analysis.geometry.mac, 1e-9);
  for (std::size_t k = 2; k < 7; ++k) EXPECT_EQ(mass.items[0][k], 0) << k;
  // The same point as the geometry file's moment reference.
  const AvlFile geometry = ReadAvl(FormatAvlGeometry(design, analysis));
  EXPECT_EQ(Numbers(geometry.header[4]), std::vector<double>({mass.items[0][1], 0, 0}));

  // In SI as AVL scales them: Sref 2 x (200 x 235 + 250 x 200 + 150 x 150)
  // mm^2 = 0.239 m^2, 0.85 kg; its level-flight speed at our trim's CL,
  // sqrt(2 m g / (rho S CL)), is ours.
  const double lunit = 0.001, munit = 0.001;
  const double area = Numbers(geometry.header[3])[0] * lunit * lunit;
  EXPECT_NEAR(area, 0.239, 1e-12);
  const double kg = mass.items[0][0] * munit;
  ASSERT_TRUE(analysis.trims && analysis.trim_speed);
  const double speed = std::sqrt(2 * kg * 9.80665 / (1.225 * area * analysis.trim->cl));
  EXPECT_NEAR(speed, *analysis.trim_speed, 1e-9);
}

TEST(AvlExport, MassFileOnlyWithAWeightAboveZero) {
  Design design = SmallDesign();
  design.flight_weight.reset();
  EXPECT_FALSE(FormatAvlMass(design, Analyse(design)));
  design.flight_weight = 0;
  EXPECT_FALSE(FormatAvlMass(design, Analyse(design)));
  // Without a typed weight, the weighing's total.
  design.flight_weight.reset();
  design.balance = BalanceReadings{520, 60, 310, 420, 0, 0};
  const auto text = FormatAvlMass(design, Analyse(design));
  ASSERT_TRUE(text);
  const AvlMass mass = ReadAvlMass(*text);
  ASSERT_EQ(mass.items.size(), 1u);
  EXPECT_EQ(mass.items[0].at(0), 830);
}

TEST(AvlExport, MassFileBesideTheGeometryFile) {
  const std::pair<std::string, std::string> cases[] = {
      {"asa.avl", "asa.mass"},
      {"/tmp/modelos/asa.AVL", "/tmp/modelos/asa.mass"},
      {"asa", "asa.mass"},
      {"asa.v2.avl", "asa.v2.mass"},
      {"modelos.2026/asa", "modelos.2026/asa.mass"},
      {".avl", ".avl.mass"},
      {"modelos/.avl", "modelos/.avl.mass"},
      // Never the geometry file itself.
      {"asa.mass", "asa.mass.mass"},
  };
  for (const auto& [avl, mass] : cases) EXPECT_EQ(AvlMassPath(avl), mass) << avl;
}

// The text of the first element `tag` at or after `from`, moving `from` past it.
std::string Element(const std::string& xml, const std::string& tag, std::size_t* from) {
  const std::string open = "<" + tag + ">", close = "</" + tag + ">";
  const std::size_t start = xml.find(open, *from);
  if (start == std::string::npos) return "?";
  const std::size_t end = xml.find(close, start);
  *from = end;
  return xml.substr(start + open.size(), end - start - open.size());
}

// The "x z" lines of a coordinate file after its name line.
std::vector<AirfoilPoint> DatPoints(std::istringstream& lines) {
  std::vector<AirfoilPoint> points;
  for (std::string line; std::getline(lines, line);) {
    const auto xz = Numbers(line);
    EXPECT_EQ(xz.size(), 2u) << line;
    if (xz.size() == 2) points.push_back({xz[0], xz[1]});
  }
  return points;
}

// `written` is few enough for XFLR5 (it drops a file of more than 302
// points, and its XFoil needs fewer than 300) and some of `contour`'s
// points in their order, with both ends and the leading edge (the
// contour's point nearest (0, 0): fused multiply-adds on some machines move
// a generated section's nose a rounding off the origin).
void ExpectFewerPointsOf(const std::vector<AirfoilPoint>& written,
                         const std::vector<AirfoilPoint>& contour) {
  EXPECT_LT(written.size(), 300u);
  EXPECT_GT(written.size(), 100u);
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(written.front(), contour.front());
  EXPECT_EQ(written.back(), contour.back());
  const AirfoilPoint nose = *std::min_element(contour.begin(), contour.end(),
                                              [](const AirfoilPoint& a, const AirfoilPoint& b) {
                                                return std::hypot(a.x, a.z) < std::hypot(b.x, b.z);
                                              });
  EXPECT_LT(std::hypot(nose.x, nose.z), 1e-12);
  EXPECT_NE(std::find(written.begin(), written.end(), nose), written.end());
  auto from = contour.begin();
  for (const AirfoilPoint& point : written) {
    from = std::find(from, contour.end(), point);
    ASSERT_NE(from, contour.end())
        << point.x << " " << point.z << " out of order or not on the contour";
    ++from;
  }
}

TEST(Xflr5Export, SectionsAndAirfoilFilesReadBack) {
  Design design = SmallDesign();
  design.name = "Asa & <Co>";
  design.planform.panels.push_back({100, 80, 40, {"", -4}, std::nullopt});  // a flat plate
  const DesignAnalysis analysis = Analyse(design);
  const std::string xml = FormatXflr5Plane(design, analysis);
  const std::vector<AirfoilFile> files = Xflr5AirfoilFiles(design);

  std::size_t at = 0;
  EXPECT_EQ(Element(xml, "length_unit_to_meter", &at), "0.001");
  EXPECT_EQ(Element(xml, "Name", &at), "Asa &amp; &lt;Co&gt;");
  EXPECT_EQ(Element(xml, "Symetric", &at), "true");

  const std::vector<Station> stations = PlanformStations(design.planform);
  const std::vector<std::string> foils = {"NACA 2412", "NACA 23112", "Reflexo 11", "Reflexo 11",
                                          "placa plana"};
  for (std::size_t i = 0; i < stations.size(); ++i) {
    SCOPED_TRACE(i);
    const Section& shape = i == 0 ? design.planform.root : design.planform.panels[i - 1].tip;
    EXPECT_NEAR(Number(Element(xml, "y_position", &at)).value_or(-1), stations[i].y, 1e-9);
    EXPECT_NEAR(Number(Element(xml, "Chord", &at)).value_or(-1), stations[i].chord, 1e-9);
    EXPECT_NEAR(Number(Element(xml, "xOffset", &at)).value_or(-1), stations[i].x_leading, 1e-9);
    EXPECT_EQ(Element(xml, "Dihedral", &at), "0");
    EXPECT_NEAR(Number(Element(xml, "Twist", &at)).value_or(-99), shape.twist, 1e-9);
    EXPECT_EQ(Element(xml, "Left_Side_FoilName", &at), foils[i]);
    EXPECT_EQ(Element(xml, "Right_Side_FoilName", &at), foils[i]);
  }
  EXPECT_EQ(xml.find("<Section>", at), std::string::npos);

  // One file for each airfoil, in the Selig layout under the name the
  // sections give it, holding the contour exactly. The core's reader takes
  // every one; it keeps an imported contour as it is. (It puts the point
  // farthest from the trailing edge at (0, 0): on a generated cambered NACA
  // section that is an upper-surface point ahead of the mean line's leading
  // edge, so a built-in comes back turned by a fraction of a degree.)
  ASSERT_EQ(files.size(), 4u);
  const std::vector<std::string> names = {"NACA_2412.dat", "NACA_23112.dat", "Reflexo_11.dat",
                                          "placa_plana.dat"};
  for (std::size_t f = 0; f < files.size(); ++f) {
    SCOPED_TRACE(files[f].file_name);
    EXPECT_EQ(files[f].file_name, names[f]);
    const std::string name = foils[f == 3 ? 4 : f];
    const std::vector<AirfoilPoint> contour =
        f == 2 ? kReflex : std::get<Airfoil>(AirfoilFromName(f == 3 ? "NACA 0001" : name)).contour;
    std::istringstream lines(files[f].text);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, name);
    const std::vector<AirfoilPoint> written = DatPoints(lines);
    if (f == 2) {
      EXPECT_EQ(written, contour);
    } else {  // a built-in's 401 points are more than XFLR5 takes
      ExpectFewerPointsOf(written, contour);
    }

    const auto read = ReadAirfoilDat(files[f].text);
    ASSERT_TRUE(std::holds_alternative<Airfoil>(read)) << std::get<AirfoilError>(read).message;
    const Airfoil& back = std::get<Airfoil>(read);
    EXPECT_EQ(back.name, name);
    ASSERT_EQ(back.contour.size(), written.size());
    if (f != 2) continue;
    for (std::size_t p = 0; p < contour.size(); ++p) {
      EXPECT_NEAR(back.contour[p].x, contour[p].x, 1e-6) << p;
      EXPECT_NEAR(back.contour[p].z, contour[p].z, 1e-6) << p;
    }
  }
}

TEST(Xflr5Export, FileNamesAreSafeAndDistinct) {
  Design design;
  design.planform.root_chord = 200;
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"ab", "ab.dat"},
      {"AB", "AB_2.dat"},
      {"con", "con_.dat"},
      {"Lpt1", "Lpt1_.dat"},
      {"a/b\\c:d*é", "a_b_c_d___.dat"},
      {"...", "___.dat"},
      {std::string(80, 'x'), std::string(60, 'x') + ".dat"},
  };
  for (const auto& [name, file] : cases) {
    design.airfoils[name] = kReflex;
    design.planform.panels.push_back({100, 150, 10, {name, 0}, std::nullopt});
  }
  const std::vector<AirfoilFile> files = Xflr5AirfoilFiles(design);
  ASSERT_EQ(files.size(), cases.size() + 1);  // the root's flat plate first
  EXPECT_EQ(files[0].file_name, "placa_plana.dat");
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(files[i + 1].file_name, cases[i].second) << cases[i].first;
  }
}

// XFLR5 takes the name of an airfoil from its file's first line, cut at a
// "#", with the white space at its ends (Unicode's too) trimmed, and takes
// the file's name instead when that line reads as a point: two numbers, then
// nothing or more than one number. A file without a byte order mark is read
// in the system's code page. The sections must name what it reads.
TEST(Xflr5Export, AirfoilNamesAreTheOnesXflr5Reads) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Perfil #2", "Perfil _2"},
      {"a#", "a_"},
      {"a_", "a_ (2)"},
      {"\xC2\xA0"
       "Asa\xE2\x80\x83",
       "Asa"},                     // no-break space, em space
      {"\xE3\x80\x80", "perfil"},  // only an ideographic space
      {"1 2", "perfil 1 2"},
      {"+0.5\xC2\xA0-1e-3 x y", "perfil +0.5\xC2\xA0-1e-3 x y"},
      {"1 2 3 4", "perfil 1 2 3 4"},
      {"1 inf 3", "1 inf 3"},
      {"NaN .5", "perfil NaN .5"},
      {"1e 2", "1e 2"},
      {"2412", "2412"},
      {"1 asa", "1 asa"},
      {"Raiz ç", "Raiz ç"},
  };
  Design design;
  design.planform.root_chord = 200;
  for (const auto& [key, name] : cases) {
    design.airfoils[key] = kReflex;
    design.planform.panels.push_back({100, 150, 10, {key, 0}, std::nullopt});
  }
  const std::string xml = FormatXflr5Plane(design, Analyse(design));
  const std::vector<AirfoilFile> files = Xflr5AirfoilFiles(design);
  ASSERT_EQ(files.size(), cases.size() + 1);  // the root's flat plate first
  std::size_t at = xml.find("<Section>");
  EXPECT_EQ(Element(xml, "Left_Side_FoilName", &at), "placa plana");
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].first);
    const std::string& name = cases[i].second;
    EXPECT_EQ(Element(xml, "Left_Side_FoilName", &at), name);
    EXPECT_EQ(Element(xml, "Right_Side_FoilName", &at), name);
    std::string text = files[i + 1].text;
    const bool ascii = std::all_of(name.begin(), name.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    EXPECT_EQ(text.starts_with("\xEF\xBB\xBF"), !ascii);
    if (!ascii) text.erase(0, 3);
    EXPECT_EQ(text.substr(0, text.find('\n')), name);
  }
}

// An imported contour of 1399 points, its leading edge and last point off
// any regular step, comes out with fewer than 300.
TEST(Xflr5Export, LongContoursAreThinnedForXflr5) {
  std::vector<AirfoilPoint> contour;
  constexpr int kSide = 699;
  for (int k = kSide; k >= 0; --k) {
    const double x = (1 - std::cos(k * std::acos(-1.0) / kSide)) / 2;
    contour.push_back({x, NacaHalfThickness(0.12, x)});
  }
  for (int k = 1; k <= kSide; ++k) {
    const double x = contour[static_cast<std::size_t>(kSide - k)].x;
    contour.push_back({x, -NacaHalfThickness(0.12, x)});
  }
  Design design;
  design.planform.root_chord = 200;
  design.airfoils["longo"] = contour;
  design.planform.root = {"longo", 0};
  const std::vector<AirfoilFile> files = Xflr5AirfoilFiles(design);
  ASSERT_EQ(files.size(), 1u);
  std::istringstream lines(files[0].text);
  std::string name;
  std::getline(lines, name);
  EXPECT_EQ(name, "longo");
  ExpectFewerPointsOf(DatPoints(lines), contour);
  EXPECT_TRUE(std::holds_alternative<Airfoil>(ReadAirfoilDat(files[0].text)));
}

}  // namespace
}  // namespace quellar
