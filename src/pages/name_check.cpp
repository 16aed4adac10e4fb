// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/name_check.h"

#include <map>
#include <stdexcept>
#include <string>
#include <variant>

namespace zl {
namespace {

using Parents = std::map<std::string_view, std::string_view>;  // control: its group box

Parents ParentsOf(const ControlList& controls) {
  Parents parents;
  for (const Control& c : controls) {
    if (!c.name.empty()) parents.emplace(c.name, c.parent);
  }
  return parents;
}

// The controls a report reads: its fields and the boxes and radio buttons that choose its texts.
std::vector<NameUse> NamesRead(const Report& report) {
  std::vector<NameUse> uses;
  for (const ReportLine& line : report) {
    for (const ReportPiece& piece : line) {
      if (const auto* field = std::get_if<FieldText>(&piece)) uses.push_back({field->field});
      if (const auto* checked = std::get_if<CheckedText>(&piece)) {
        for (const Option& option : checked->options) uses.push_back({option.control});
      }
    }
  }
  return uses;
}

// Where the control the name is used for is missing; empty when it is there.
std::string Missing(const NameUse& use, const Parents& own, const Parents& all) {
  if (use.otherPage) return all.contains(use.name) ? "" : " on any page";
  const auto at = own.find(use.name);
  if (at == own.end()) return " on the page";
  if (!use.group.empty() && at->second != use.group) return " in " + std::string(use.group);
  return "";
}

}  // namespace

void CheckControlNames(std::span<const PageEntry> pages, std::span<const ControlList> controls) {
  if (pages.size() != controls.size()) throw std::logic_error("one control list per page");
  Parents all;
  for (const ControlList& list : controls) all.merge(ParentsOf(list));
  std::string faults;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const Parents own = ParentsOf(controls[i]);
    std::vector<NameUse> uses = pages[i].names();
    if (pages[i].report) {
      const std::vector<NameUse> read = NamesRead(pages[i].report());
      uses.insert(uses.end(), read.begin(), read.end());
    }
    for (const NameUse& use : uses) {
      const std::string missing = Missing(use, own, all);
      if (missing.empty()) continue;
      faults += "\n" + std::string(pages[i].sheet) + ": no control named " + std::string(use.name) +
                missing;
    }
  }
  if (!faults.empty())
    throw std::logic_error("a page description names a control it lacks:" + faults);
}

}  // namespace zl
