// Which value of a design a box, a cell or a change is about: the core's
// input identities (quellar/input_field.h), by the designer's names.
#pragma once

#include "quellar/wing/input_field.h"

namespace quellar::designer {

using Field = InputField;
using FieldId = InputId;

}  // namespace quellar::designer
