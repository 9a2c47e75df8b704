#include "quellar/design.h"

#include <cmath>
#include <exception>
#include <string>

#include "length_check.h"

namespace quellar {
namespace {

using detail::CheckLength;
using detail::Fault;

std::optional<DesignError> CheckBalance(const BalanceReadings& r) {
  const struct {
    double value;
    bool weight;
    const char* name;
  } values[] = {
      {r.front_weight, true, "o peso no apoio dianteiro"},
      {r.front_position, false, "a posição do apoio dianteiro"},
      {r.rear_weight, true, "o peso no apoio traseiro"},
      {r.rear_position, false, "a posição do apoio traseiro"},
      {r.ballast_position, false, "a posição do lastro"},
      {r.battery_weight, true, "o peso da bateria"},
  };
  for (const auto& v : values) {
    const std::string name = std::string("balanceamento: ") + v.name;
    if (!v.weight) {
      if (auto error = CheckLength(v.value, false, DesignField::kBalance, 0, name)) return error;
      continue;
    }
    if (!std::isfinite(v.value)) {
      return Fault(DesignField::kBalance, 0, name + " deve ser um número finito");
    }
    if (v.value < 0) return Fault(DesignField::kBalance, 0, name + " não pode ser negativo");
    if (v.value > kMaxWeight) {
      return Fault(DesignField::kBalance, 0, name + " deve ser no máximo 1000000 g");
    }
  }
  if (r.battery_weight > r.front_weight + r.rear_weight) {
    return Fault(DesignField::kBalance, 0,
                 "balanceamento: o peso da bateria não pode passar do peso total");
  }
  return std::nullopt;
}

}  // namespace

std::optional<DesignError> ValidateDesignValues(const Design& design) {
  if (!std::isfinite(design.static_margin)) {
    return Fault(DesignField::kStaticMargin, 0, "a margem estática deve ser um número finito");
  }
  if (design.static_margin < kMinStaticMargin || design.static_margin > kMaxStaticMargin) {
    return Fault(DesignField::kStaticMargin, 0, "a margem estática deve estar entre -50 e 50 %");
  }
  if (design.balance) return CheckBalance(*design.balance);
  return std::nullopt;
}

std::variant<DesignAnalysis, DesignError> AnalyseDesign(const Design& design,
                                                        const LatticeOptions& lattice) {
  if (auto error = ValidatePlanform(design.planform)) return *error;
  if (auto error = ValidateDesignValues(design)) return *error;
  DesignAnalysis analysis;
  try {
    analysis.geometry = ComputeGeometry(design.planform);
    analysis.lattice = SolveVortexLattice(design.planform, lattice);
  } catch (const std::exception&) {
    // Only memory can run out, for a lattice far beyond the default.
    return Fault(DesignField::kNone, 0, "memória insuficiente para a malha de vórtices pedida");
  }
  // Neighbouring dimensions millions of times apart leave the lattice's
  // system without a meaningful solution: say so rather than show it.
  const LatticeResult& lattice_result = analysis.lattice;
  const Geometry& geometry = analysis.geometry;
  if (!(lattice_result.cl_alpha > 0) || !std::isfinite(lattice_result.cl_alpha) ||
      !(lattice_result.np >= geometry.x_front && lattice_result.np <= geometry.x_back)) {
    return Fault(DesignField::kPanels, 0,
                 "as proporções da asa são extremas demais para calcular o ponto neutro");
  }
  const double np = analysis.lattice.np;
  const double mac = analysis.geometry.mac;
  analysis.static_margin = design.static_margin;
  analysis.cg = np - design.static_margin / 100 * mac;
  analysis.cg_aft_limit = np - kStaticMarginLow / 100 * mac;
  analysis.cg_forward_limit = np - kStaticMarginHigh / 100 * mac;
  if (design.balance) analysis.balance = ComputeBalance(*design.balance, np, mac, analysis.cg);
  return analysis;
}

}  // namespace quellar
