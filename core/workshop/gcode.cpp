#include "quellar/workshop/gcode.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "quellar/numbers/decimal_text.h"

namespace quellar {
namespace {

// A number as the program writes it: 3 decimals, ".".
std::string Number(double value) { return FormatFixed(value, 3, NumberFormat{'.'}); }

// `text` in printable ASCII: Latin letters with accents as their plain
// letters, line breaks and other bytes as "?".
std::string Ascii(std::string_view text) {
  // The two-byte UTF-8 letters of U+00C0 to U+00FF, by their second byte.
  static constexpr std::string_view kPlain =
      "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty";
  static_assert(kPlain.size() == 64);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      continue;
    }
    if (c == 0xC3 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0xBF) {
        out += kPlain[next - 0x80];
        ++i;
        continue;
      }
    }
    out += '?';
    // Skip the rest of a multi-byte character.
    while (c >= 0xC0 && i + 1 < text.size() &&
           (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80)
      ++i;
  }
  return out;
}

struct Letters {
  char x, y, u, v;
};

std::string Move(const Letters& l, double x, double y, double u, double v) {
  std::string line = "G1 ";
  line += l.x + Number(x) + ' ' + l.y + Number(y) + ' ' + l.u + Number(u) + ' ' + l.v + Number(v);
  return line + '\n';
}

void Header(const Design& design, const std::vector<HotwireCut>& cuts, const HotwireSettings& s,
            const GcodeSettings& g, const Letters& l, std::string& out) {
  const auto line = [&out](const std::string& text) { out += "; " + Ascii(text) + '\n'; };
  const std::string left = std::string(1, l.x) + "/" + l.y;
  const std::string right = std::string(1, l.u) + "/" + l.v;
  line("Quellar: corte a fio quente");
  line("projeto: " + design.name);
  for (const HotwireCut& cut : cuts) {
    line("painel " + std::to_string(cut.panel) + ": envergadura " + Number(cut.span) +
         " mm, enflechamento " + Number(cut.sweep) + " mm");
    for (const HotwireProfile* p : {&cut.root, &cut.tip}) {
      line(std::string(p == &cut.root ? "  raiz: " : "  ponta: ") + p->airfoil + ", corda " +
           Number(p->chord) + " mm, torcao " + Number(p->twist) + " graus");
    }
  }
  line("unidades: mm (G21), coordenadas absolutas (G90)");
  line("largura do corte (kerf): " + Number(s.kerf) + " mm");
  line("distancia entre as torres: " + Number(s.tower_distance) + " mm");
  line("bloco a " + Number(s.foam_offset) + " mm da torre esquerda (" + left + "), " +
       (g.mirrored ? "ponta do lado esquerdo (meia-asa espelhada)" : "raiz do lado esquerdo"));
  line("avanco: " + Number(g.feed) + " mm/min");
  line("eixos: " + left + " torre esquerda, " + right + " torre direita");
  line("pivo da torcao: " + Number(s.pivot) + " da corda");
  line("pontos por perfil: " + std::to_string(s.points));
  line("entrada: " + Number(s.lead_in) + " mm atras do bordo de fuga");
  if (s.slot) {
    line("rasgo da longarina: a " + Number(s.slot->position) + " da corda, largura " +
         Number(s.slot->width) + " mm, profundidade " + Number(s.slot->depth) + " mm");
  } else {
    line("rasgo da longarina: nenhum");
  }
  line("origem: o fio no ponto de partida da torre esquerda, " + std::string(1, l.x) + "/" + l.u +
       " para o bordo de ataque, " + l.y + "/" + l.v + " para cima");
}

// A panel's cut with the settings it was planned with (the block's gap to
// the left tower is the root's, for a mirrored cut too).
struct PlannedCut {
  HotwireCut cut;
  HotwireSettings settings;
};

// The cuts of `panels` (empty: every panel), as FormatHotwireGcode plans
// them, before a mirrored cut's towers are swapped; or the first fault.
std::variant<std::vector<PlannedCut>, HotwireError> PlanCuts(const Design& design,
                                                             const std::vector<int>& panels,
                                                             const HotwireSettings& settings,
                                                             const GcodeSettings& gcode) {
  std::vector<int> chosen = panels;
  if (chosen.empty()) {
    for (std::size_t k = 1; k <= design.planform.panels.size(); ++k) {
      chosen.push_back(static_cast<int>(k));
    }
    // A wing without panels: its planform's fault.
    if (chosen.empty()) chosen.push_back(1);
  }
  std::vector<PlannedCut> cuts;
  for (const int panel : chosen) {
    HotwireSettings s = settings;
    if (gcode.mirrored) {
      const auto inner = static_cast<std::size_t>(panel - 1);
      const std::vector<Panel>& list = design.planform.panels;
      // The root's gap is now the one to the right tower.
      if (inner < list.size()) s.foam_offset = s.tower_distance - s.foam_offset - list[inner].span;
    }
    auto cut = PlanHotwireCut(design, panel, s);
    if (auto* error = std::get_if<HotwireError>(&cut)) return *error;
    cuts.push_back({std::move(std::get<HotwireCut>(cut)), s});
  }
  return cuts;
}

}  // namespace

