// quellar-cg --export-gcode FILE OUT [OPTIONS]: the program the core writes
// for the settings the options give (the dialog's test checks that the
// dialog writes the core's program for its boxes), the core's refusals, and
// the usage errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "fixtures.h"
#include "quellar/files/design_file.h"
#include "quellar/wing/design.h"
#include "quellar/workshop/gcode.h"
#include "quellar/workshop/hotwire_path.h"
#include "run_program.h"

namespace quellar::testing {
namespace {

// The documented version-2 example: one panel, NACA 23112 at the root, an
// imported reflexed section at the tip.
const char kDesign[] = "shaped.quellar";

std::string Path(const std::string& name) { return ::testing::TempDir() + "quellar-gcode-" + name; }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ProgramRun RunCg(std::vector<std::string> args, const char* locale = "LC_ALL=C") {
  args.insert(args.begin(), "--export-gcode");
  ProgramOptions options;
  options.locale = {locale};
  return RunProgram(QUELLAR_CG_PATH, args, options);
}

std::variant<std::string, HotwireError> Core(const std::vector<int>& panels,
                                             const HotwireSettings& cut,
                                             const GcodeSettings& gcode) {
  return FormatHotwireGcode(std::get<Design>(ReadDesign(fixtures::Read(kDesign))), panels, cut,
                            gcode);
}

TEST(CgGcode, WritesTheCoresProgramForTheOptions) {
  const std::string design = fixtures::Path(kDesign);
  const HotwireSettings every{.kerf = 0.6,
                              .tower_distance = 900,
                              .foam_offset = 150.5,
                              .pivot = 0.25,
                              .points = 120,
                              .lead_in = 15,
                              .slot = SparSlot{0.3, 6, 4}};
  const struct {
    const char* what;
    const char* args;  // split at the spaces; FILE and OUT are the two files
    const char* locale;
    std::vector<int> panels;
    HotwireSettings cut;
    GcodeSettings gcode;
  } cases[] = {
      {"no options: the defaults, every panel", "FILE OUT", "LC_ALL=C", {}, {}, {}},
      {"every option, before, between and after the files, with the locale's comma and '.'",
       "--panel 1 --kerf 0,6 FILE --towers 900 --offset 150.5 OUT --feed 250 --axes xyza "
       "--pivot 0,25 --points 120 --lead-in 15 --spar-slot 0,3:6:4 --mirrored",
       "LC_ALL=pt_BR.UTF-8",
       {1},
       every,
       {250, GcodeAxes::kXYZA, true}},
      {"the later of two wins (panel 2 would be refused); --panel all",
       "FILE OUT --panel 2 --panel all --axes XYZA --axes XYUV",
       "LC_ALL=C",
       {},
       {},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string out = Path("asa.gcode");
    std::filesystem::remove(out);
    std::vector<std::string> args;
    std::istringstream words(c.args);
    for (std::string word; words >> word;) {
      args.push_back(word == "FILE" ? design : word == "OUT" ? out : word);
    }
    const ProgramRun run = RunCg(args, c.locale);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out + run.err, "");
    const auto expected = Core(c.panels, c.cut, c.gcode);
    ASSERT_TRUE(std::holds_alternative<std::string>(expected));
    EXPECT_EQ(ReadFile(out), std::get<std::string>(expected));
  }
}

TEST(CgGcode, RefusalsNameTheFile) {
  const std::string design = fixtures::Path(kDesign);
  const auto refusal = [](const HotwireSettings& cut, const GcodeSettings& gcode,
                          std::vector<int> panels = {}) {
    const auto program = Core(panels, cut, gcode);
    const auto* error = std::get_if<HotwireError>(&program);
    return error ? error->message : "(the core cuts it)";
  };
  HotwireSettings wide;
  wide.kerf = 12;
  HotwireSettings near;
  near.tower_distance = 250;
  HotwireSettings deep;
  deep.slot = SparSlot{0.3, 6, 40};
  GcodeSettings fast;
  fast.feed = 20000;
  const std::string missing = Path("none.quellar");
  const std::string no_folder = Path("no-such-folder/") + "asa.gcode";
  const struct {
    std::vector<std::string> args;
    std::string error;  // after "quellar-cg: "
  } cases[] = {
      {{missing, Path("x.gcode")}, missing + ": o arquivo não existe"},
      {{design, Path("x.gcode"), "--panel", "2"}, design + ": " + refusal({}, {}, {2})},
      {{design, Path("x.gcode"), "--kerf", "12"}, design + ": " + refusal(wide, {})},
      {{design, Path("x.gcode"), "--towers", "250"}, design + ": " + refusal(near, {})},
      {{design, Path("x.gcode"), "--spar-slot", "0.3:6:40"}, design + ": " + refusal(deep, {})},
      {{design, Path("x.gcode"), "--feed", "20000"}, design + ": " + refusal({}, fast)},
      {{design, no_folder}, no_folder + ": a pasta não existe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    std::filesystem::remove(Path("x.gcode"));
    const ProgramRun run = RunCg(c.args);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "quellar-cg: " + c.error + "\n");
    EXPECT_FALSE(std::filesystem::exists(Path("x.gcode")));
  }
}

TEST(CgGcode, UsageErrors) {
  const std::string usage = "Uso: quellar-cg RAIZ PONTA ENFLECHAMENTO\n";
  const std::string more = "Veja 'quellar-cg --help'.\n";
  const struct {
    std::vector<std::string> args;
    std::string err_start;  // "": the usage summary
  } cases[] = {
      {{}, ""},
      {{"a.quellar"}, ""},
      {{"a.quellar", "b.gcode", "c"}, ""},
      {{"a.quellar", "--mirrored"}, ""},
      {{"a.quellar", "b.gcode", "--kerf"}, "quellar-cg: --kerf pede um valor\n"},
      {{"a.quellar", "b.gcode", "--kerf", "abc"}, "quellar-cg: --kerf: “abc” não é um número\n"},
      {{"a.quellar", "b.gcode", "--feed", "nan"}, "quellar-cg: --feed: “nan” não é um número\n"},
      {{"a.quellar", "b.gcode", "--points", "1.5"},
       "quellar-cg: --points: “1.5” não é um número inteiro\n"},
      {{"a.quellar", "b.gcode", "--panel", "raiz"},
       "quellar-cg: --panel: “raiz” não é o número de um painel nem all\n"},
      {{"a.quellar", "b.gcode", "--axes", "xyz"},
       "quellar-cg: --axes: “xyz” não é xyuv nem xyza\n"},
      {{"a.quellar", "b.gcode", "--spar-slot", "0.3:6"},
       "quellar-cg: --spar-slot: “0.3:6” não é POSIÇÃO:LARGURA:PROFUNDIDADE\n"},
      {{"a.quellar", "b.gcode", "--json"}, "quellar-cg: opção desconhecida: --json\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const ProgramRun run = RunCg(c.args);
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.out, "");
    if (c.err_start.empty()) {
      EXPECT_TRUE(run.err.starts_with(usage)) << run.err;
    } else {
      EXPECT_EQ(run.err, c.err_start + more);
    }
  }
  EXPECT_FALSE(std::filesystem::exists("b.gcode"));
}

}  // namespace
}  // namespace quellar::testing
