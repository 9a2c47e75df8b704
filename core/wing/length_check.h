// The checks that every length of a design shares, the planform's and the
// weighing's positions alike.
#pragma once

#include <optional>
#include <string>

#include "quellar/wing/planform.h"

namespace quellar::detail {

// The error about `field` of panel `panel` (0: not a panel's value), whose
// message is `what`, preceded by "painel N: " for a panel.
DesignError Fault(DesignField field, int panel, const std::string& what);

// A length named `name` ("a corda da raiz"): nullopt when finite, at most
// kMaxLength in size and, when `positive`, greater than 0; otherwise the
// first of those it breaks, in that order, as Fault(field, panel, ...).
std::optional<DesignError> CheckLength(double value, bool positive, DesignField field, int panel,
                                       const std::string& name);

}  // namespace quellar::detail
