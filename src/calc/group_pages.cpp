// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/group_pages.h"

#include <algorithm>

namespace zl {

std::vector<Quantity> QuantitiesOf(const std::vector<GroupField>& fields) {
  std::vector<Quantity> quantities;
  for (auto f = fields.begin(); f != fields.end(); ++f) {
    // Hours without the minutes and seconds after them count as a plain field;
    // the name check reports them.
    if (!f->runTimeHours || fields.end() - f < 3) {
      quantities.push_back({f->quantity, f->name});
      continue;
    }
    quantities.push_back({f->quantity, f->name, f[1].name, f[2].name});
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

const GroupRadio& CalcGroup::Direction(int result) const {
  return *std::ranges::find(radios, result, &GroupRadio::result);
}

const Quantity& CalcGroup::QuantityAt(int index) const {
  return *std::ranges::find(quantities, index, &Quantity::index);
}

const GroupField& CalcGroup::Field(std::string_view name) const {
  return *std::ranges::find(fields, name, &GroupField::name);
}

}  // namespace zl
