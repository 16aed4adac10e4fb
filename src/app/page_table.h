// The six calculator pages in tab order: for each, its tab, how its controls
// are described and how its handlers are bound.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "calc/form.h"
#include "calc/sheet.h"

namespace zl {

struct PageEntry {
  std::string_view sheet;  // object name of the tab sheet
  std::string_view tabCaption;
  std::function<Sheet()> controls;
  std::function<void(Form&)> bind;
};

std::span<const PageEntry> PageTable();

}  // namespace zl
