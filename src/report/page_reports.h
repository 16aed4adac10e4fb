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

// The line of a value field: the label, the field's text, the unit.
struct ValueWords {
  std::string_view field;
  std::string_view label;  // ends with " = "
  std::string_view unit;   // begins with a space; empty: none
};

// Heading: the caption of the checked mode box and a colon; then U, I, R, P.
struct OhmReportText {
  const OhmPage& page;
  // The mode boxes as the report tests them: the last checked one names the heading.
  std::array<std::string_view, 8> headingBoxes;
  std::array<ValueWords, 4> values;
};

// Heading by the additive box, then elements 1 to 10 and the total, each with
// the unit the unit switch selects.
struct CombinationReportText {
  const CombinationPage& page;
  std::string_view additiveHeading;    // while the additive box is checked
  std::string_view reciprocalHeading;  // otherwise
};

struct ModeLine {
  std::string_view radio;
  std::string_view text;
};

// A group's section: the group's caption and a colon, the mode line, one line per quantity.
struct GroupReportSection {
  std::vector<ModeLine> modes;     // as tested: the last checked one is written
  std::vector<ValueWords> values;  // one per quantity of the group; the run time by its hours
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
