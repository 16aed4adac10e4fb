// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/group_pages.h"

#include <stdexcept>
#include <string>

namespace zl {

std::vector<Quantity> QuantitiesOf(const std::vector<GroupField>& fields) {
  std::vector<Quantity> quantities;
  for (auto f = fields.begin(); f != fields.end(); ++f) {
    if (!f->runTimeHours) {
      quantities.push_back({f->name});
      continue;
    }
    if (fields.end() - f < 3)
      throw std::logic_error("no minutes and seconds after " + std::string(f->name));
    quantities.push_back({f->name, f[1].name, f[2].name});
    f += 2;
  }
  return quantities;
}

std::vector<std::string_view> ClearOrder(const std::vector<GroupField>& fields) {
  std::vector<std::string_view> cleared;
  for (const GroupField& f : fields) {
    if (!f.runTimeHours) cleared.push_back(f.name);
  }
  for (const GroupField& f : fields) {
    if (f.runTimeHours) cleared.push_back(f.name);
  }
  return cleared;
}

}  // namespace zl
