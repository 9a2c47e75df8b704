#include "quellar/wing/cg_verdict.h"

#include "quellar/wing/design.h"

namespace quellar {

std::string MarginVerdict(double static_margin) {
  if (IsUnstable(static_margin)) return "fica atrás do ponto neutro: instável";
  if (static_margin < kStaticMarginLow) return "fica entre o ponto neutro e a faixa: pouco estável";
  if (static_margin <= kStaticMarginHigh) return "fica dentro da faixa";
  return "fica à frente da faixa: pesado de nariz";
}

std::string StabilityNote(double static_margin) {
  return IsUnstable(static_margin) ? ": instável" : "";
}

}  // namespace quellar