std::variant<std::string, HotwireError> FormatHotwireGcode(const Design& design,
                                                           const std::vector<int>& panels,
                                                           const HotwireSettings& settings,
                                                           const GcodeSettings& gcode) {
  if (!(gcode.feed > 0 && gcode.feed <= kMaxFeed)) {
    return HotwireError{HotwireField::kFeed, "o avanço deve ser maior que 0 e no máximo " +
                                                 FormatTrimmed(kMaxFeed, 0, NumberFormat{','}) +
                                                 " mm/min"};
  }
  auto planned = PlanCuts(design, panels, settings, gcode);
  if (auto* error = std::get_if<HotwireError>(&planned)) return *error;
  std::vector<HotwireCut> cuts;
  for (PlannedCut& p : std::get<std::vector<PlannedCut>>(planned)) {
    cuts.push_back(std::move(p.cut));
    if (gcode.mirrored) {
      std::vector<TowerPoint>& towers = cuts.back().towers;
      const TowerPoint start = towers.front();
      for (TowerPoint& t : towers) t = {t.u - start.u, t.v - start.v, t.x - start.u, t.y - start.v};
    }
  }
  const Letters l =
      gcode.axes == GcodeAxes::kXYUV ? Letters{'X', 'Y', 'U', 'V'} : Letters{'X', 'Y', 'Z', 'A'};
  std::string out;
  Header(design, cuts, settings, gcode, l, out);
  out += "G21\nG90\nG1 F" + FormatTrimmed(gcode.feed, 3, NumberFormat{'.'}) + '\n';
  for (std::size_t k = 0; k < cuts.size(); ++k) {
    if (k > 0) out += "M0 ; coloque o bloco do painel " + std::to_string(cuts[k].panel) + '\n';
    out += "; painel " + std::to_string(cuts[k].panel) + '\n';
    for (const TowerPoint& t : cuts[k].towers) out += Move(l, t.x, t.y, t.u, t.v);
    // Back to the origin, unless the lead-out already ends there.
    const std::string home = Move(l, 0, 0, 0, 0);
    if (!out.ends_with(home)) out += home;
  }
  out += "M2\n";
  return out;
}

std::string HotwireReachWarning(const Design& design, const std::vector<int>& panels,
                                const HotwireSettings& settings, const GcodeSettings& gcode,
                                NumberFormat format) {
  auto planned = PlanCuts(design, panels, settings, gcode);
  if (std::holds_alternative<HotwireError>(planned)) return {};
  std::string warning;
  for (const PlannedCut& p : std::get<std::vector<PlannedCut>>(planned)) {
    const HotwireCut& cut = p.cut;
    // How far the root's and the tip's faces differ at any point of the
    // wire; a tower carries that difference on by its gap over the span.
    double apart = 0;
    for (std::size_t i = 0; i < cut.root_path.size() && i < cut.tip_path.size(); ++i) {
      apart = std::max(apart, std::hypot(cut.root_path[i].x - cut.tip_path[i].x,
                                         cut.root_path[i].z - cut.tip_path[i].z));
    }
    const double root_gap = p.settings.foam_offset;
    const double tip_gap = p.settings.tower_distance - p.settings.foam_offset - cut.span;
    const struct {
      double gap;
      double chord;
      bool left;
      const char* face;
    } sides[] = {
        {root_gap, cut.root.chord, !gcode.mirrored, "da raiz"},
        {tip_gap, cut.tip.chord, gcode.mirrored, "da ponta"},
    };
    for (const auto& side : sides) {
      const double reach = apart * side.gap / cut.span;
      if (!warning.empty() || !(side.gap > cut.span) || !(reach > kMaxTowerReach * side.chord))
        continue;
      warning = "atenção: no painel " + std::to_string(cut.panel) + " a torre " +
                (side.left ? "esquerda" : "direita") + " leva o fio até " +
                FormatFixed(reach, 1, format) + " mm além da face " + side.face +
                " do bloco; aproxime as torres do bloco ou ponha o bloco no meio delas";
    }
  }
  return warning;
}

}  // namespace quellar
