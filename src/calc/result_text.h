// The text of a result under the program-wide settings: the precision selector
// and the maximum-precision switch, both read afresh at every call.
#pragma once

#include <string>

#include "calc/form.h"
#include "fields/format.h"
#include "fields/number.h"

namespace zl {

std::string ResultText(const Form& form, Number x, const Ladder& ladder);

}  // namespace zl
