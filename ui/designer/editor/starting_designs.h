// The designs a designer window starts from: the core's (design_edits.h).
#pragma once

#include "quellar/wing/design_edits.h"

namespace quellar::designer {

using quellar::DesignFromCalculator;
using quellar::NewDesign;
using quellar::SampleDesign;

}  // namespace quellar::designer
