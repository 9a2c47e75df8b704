// quellar-cg --export-avl / --export-xflr5 / --export-dxf FILE OUT: the core's texts in
// the files, one line on standard error when a file cannot be read or
// written (the usage errors are in cli_test.cpp).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "quellar/dxf/dxf_export.h"
#include "quellar/files/avl_export.h"
#include "quellar/files/design_file.h"
#include "quellar/files/xflr5_export.h"
#include "quellar/wing/design.h"
#include "run_program.h"

namespace quellar::testing {
namespace {

const char kDesign[] = R"({
  "format": "quellar-wing", "version": 2, "name": "Asa",
  "root_chord": 250, "root": { "airfoil": "NACA 2412" },
  "panels": [ { "span": 500, "tip_chord": 150, "sweep": 150,
                "airfoil": "NACA 23112", "twist": -2.5, "elevon": { "hinge": 0.8 } } ]
}
)";

std::string Dir() { return ::testing::TempDir(); }

std::string WriteFile(const std::string& name, const std::string& text) {
  const std::string path = Dir() + "quellar-export-cli-" + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ProgramRun RunCg(const std::vector<std::string>& args) {
  ProgramOptions options;
  options.locale = {"LC_ALL=C"};
  return RunProgram(QUELLAR_CG_PATH, args, options);
}

struct Expected {
  Design design;
  DesignAnalysis analysis;
};

Expected Analysed() {
  Design design = std::get<Design>(ReadDesign(kDesign));
  DesignAnalysis analysis = std::get<DesignAnalysis>(AnalyseDesign(design));
  return {design, analysis};
}

TEST(CgExport, WritesTheCoreTexts) {
  const std::string design = WriteFile("asa.quellar", kDesign);
  const Expected expected = Analysed();

  const std::string avl = Dir() + "quellar-export-cli-asa.avl";
  std::filesystem::remove(Dir() + "quellar-export-cli-asa.mass");
  const ProgramRun run = RunCg({"--export-avl", design, avl});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out + run.err, "");
  EXPECT_EQ(ReadFile(avl), FormatAvlGeometry(expected.design, expected.analysis));
  // No weight, no mass file.
  EXPECT_FALSE(std::filesystem::exists(Dir() + "quellar-export-cli-asa.mass"));

  // The airfoils go beside the plane file: into a folder of the test's own.
  const std::string folder = Dir() + "quellar-export-cli-xflr5/";
  std::filesystem::create_directories(folder);
  const std::string xml = folder + "asa.xml";
  const ProgramRun xflr5 = RunCg({"--export-xflr5", design, xml});
  EXPECT_EQ(xflr5.exit_code, 0);
  EXPECT_EQ(xflr5.out + xflr5.err, "");
  EXPECT_EQ(ReadFile(xml), FormatXflr5Plane(expected.design, expected.analysis));
  const std::vector<AirfoilFile> files = Xflr5AirfoilFiles(expected.design);
  ASSERT_EQ(files.size(), 2u);
  for (const AirfoilFile& file : files) EXPECT_EQ(ReadFile(folder + file.file_name), file.text);

  const std::string dxf = Dir() + "quellar-export-cli-asa.dxf";
  const ProgramRun drawing = RunCg({"--export-dxf", design, dxf});
  EXPECT_EQ(drawing.exit_code, 0);
  EXPECT_EQ(drawing.out + drawing.err, "");
  EXPECT_EQ(ReadFile(dxf),
            std::get<std::string>(FormatDesignDxf(expected.design, expected.analysis)));
}

// With a flight weight, AVL's mass file beside the geometry; when it cannot
// be written, the geometry stays written and the mass file is named.
TEST(CgExport, AvlMassFileBesideTheGeometry) {
  std::string text = kDesign;
  text.replace(text.find("\"name\""), 0, "\"flight_weight\": 720, ");
  const std::string design = WriteFile("pesada.quellar", text);
  const Design expected = std::get<Design>(ReadDesign(text));
  const DesignAnalysis analysis = std::get<DesignAnalysis>(AnalyseDesign(expected));
  const auto mass = FormatAvlMass(expected, analysis);
  ASSERT_TRUE(mass);

  const std::string folder = Dir() + "quellar-export-cli-avl/";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const ProgramRun run = RunCg({"--export-avl", design, folder + "pesada.avl"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out + run.err, "");
  EXPECT_EQ(ReadFile(folder + "pesada.avl"), FormatAvlGeometry(expected, analysis));
  EXPECT_EQ(ReadFile(folder + "pesada.mass"), *mass);

  std::filesystem::create_directories(folder + "pasta.mass");
  const ProgramRun blocked = RunCg({"--export-avl", design, folder + "pasta.avl"});
  EXPECT_EQ(blocked.exit_code, 1);
  EXPECT_EQ(blocked.out, "");
  EXPECT_EQ(blocked.err, "quellar-cg: " + folder + "pasta.mass: é uma pasta, não um arquivo\n");
  EXPECT_EQ(ReadFile(folder + "pasta.avl"), FormatAvlGeometry(expected, analysis));
}

TEST(CgExport, UnreadableDesignsAndFailedWrites) {
  const std::string design = WriteFile("ok.quellar", kDesign);
  const std::string bad_text = R"({"format": "quellar-wing", "version": 1,
    "root_chord": -5, "panels": [ { "span": 500, "tip_chord": 150, "sweep": 150 } ] })";
  const std::string invalid = WriteFile("bad.quellar", bad_text);
  const std::string missing_dir = Dir() + "quellar-export-cli-no-such-folder/";
  struct Case {
    std::vector<std::string> args;
    std::string error;  // after "quellar-cg: "
  };
  const std::vector<Case> cases = {
      {{"--export-avl", Dir() + "quellar-export-cli-none.quellar", Dir() + "x.avl"},
       Dir() + "quellar-export-cli-none.quellar: o arquivo não existe"},
      {{"--export-xflr5", invalid, Dir() + "x.xml"},
       invalid + ": " + std::get<DesignFileError>(ReadDesign(bad_text)).message},
      {{"--export-avl", design, missing_dir + "asa.avl"},
       missing_dir + "asa.avl: a pasta não existe"},
      {{"--export-dxf", invalid, Dir() + "x.dxf"},
       invalid + ": " + std::get<DesignFileError>(ReadDesign(bad_text)).message},
      {{"--export-dxf", design, missing_dir + "asa.dxf"},
       missing_dir + "asa.dxf: a pasta não existe"},
      // The first airfoil file fails; nothing more is written.
      {{"--export-xflr5", design, missing_dir + "asa.xml"},
       missing_dir + "NACA_2412.dat: a pasta não existe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const ProgramRun run = RunCg(c.args);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "quellar-cg: " + c.error + "\n");
  }
}

}  // namespace
}  // namespace quellar::testing
