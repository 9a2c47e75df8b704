// Where a CG falls against the wing's neutral point and the recommended
// static-margin band, in words: the one rule behind every "instável" the
// programs show.
#pragma once

#include <string>

namespace quellar {

// Whether a CG with this static margin (% of the MAC) lies behind the
// neutral point: a gust that raises the nose raises it further, the wing is
// unstable in pitch. A margin of exactly 0 is not (it is on the NP).
constexpr bool IsUnstable(double static_margin) { return static_margin < 0; }

// The CG's place in words, for a sentence that names the CG before it:
// "fica atrás do ponto neutro: instável" (below 0), "fica entre o ponto
// neutro e a faixa: pouco estável" (0 to below kStaticMarginLow), "fica
// dentro da faixa" (kStaticMarginLow to kStaticMarginHigh, both included),
// "fica à frente da faixa: pesado de nariz" (above kStaticMarginHigh).
std::string MarginVerdict(double static_margin);

// What a result adds to a static margin: ": instável" behind the NP, "" otherwise.
std::string StabilityNote(double static_margin);

// The advice for a wing whose CG is behind the neutral point: the one fix
// that comes before any other (reflex, twist and elevons cannot mend it).
inline constexpr const char* kUnstableAdvice =
    "instável: o CG está atrás do ponto neutro; mova o CG para a frente (ou ponha peso no "
    "nariz) até uma margem estática positiva";

}  // namespace quellar
