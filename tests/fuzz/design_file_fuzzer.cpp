// ReadDesign over any bytes: never a crash, an error with a place inside the
// text (or none), or a design that passes every check and survives a write
// and a second read unchanged.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "fuzz_check.h"
#include "quellar/design.h"
#include "quellar/design_file.h"

namespace {

bool SameDesign(const quellar::Design& a, const quellar::Design& b) {
  if (a.name != b.name || a.planform.root_chord != b.planform.root_chord ||
      a.planform.panels.size() != b.planform.panels.size() || a.static_margin != b.static_margin ||
      a.units != b.units || a.balance.has_value() != b.balance.has_value()) {
    return false;
  }
  for (std::size_t i = 0; i < a.planform.panels.size(); ++i) {
    const quellar::Panel& p = a.planform.panels[i];
    const quellar::Panel& q = b.planform.panels[i];
    if (p.span != q.span || p.tip_chord != q.tip_chord || p.sweep != q.sweep) return false;
  }
  if (!a.balance) return true;
  const quellar::BalanceReadings& r = *a.balance;
  const quellar::BalanceReadings& s = *b.balance;
  return r.front_weight == s.front_weight && r.front_position == s.front_position &&
         r.rear_weight == s.rear_weight && r.rear_position == s.rear_position &&
         r.ballast_position == s.ballast_position && r.battery_weight == s.battery_weight;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto result = quellar::ReadDesign(text);
  if (const auto* error = std::get_if<quellar::DesignFileError>(&result)) {
    FUZZ_CHECK(!error->message.empty());
    FUZZ_CHECK((error->line == 0) == (error->column == 0));
    const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
    FUZZ_CHECK(error->line >= 0 && error->line <= lines);
    FUZZ_CHECK(error->column >= 0 && static_cast<std::size_t>(error->column) <= size + 1);
    return 0;
  }
  const quellar::Design& design = std::get<quellar::Design>(result);
  FUZZ_CHECK(!quellar::ValidatePlanform(design.planform));
  FUZZ_CHECK(!quellar::ValidateDesignValues(design));
  const std::string written = quellar::WriteDesign(design);
  const auto again = quellar::ReadDesign(written);
  FUZZ_CHECK(std::holds_alternative<quellar::Design>(again));
  FUZZ_CHECK(SameDesign(std::get<quellar::Design>(again), design));
  FUZZ_CHECK(quellar::WriteDesign(std::get<quellar::Design>(again)) == written);
  return 0;
}
