#include "quellar/calculator/wing_cg.h"

#include "cg_values.h"
#include "quellar/numbers/parse_int32.h"

namespace quellar {
namespace {

using Values = detail::CgValues;

// Parses the three texts in order and computes, or false with *error set
// for the first fault.
bool Calculate(std::string_view root_text, std::string_view tip_text, std::string_view sweep_text,
               Values* values, CgError* error) {
  CgInputs inputs;
  const std::string_view texts[3] = {root_text, tip_text, sweep_text};
  std::int32_t* fields[3] = {&inputs.root, &inputs.tip, &inputs.sweep};
  for (int i = 0; i < 3; ++i) {
    if (!TryParseInt32Text(texts[i], fields[i])) {
      error->kind = ErrorKind::kConvertError;
      error->input = i;
      SetNotAnIntegerMessage(texts[i], &error->message);
      return false;
    }
  }
  return detail::ComputeCgValues(inputs, values, error);
}

// How the results are shown: X (the value of its double) and F as kept.
void AppendNormalText(const Values& values, NumberFormat format, std::string* out) {
  AppendGeneral15(values.normal, format, out);
}
void AppendForwardText(const Values& values, NumberFormat format, std::string* out) {
  AppendGeneral15(values.forward, format, out);
}

// Replaces *out whole: the numbers and both texts.
void SetOutputs(const Values& values, NumberFormat format, CgOutputs* out) {
  out->normal = RoundToDouble(values.normal);  // exact
  out->forward = values.forward;
  out->normal_text.clear();
  AppendNormalText(values, format, &out->normal_text);
  out->forward_text.clear();
  AppendForwardText(values, format, &out->forward_text);
}

CgOutputs NumbersOnly(const Values& values) {
  CgOutputs out;
  out.normal = RoundToDouble(values.normal);  // exact
  out.forward = values.forward;
  return out;
}

}  // namespace

std::variant<CgOutputs, CgError> TryComputeWingCGValues(const CgInputs& inputs) {
  Values values;
  CgError error;
  if (!detail::ComputeCgValues(inputs, &values, &error)) return error;
  return NumbersOnly(values);
}

std::variant<CgOutputs, CgError> TryComputeWingCG(std::string_view root_text,
                                                  std::string_view tip_text,
                                                  std::string_view sweep_text,
                                                  NumberFormat format) {
  Values values;
  CgError error;
  if (!Calculate(root_text, tip_text, sweep_text, &values, &error)) return error;
  CgOutputs out;
  SetOutputs(values, format, &out);
  return out;
}

bool TryAppendWingCG(std::string_view root_text, std::string_view tip_text,
                     std::string_view sweep_text, std::string_view between, NumberFormat format,
                     std::string* out, CgError* error) {
  Values values;
  if (!Calculate(root_text, tip_text, sweep_text, &values, error)) return false;
  AppendNormalText(values, format, out);
  out->append(between);
  AppendForwardText(values, format, out);
  return true;
}

CgOutputs ComputeWingCGValues(const CgInputs& inputs) {
  Values values;
  CgError error;
  if (!detail::ComputeCgValues(inputs, &values, &error)) Raise(error.kind, error.message);
  return NumbersOnly(values);
}

void ComputeWingCG(std::string_view root_text, std::string_view tip_text,
                   std::string_view sweep_text, NumberFormat format, CgOutputs* out) {
  Values values;
  CgError error;
  if (!Calculate(root_text, tip_text, sweep_text, &values, &error)) {
    Raise(error.kind, error.message);
  }
  SetOutputs(values, format, out);
}

CgOutputs ComputeWingCG(std::string_view root_text, std::string_view tip_text,
                        std::string_view sweep_text, NumberFormat format) {
  CgOutputs out;
  ComputeWingCG(root_text, tip_text, sweep_text, format, &out);
  return out;
}

CgResultNotes WingCgResultNotes() {
  return {
      "CG Normal: o ponto a um quarto (25 %) da corda média aerodinâmica, medido do bordo de "
      "ataque da raiz.",
      "CG Adiantado: um ponto a 90 % da distância do CG Normal ao bordo de ataque da raiz, um "
      "pouco à frente dele.",
      "São estimativas para uma asa reta: o ponto neutro da sua asa e o CG para a margem "
      "estática que você escolher estão no Projeto da asa.",
  };
}

}  // namespace quellar
