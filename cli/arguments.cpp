#include "arguments.h"

#include <unistd.h>

#include <string>
#include <utility>

#include "output.h"
#include "quellar/numbers/decimal_text.h"
#include "quellar/workshop/gcode.h"
#include "quellar/workshop/hotwire_path.h"

namespace quellar::cli {

#define QUELLAR_CG_USAGE                                  \
  "Usage: quellar-cg ROOT TIP SWEEP\n"                    \
  "       quellar-cg --batch\n"                           \
  "       quellar-cg --design FILE [--json]\n"            \
  "       quellar-cg --export-avl FILE OUT\n"             \
  "       quellar-cg --export-xflr5 FILE OUT\n"           \
  "       quellar-cg --export-dxf FILE OUT\n"             \
  "       quellar-cg --export-gcode FILE OUT [OPTIONS]\n" \
  "       quellar-cg --help | --version\n"

const char kUsage[] = QUELLAR_CG_USAGE;

// The help with the G-code options' defaults (KERF and the others) for
// HelpText to fill in.
const char kHelpTemplate[] = QUELLAR_CG_USAGE
    "\n"
    "Tells where the centre of gravity (CG) of a tapered, possibly swept flying\n"
    "wing belongs. ROOT and TIP are the root and tip chords, SWEEP is how far the\n"
    "tip's leading edge lies behind the root's (negative when it lies ahead), all\n"
    "in whole millimetres. Prints the normal CG (a quarter of the mean\n"
    "aerodynamic chord) and the forward CG, both measured back from the root's\n"
    "leading edge:\n"
    "  CG Normal (mm): N\n"
    "  CG Adiantado (mm): F\n"
    "\n"
    "  --batch    read lines ROOT<TAB>TIP<TAB>SWEEP from standard input and write\n"
    "             one line for each: N<TAB>F, or error<TAB>MESSAGE\n"
    "  --design FILE\n"
    "             read the wing design FILE (.quellar) and print its results:\n"
    "             span, area, mean aerodynamic chord, the neutral point by vortex\n"
    "             lattice and by the 25 % rule, the CG for the design's static\n"
    "             margin and its 5 to 15 % range, and the weighing if it has one,\n"
    "             as a short report in Portuguese\n"
    "  --json     with --design: one JSON object instead, full precision, in\n"
    "             millimetres, with \".\" as decimal separator\n"
    "  --export-avl FILE OUT\n"
    "             write the wing design FILE as an AVL geometry file OUT: the\n"
    "             sections, their airfoils and twist, the elevons as the control\n"
    "             \"elevon\", lengths in millimetres, moments about the CG; with a\n"
    "             flight weight also AVL's mass file beside it (OUT's name, .mass)\n"
    "  --export-xflr5 FILE OUT\n"
    "             write the wing design FILE as an XFLR5 plane file OUT (XML),\n"
    "             and the airfoils' coordinate files (.dat) in OUT's folder\n"
    "  --export-dxf FILE OUT\n"
    "             draw the wing design FILE 1:1 in millimetres as a DXF file OUT\n"
    "             (AutoCAD 2000): the planform, every section's rib at its chord\n"
    "             and twist, the MAC and CG marks and the ribs' names\n"
    "  --export-gcode FILE OUT [OPTIONS]\n"
    "             write the hot-wire cut of the wing design FILE as a G-code\n"
    "             program OUT for a four-axis cutter, as the designer's dialog\n"
    "             does; the options, anywhere after --export-gcode, are its\n"
    "             settings (defaults in brackets; numbers with the locale's\n"
    "             decimal separator or \".\"):\n"
    "    --panel N|all         the panel to cut, or all from the root out [all]\n"
    "    --kerf MM             the width the wire melts away [KERF]\n"
    "    --towers MM           the distance between the towers [TOWERS]\n"
    "    --offset MM           the block's inner face from the left tower [OFFSET]\n"
    "    --feed MM_PER_MIN     the wire's speed [FEED]\n"
    "    --axes xyuv|xyza      the letters of the four axes [AXES]\n"
    "    --pivot FRACTION      the chord fraction the twist turns about, 0 the\n"
    "                          leading edge, 1 the trailing edge [PIVOT]\n"
    "    --points N            points on each section's outline [POINTS]\n"
    "    --lead-in MM          the start's distance behind the trailing edge [LEAD_IN]\n"
    "    --spar-slot POSITION:WIDTH:DEPTH\n"
    "                          a spar's notch in the lower surface: its middle\n"
    "                          as a chord fraction, its width and depth in mm\n"
    "                          [none]\n"
    "    --mirrored            the other half of the wing, its root on the\n"
    "                          right tower\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "--batch, --help and --version are options only when given alone, --json\n"
    "only after --design FILE. Otherwise three arguments are always the three\n"
    "values, so negative values need no quoting and \"--\" has no special\n"
    "meaning. A value is a 32-bit integer, decimal or hexadecimal ($FA, 0xFA),\n"
    "with optional leading spaces and sign; anything else, the empty text\n"
    "included, is reported as not a valid integer value. Numbers are written\n"
    "with the decimal separator of the locale (LC_ALL, LC_NUMERIC, LANG).\n"
    "\n"
    "Exit status: 0 when every result was computed and every file written; 1\n"
    "when a value, a design file or its design was invalid, a divisor was zero,\n"
    "or reading or writing failed; 2 on a usage error.\n";

Command ParseCommand(int argc, const char* const* argv) {
  Command command;
  if (argc >= 2 && std::string_view(argv[1]) == "--design") {
    if (argc == 3 || (argc == 4 && std::string_view(argv[3]) == "--json")) {
      command.mode = Mode::kDesign;
      command.design = argv[2];
      command.json = argc == 4;
    }
  } else if (argc >= 2 && (std::string_view(argv[1]) == "--export-avl" ||
                           std::string_view(argv[1]) == "--export-xflr5" ||
                           std::string_view(argv[1]) == "--export-dxf")) {
    if (argc == 4) {
      const std::string_view option = argv[1];
      command.mode = option == "--export-avl"     ? Mode::kExportAvl
                     : option == "--export-xflr5" ? Mode::kExportXflr5
                                                  : Mode::kExportDxf;
      command.design = argv[2];
      command.output = argv[3];
    }
  } else if (argc >= 2 && std::string_view(argv[1]) == "--export-gcode") {
    command.mode = Mode::kExportGcode;
    command.gcode = std::span<const char* const>(argv + 2, static_cast<std::size_t>(argc - 2));
  } else if (argc == 4) {
    command.mode = Mode::kSingle;
    command.root = argv[1];
    command.tip = argv[2];
    command.sweep = argv[3];
  } else if (argc == 2) {
    const std::string_view option = argv[1];
    if (option == "--batch") {
      command.mode = Mode::kBatch;
    } else if (option == "--help") {
      command.mode = Mode::kHelp;
    } else if (option == "--version") {
      command.mode = Mode::kVersion;
    }
  }
  return command;
}

std::string HelpText() {
  const HotwireSettings cut;
  const GcodeSettings gcode;
  const auto number = [](double value) { return FormatTrimmed(value, 3, NumberFormat{'.'}); };
  const std::pair<const char*, std::string> defaults[] = {
      {"[KERF]", number(cut.kerf)},
      {"[TOWERS]", number(cut.tower_distance)},
      {"[OFFSET]", number(cut.foam_offset)},
      {"[FEED]", number(gcode.feed)},
      {"[AXES]", gcode.axes == GcodeAxes::kXYZA ? "xyza" : "xyuv"},
      {"[PIVOT]", number(cut.pivot)},
      {"[POINTS]", std::to_string(cut.points)},
      {"[LEAD_IN]", number(cut.lead_in)}};
  std::string help = kHelpTemplate;
  for (const auto& [name, value] : defaults) {
    help.replace(help.find(name), std::string_view(name).size(), "[" + value + "]");
  }
  return help;
}

int ReportUsageError(std::string_view complaint) {
  if (complaint.empty()) {
    WriteAll(STDERR_FILENO, kUsage);
  } else {
    Complain(complaint);
  }
  WriteAll(STDERR_FILENO, "Try 'quellar-cg --help' for more.\n");
  return 2;
}

}  // namespace quellar::cli
