// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report of each page: its description names the controls, and these
// texts are the words the report writes around them.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "calc/combination_pages.h"
#include "calc/group_pages.h"
#include "calc/ohm_page.h"
#include "report/report.h"

namespace zl {

// Heading: the caption of the checked mode box and a colon; then U, I, R, P,
// each as its name label and its unit label show it, but for the units the
// report spells out.
struct OhmReportText {
  const OhmPage& page;
  // The mode boxes as the report tests them, by their place in the page's
  // modes: the last checked one names the heading.
  std::array<int, 8> headingOrder;
  std::array<std::string_view, 4> units;  // U, I, R, P; empty: the unit label's text
};

// Heading by the additive box, then elements 1 to 10 and the total, each with
// the unit the unit switch selects.
struct CombinationReportText {
  const CombinationPage& page;
  std::string_view additiveHeading;    // while the additive box is checked
  std::string_view reciprocalHeading;  // otherwise
};

// What a group's report writes for a quantity where its field's caption and
// unit are not what it writes.
struct QuantityWords {
  int quantity;                 // of the group's enumeration (calc/group_quantities.h)
  std::string_view label = {};  // the value line's name; empty: the field's caption
  std::string_view mode = {};   // the mode line's, after "Расчет "; empty: the label
  std::string_view unit = {};   // empty: the field's unit
};

// A group's section: the group's caption and a colon, the mode line, one line
// per quantity in the order of the fields: "name = ", the field's text, the unit.
struct GroupReportSection {
  // The directions by what they compute, as the report tests them: the last
  // checked one names the mode line.
  std::vector<int> modes;
  std::vector<QuantityWords> words;  // only where they differ from the page's
};

// The groups' sections, top to bottom, with an empty line between them.
struct GroupReportText {
  const GroupPage& page;
  std::array<GroupReportSection, 3> sections;
};

extern const OhmReportText kOhmReport;
extern const CombinationReportText kResistorReport;
extern const CombinationReportText kCapacitorReport;
extern const CombinationReportText kInductorReport;
extern const GroupReportText kCoilReport;
extern const GroupReportText kUsefulReport;

Report BuildReport(const OhmReportText& text);
Report BuildReport(const CombinationReportText& text);
Report BuildReport(const GroupReportText& text);

}  // namespace zl
