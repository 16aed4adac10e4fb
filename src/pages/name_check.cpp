// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/name_check.h"

#include <algorithm>
#include <map>
#include <numeric>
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

// "where: what", as the message lists a fault: where is a page or a group box.
std::string At(std::string_view where, std::string_view what) {
  std::string line(where);
  return line.append(": ").append(what);
}

// Every name given to a second control, on the same page or another one.
std::vector<std::string> Duplicates(std::span<const PageEntry> pages,
                                    std::span<const ControlList> controls) {
  std::map<std::string_view, std::string_view> sheetOf;  // control: the first sheet naming it
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    for (const Control& c : controls[i]) {
      if (c.name.empty()) continue;
      const auto [first, isNew] = sheetOf.emplace(c.name, pages[i].sheet);
      if (isNew) continue;
      std::string fault = "a second control named " + c.name;
      if (first->second != pages[i].sheet)
        fault += " (the first on " + std::string(first->second) + ")";
      faults.push_back(At(pages[i].sheet, fault));
    }
  }
  return faults;
}

// Whether `order` holds each of 0 to size - 1 once.
bool IsPermutation(std::span<const int> order) {
  std::vector<int> all(order.size());
  std::iota(all.begin(), all.end(), 0);
  return std::ranges::is_permutation(order, all);
}

class GroupLinks {
 public:
  GroupLinks(const CalcGroup& group, std::vector<std::string>& faults)
      : group_(group), faults_(faults) {}

  void CheckQuantities() const {
    for (auto f = group_.fields.begin(); f != group_.fields.end(); ++f) {
      if (f->runTimeHours && group_.fields.end() - f < 3)
        Fault(std::string(f->name) + " has no minutes and seconds after it");
    }
    if (group_.quantities.size() > std::tuple_size_v<GroupValues>)
      Fault("more quantities than a group computes with");
    for (std::size_t i = 0; i < group_.quantities.size(); ++i) {
      const Quantity& q = group_.quantities[i];
      if (q.index != static_cast<int>(i))
        Fault(std::string(q.field) + " holds quantity " + std::to_string(q.index) +
              " in the place of quantity " + std::to_string(i));
    }
  }

  void CheckDirections() const {
    for (const GroupRadio& radio : group_.radios) {
      const std::string name(radio.name);
      if (!Holds(radio.result)) Fault(name + " computes " + Named(radio.result));
      for (int q : radio.positive) {
        if (!Holds(q)) Fault(name + " reads " + Named(q));
      }
      if (std::ranges::count(group_.radios, radio.result, &GroupRadio::result) > 1)
        Fault(name + " computes what another radio button computes");
      const bool runTime = Holds(radio.result) && group_.QuantityAt(radio.result).IsRunTime();
      if (radio.formula == nullptr || (radio.ladder == nullptr && !runTime))
        Fault(name + " lacks its formula or its ladder");
    }
    for (int result : group_.tested) Computed(result, "tested");
    Computed(group_.byDefault, "the default");
  }

  void CheckReport(const GroupReportSection& section) const {
    for (int result : section.modes) Computed(result, "a mode line of the report");
    for (const QuantityWords& words : section.words) {
      if (!Holds(words.quantity)) Fault("the report names " + Named(words.quantity));
    }
  }

 private:
  bool Holds(int q) const { return q >= 0 && q < static_cast<int>(group_.quantities.size()); }
  static std::string Named(int q) {
    return "quantity " + std::to_string(q) + ", which no field holds";
  }
  // A direction named by what it computes must have a radio button.
  void Computed(int result, const std::string& as) const {
    if (std::ranges::find(group_.radios, result, &GroupRadio::result) == group_.radios.end())
      Fault("no radio button computes quantity " + std::to_string(result) + ", " + as);
  }
  void Fault(const std::string& text) const { faults_.push_back(At(group_.box, text)); }

  const CalcGroup& group_;
  std::vector<std::string>& faults_;
};

}  // namespace

std::vector<std::string> LinkFaults(const OhmPage& page, const OhmReportText& report) {
  std::vector<std::string> faults;
  if (std::ranges::count(page.modes, true, &OhmMode::checkedAtStart) != 1)
    faults.emplace_back("not exactly one mode box checked at start");
  if (!IsPermutation(report.headingOrder))
    faults.emplace_back("the report's order of the mode boxes does not name each once");
  return faults;
}

std::vector<std::string> LinkFaults(const CombinationPage& /*page*/,
                                    const CombinationReportText& /*report*/) {
  return {};  // its report and logic follow from the fixed layout of the page
}

std::vector<std::string> LinkFaults(const GroupPage& page, const GroupReportText& report) {
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < page.groups.size(); ++i) {
    const GroupLinks links(page.groups[i], faults);
    links.CheckQuantities();
    links.CheckDirections();
    links.CheckReport(report.sections[i]);
  }
  return faults;
}

std::string DescriptionFaults(std::span<const PageEntry> pages,
                              std::span<const ControlList> controls) {
  Parents all;
  for (const ControlList& list : controls) all.merge(ParentsOf(list));
  std::vector<std::string> faults = Duplicates(pages, controls);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const std::string sheet(pages[i].sheet);
    const std::vector<std::string> links = pages[i].linkFaults();
    for (const std::string& fault : links) faults.push_back(At(sheet, fault));
    std::vector<NameUse> uses = pages[i].names();
    // A report built from a description whose links fail would index past its lists.
    if (pages[i].report && links.empty()) {
      const std::vector<NameUse> read = NamesRead(pages[i].report());
      uses.insert(uses.end(), read.begin(), read.end());
    }
    const Parents own = ParentsOf(controls[i]);
    for (const NameUse& use : uses) {
      const std::string missing = Missing(use, own, all);
      if (!missing.empty())
        faults.push_back(At(sheet, "no control named " + std::string(use.name) + missing));
    }
  }
  if (faults.empty()) return {};
  std::string message = "the page descriptions do not hold together:";
  for (const std::string& fault : faults) message += "\n" + fault;
  return message;
}

}  // namespace zl
