// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/page_names.h"

#include <initializer_list>

#include "calc/program_wide.h"

namespace zl {
namespace {

// Appends names that stand anywhere on the page.
template <class Names>
void AddAll(std::vector<NameUse>& uses, const Names& names) {
  for (std::string_view name : names) uses.push_back({name});
}
void AddAll(std::vector<NameUse>& uses, std::initializer_list<std::string_view> names) {
  AddAll<std::initializer_list<std::string_view>>(uses, names);
}

}  // namespace

std::vector<NameUse> NamesUsed(const OhmPage& page) {
  std::vector<NameUse> uses;
  for (const OhmField& f : page.fields) AddAll(uses, {f.edit, f.label, f.unitLabel});
  for (const OhmMode& mode : page.modes) uses.push_back({mode.box});
  AddAll(uses, {page.computeButton, page.inputLock, page.selectorGroup, page.selectorLabel,
                page.selector, page.clearExceptResultButton, page.clearAllButton,
                page.zeroFillButton, page.correctButton, kMaxPrecisionBox});
  return uses;
}

std::vector<NameUse> NamesUsed(const CombinationPage& page) {
  std::vector<NameUse> uses;
  AddAll(uses, page.AllFields());
  AddAll(uses, page.elementLabels);
  AddAll(uses, page.elementUnitLabels);
  AddAll(uses,
         {page.totalLabel, page.totalUnitLabel, page.additiveBox, page.reciprocalBox,
          page.firstElementBox, page.unitSwitch, page.inputLock, page.computeButton,
          page.clearElementsButton, page.clearRestButton, page.zeroFillButton, page.correctButton});
  uses.push_back({page.selector, {}, true});
  uses.push_back({kMaxPrecisionBox, {}, true});
  return uses;
}

std::vector<NameUse> NamesUsed(const GroupPage& page) {
  std::vector<NameUse> uses;
  for (const CalcGroup& group : page.groups) {
    for (const GroupField& field : group.fields) uses.push_back({field.name, group.box});
    for (const GroupRadio& radio : group.radios) uses.push_back({radio.name, group.box});
    uses.push_back({group.clearButton, group.box});
    uses.push_back({group.computeButton, group.box});
    AddAll(uses, {group.box, group.selector});
  }
  if (!page.selectorFrame.empty()) uses.push_back({page.selectorFrame});
  uses.push_back({kMaxPrecisionBox, {}, true});
  return uses;
}

}  // namespace zl
