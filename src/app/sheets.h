// Builders of the calculator pages' controls.
#pragma once

#include "app/sheet_builder.h"
#include "calc/combination_pages.h"

namespace zl {

void BuildOhmSheet(const SheetBuilder& sheet);
void BuildCombinationSheet(const SheetBuilder& sheet, const CombinationPage& page);

}  // namespace zl
