#include "quellar/design_report.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

namespace quellar {
namespace {

// x rounded to `decimals` places in fixed notation with the format's
// separator; never "-0".
std::string Fixed(double x, int decimals, NumberFormat format) {
  char buffer[64];
  const double scale = std::pow(10.0, decimals);
  if (std::round(x * scale) == 0) x = 0;
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
  if (error != std::errc()) return std::to_string(x);  // beyond any valid design
  std::string text(buffer, end);
  for (char& c : text) {
    if (c == '.') c = format.decimal_separator;
  }
  return text;
}

// Lengths in the design's unit: 0.1 mm or 0.01 in.
class Writer {
 public:
  Writer(const Design& design, NumberFormat format)
      : inches_(design.units == LengthUnit::kInch), format_(format) {}

  std::string Length(double mm) const {
    return inches_ ? Fixed(mm / kMillimetresPerInch, 2, format_) + " in"
                   : Fixed(mm, 1, format_) + " mm";
  }
  std::string Percent(double percent) const { return Fixed(percent, 1, format_) + " %"; }
  std::string Plain(double x, int decimals) const { return Fixed(x, decimals, format_); }
  std::string Grams(double g) const { return Fixed(g, 1, format_) + " g"; }

 private:
  bool inches_;
  NumberFormat format_;
};

const char* VerdictName(BalanceVerdict verdict) {
  switch (verdict) {
    case BalanceVerdict::kOk:
      return "ok";
    case BalanceVerdict::kAtTarget:
      return "at_target";
    case BalanceVerdict::kNoWeight:
      return "no_weight";
    case BalanceVerdict::kBallastWrongSide:
      return "ballast_wrong_side";
    case BalanceVerdict::kBallastAtTarget:
      return "ballast_at_target";
  }
  return "ok";
}

}  // namespace

std::string FormatDesignReport(const Design& design, const DesignAnalysis& analysis,
                               NumberFormat format) {
  const Writer w(design, format);
  const Geometry& g = analysis.geometry;
  const auto of_mac = [&](double x) { return w.Percent((x - g.mac_x) / g.mac * 100); };
  std::string out;
  const auto line = [&out](const std::string& text) { out += text + "\n"; };
  if (!design.name.empty()) line("Projeto: " + design.name);
  line("Posições medidas para trás a partir do bordo de ataque da raiz.");
  line("Envergadura: " + w.Length(g.span));
  line("Área: " + w.Plain(g.area / 10000, 2) + " dm²");
  line("Alongamento: " + w.Plain(g.aspect_ratio, 2));
  line("Afilamento: " + w.Plain(g.taper, 2));
  line("CMA: " + w.Length(g.mac) + ", a " + w.Length(g.mac_y) + " do centro, bordo de ataque em " +
       w.Length(g.mac_x));
  line("Ponto neutro (malha de vórtices): " + w.Length(analysis.lattice.np) + " (" +
       of_mac(analysis.lattice.np) + " da CMA)");
  line("Ponto neutro (25 % da CMA): " + w.Length(g.np_geometric));
  line("Margem estática: " + w.Percent(analysis.static_margin) + " da CMA");
  line("CG: " + w.Length(analysis.cg) + " (" + of_mac(analysis.cg) + " da CMA)");
  line("Faixa do CG (margem de 15 a 5 %): " + w.Length(analysis.cg_forward_limit) + " a " +
       w.Length(analysis.cg_aft_limit));
  if (design.balance && analysis.balance) {
    const BalanceReadings& r = *design.balance;
    const BalanceResult& b = *analysis.balance;
    if (b.verdict == BalanceVerdict::kNoWeight) {
      line("Balanceamento: sem peso nos apoios");
    } else {
      line("Balanceamento: peso total " + w.Grams(b.total_weight) + ", CG medido em " +
           w.Length(b.measured_cg) + " (margem estática " + w.Percent(b.static_margin) + ")");
      switch (b.verdict) {
        case BalanceVerdict::kOk:
          line("Lastro: " + w.Grams(b.ballast) + " em " + w.Length(r.ballast_position));
          break;
        case BalanceVerdict::kAtTarget:
          line("Lastro: nenhum, o CG já está no lugar");
          break;
        case BalanceVerdict::kBallastWrongSide:
          line("Lastro: em " + w.Length(r.ballast_position) + " não leva o CG ao alvo; " +
               "ponha-o além do alvo, do lado oposto ao CG");
          break;
        case BalanceVerdict::kBallastAtTarget:
          line("Lastro: em " + w.Length(r.ballast_position) + ", sobre o próprio alvo, " +
               "não leva o CG até ele");
          break;
        case BalanceVerdict::kNoWeight:
          break;
      }
      if (b.battery_shift) {
        const double shift = *b.battery_shift;
        line("Bateria (" + w.Grams(r.battery_weight) + "): " +
             (shift == 0 ? std::string("fica onde está")
                         : "mover " + w.Length(std::fabs(shift)) +
                               (shift < 0 ? " para a frente" : " para trás")));
      }
    }
  }
  return out;
}

std::string FormatDesignJson(const Design& design, const DesignAnalysis& analysis) {
  const Geometry& g = analysis.geometry;
  nlohmann::ordered_json out;
  if (!design.name.empty()) out["name"] = design.name;
  out["span"] = g.span;
  out["area"] = g.area;
  out["aspect_ratio"] = g.aspect_ratio;
  out["taper"] = g.taper;
  out["mac"] = g.mac;
  out["mac_y"] = g.mac_y;
  out["mac_x"] = g.mac_x;
  out["np_geometric"] = g.np_geometric;
  out["np"] = analysis.lattice.np;
  out["cl_alpha"] = analysis.lattice.cl_alpha;
  out["static_margin"] = analysis.static_margin;
  out["cg"] = analysis.cg;
  out["cg_aft_limit"] = analysis.cg_aft_limit;
  out["cg_forward_limit"] = analysis.cg_forward_limit;
  if (analysis.balance) {
    const BalanceResult& b = *analysis.balance;
    nlohmann::ordered_json balance;
    balance["verdict"] = VerdictName(b.verdict);
    balance["total_weight"] = b.total_weight;
    if (b.verdict != BalanceVerdict::kNoWeight) {
      balance["measured_cg"] = b.measured_cg;
      balance["static_margin"] = b.static_margin;
      balance["ballast"] = b.ballast;
      if (b.battery_shift) balance["battery_shift"] = *b.battery_shift;
    }
    out["balance"] = std::move(balance);
  }
  return out.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace quellar
