// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report's bytes for each page in chosen states: Windows-1251, every line
// ending in CR LF, no byte-order mark. Expected bytes come from iconv, an
// encoder the program does not use, and once spelled out byte by byte.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "cp1251_oracle.h"
#include "pages_harness.h"
#include "report/page_reports.h"
#include "report/report_file.h"

namespace zl {
namespace {

using testing::PagesHarness;
using Lines = std::vector<std::string>;

// A value line: label, field text and unit joined directly.
std::string Value(std::string_view label, std::string_view text, std::string_view unit = "") {
  // Nothing is inserted between the parts, so labels end and units begin with their own spaces.
  return std::string(label) + std::string(text) + std::string(unit);
}

// The hours, minutes and seconds of a run time as its line shows them.
std::string RunTime(std::string_view hours, std::string_view minutes, std::string_view seconds) {
  // RunTime("13", "20", "0") gives "13 : 20 : 0".
  return std::string(hours) + " : " + std::string(minutes) + " : " + std::string(seconds);
}

std::string Expected(const Lines& lines) {
  std::string bytes;
  // Each line is encoded on its own and CR LF is added after it, so the line endings never pass
  // through the encoder; empty Lines give empty bytes.
  for (const std::string& line : lines) bytes += testing::Cp1251(line) + "\r\n";
  return bytes;
}

std::string ReportFileBytes(const Report& report, const PagesHarness& h) {
  // The report's lines are read from the harness form at this moment, so setUp must run before
  // this call.
  return ReportBytes(ReportLines(report, h.form)).toStdString();
}

// Distinct texts for elements 1 to 10 and the total, so that a line showing
// another field's text stands out.
const Lines kElementTexts = {"1", "2.5", "0.", "", "-4", "1e3", "7,5", " 8 ", "9", "10", "0.3"};

void SetElements(PagesHarness& h, const CombinationPage& page) {
  const auto fields = page.AllFields();
  // Field i gets kElementTexts[i], so AllFields must list at most eleven fields: the elements in
  // order and then the total.
  for (std::size_t i = 0; i < fields.size(); ++i) h.Set({{fields[i], kElementTexts[i]}});
}

// Lines 2 to 12 of a combination report for kElementTexts.
Lines ElementLines(const std::string& symbol, const std::string& totalLabel,
                   const std::string& unit) {
  Lines lines;
  // Builds lines such as symbol "R", i = 2 and unit U giving "R3 = 0." followed by U, since
  // kElementTexts[2] is "0.".
  for (int i = 0; i < 10; ++i) {
    std::string line = symbol;
    lines.push_back(
        line.append(std::to_string(i + 1)).append(" = ").append(kElementTexts[i]).append(unit));
  }
  lines.push_back(totalLabel + kElementTexts[10] + unit);
  return lines;
}

Lines Join(Lines first, const Lines& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

// Every field of a fresh harness reads "0.", which is why each value line here carries that text.
const Lines kOhmAtStart = {
    "Вычислить силу тока (I=U/R):", Value("U = ", "0.", " Вольт"), Value("I = ", "0.", " Ампер"),
    Value("R = ", "0.", " Ом"),     Value("P = ", "0.", " Ватт"),
};

const Lines kUsefulAtStart = {
    "Расчет времени работы аккумулятора:",
    "Расчет Т (работы):",
    Value("C(акум.) = ", "0.", " мА*ч"),
    Value("I(розр.) = ", "0.", " мА"),
    Value("T(работы) = ", RunTime("0.", "0.", "0."), " Час:Мин:Сек"),
    "",
    "Расчет коэффициента усиления и силы тока транзистора:",
    "Расчет Iбазы:",
    Value("Iкол. = ", "0.", " мА"),
    Value("h21э = ", "0."),
    Value("Iбазы = ", "0.", " мА"),
    "",
    "Расчет емкостного сопротивления конденсатора в цепи переменного тока:",
    "Расчет Xc (сопротивления):",
    Value("f тока = ", "0.", " Гц"),
    Value("C = ", "0.", " мкФ"),
    Value("Xc = ", "0.", " Ом"),
};

const Lines kCoilAtStart = {
    "Расчет индуктивного сопротивления катушки переменному току:",
    "Расчет XL (инд.сопр.):",
    Value("f тока = ", "0.", " Гц"),
    Value("L (индукт.кат.) = ", "0.", " Гн"),
    Value("XL (инд.сопр.) = ", "0.", " Ом"),
    "",
    "Расчет полного сопротивления катушки индуктивности переменному току:",
    "Расчет Z (полн.сопр.):",
    Value("R (акт.сопр.) = ", "0.", " Ом"),
    Value("XL (инд.сопр.) = ", "0.", " Ом"),
    Value("Z (полн.сопр.) = ", "0.", " Ом"),
    "",
    "Расчет добротности катушки индуктивности в цепи переменного тока:",
    "Расчет Q (добротн.кат.):",
    Value("f тока = ", "0.", " Гц"),
    Value("L (индукт.кат.) = ", "0.", " Гн"),
    Value("Q (добротн.кат.) = ", "0."),
    Value("R (акт.сопр.) = ", "0.", " Ом"),
};

Lines Replace(Lines lines, std::size_t index, const std::string& line) {
  // at() throws for an index past the end instead of writing outside the vector.
  lines.at(index) = line;
  return lines;
}

void UncheckAllRadios(PagesHarness& h, const GroupPage& page) {
  // Unchecks every radio of every group on the page, so no mode line can be chosen.
  for (const CalcGroup& group : page.groups) {
    for (const GroupRadio& radio : group.radios) h.Check(radio.name, false);
  }
}

struct BytesCase {
  const char* what;
  // A factory, so each case builds its own Report rather than sharing one across cases.
  std::function<Report()> report;
  std::function<void(PagesHarness&)> setUp;
  Lines expected;
};

Report Ohm() { return BuildReport(kOhmReport); }
Report Resistors() { return BuildReport(kResistorReport); }
Report Capacitors() { return BuildReport(kCapacitorReport); }
Report Inductors() { return BuildReport(kInductorReport); }
Report Coil() { return BuildReport(kCoilReport); }
Report Useful() { return BuildReport(kUsefulReport); }
void AtStart(PagesHarness&) {}

const BytesCase kCases[] = {
    {"Ohm's law page at start", Ohm, AtStart, kOhmAtStart},
    {"fields emptied by the clear command",
     Ohm,
     [](PagesHarness& h) { h.Click("Button8"); },
     {"Вычислить силу тока (I=U/R):", Value("U = ", "", " Вольт"), Value("I = ", "", " Ампер"),
      Value("R = ", "", " Ом"), Value("P = ", "", " Ватт")}},
    {"field texts exactly as they stand: not parsed, trimmed or rounded",
     Ohm,
     [](PagesHarness& h) {
       // Spaces, a comma, an exponent, a minus zero and a letter all reach the report unchanged.
       h.Set({{"Edit12", " 12,50 "}, {"Edit13", "3.0001e-7"}, {"Edit14", "-0"}, {"Edit15", "x"}});
     },
     {"Вычислить силу тока (I=U/R):", Value("U = ", " 12,50 ", " Вольт"),
      Value("I = ", "3.0001e-7", " Ампер"), Value("R = ", "-0", " Ом"),
      Value("P = ", "x", " Ватт")}},
    {"no mode box checked: an empty first line", Ohm,
     [](PagesHarness& h) { h.Check("CheckBox7", false); }, Replace(kOhmAtStart, 0, "")},
    {"a character outside Windows-1251 becomes a question mark", Ohm,
     [](PagesHarness& h) {
       // é and ≈ have no Windows-1251 byte; each becomes a single question mark.
       h.Set({{"Edit12", "1\u00e92\u2248"}});
     },
     Replace(kOhmAtStart, 1, Value("U = ", "1?2?", " Вольт"))},
    {"resistors with the additive box unchecked: parallel, ohms", Resistors,
     [](PagesHarness& h) { SetElements(h, kResistorPage); },
     Join({"Параллельное соединение резисторов:"}, ElementLines("R", "Rобщ = ", " Ом"))},
    {"resistors in series, in kilohms", Resistors,
     [](PagesHarness& h) {
       SetElements(h, kResistorPage);
       h.Check("CheckBox4");
       h.Check("CheckBox5", false);
       h.Check("CheckBox3");
     },
     Join({"Последовательное соединение резисторов:"}, ElementLines("R", "Rобщ = ", " кОм"))},
    {"capacitors: the unchecked box means series, nanofarads", Capacitors,
     [](PagesHarness& h) { SetElements(h, kCapacitorPage); },
     Join({"Последовательное соединение конденсаторов:"}, ElementLines("C", "Cобщ = ", " нФ"))},
    {"capacitors: the checked box means parallel, microfarads", Capacitors,
     [](PagesHarness& h) {
       SetElements(h, kCapacitorPage);
       h.Check("CheckBox13");
       h.Check("CheckBox14", false);
       h.Check("CheckBox16");
     },
     Join({"Параллельное соединение конденсаторов:"}, ElementLines("C", "Cобщ = ", " мкФ"))},
    {"inductors at start: parallel, henries", Inductors,
     [](PagesHarness& h) { SetElements(h, kInductorPage); },
     Join({"Параллельное соединение катушек индуктивности:"}, ElementLines("L", "Lобщ = ", " Гн"))},
    {"inductors in series, in millihenries", Inductors,
     [](PagesHarness& h) {
       SetElements(h, kInductorPage);
       h.Check("CheckBox21");
       h.Check("CheckBox22", false);
       h.Check("CheckBox24");
     },
     Join({"Последовательное соединение катушек индуктивности:"},
          ElementLines("L", "Lобщ = ", " мГн"))},
    {"useful calculations at start", Useful, AtStart, kUsefulAtStart},
    {"useful calculations with each field's own text",
     Useful,
     [](PagesHarness& h) {
       h.Set({{"Edit27", "2000"},
              {"Edit28", "150"},
              {"Memo1", "13"},
              {"Edit36", "20"},
              {"Edit37", "0"},
              {"Edit30", "100"},
              {"Edit31", "50"},
              {"Edit32", "2.000"},
              {"Edit33", "50"},
              {"Edit34", "10"},
              {"Edit35", "318.310"}});
     },
     {"Расчет времени работы аккумулятора:", "Расчет Т (работы):",
      Value("C(акум.) = ", "2000", " мА*ч"), Value("I(розр.) = ", "150", " мА"),
      Value("T(работы) = ", RunTime("13", "20", "0"), " Час:Мин:Сек"), "",
      "Расчет коэффициента усиления и силы тока транзистора:", "Расчет Iбазы:",
      Value("Iкол. = ", "100", " мА"), Value("h21э = ", "50"), Value("Iбазы = ", "2.000", " мА"),
      "", "Расчет емкостного сопротивления конденсатора в цепи переменного тока:",
      "Расчет Xc (сопротивления):", Value("f тока = ", "50", " Гц"), Value("C = ", "10", " мкФ"),
      Value("Xc = ", "318.310", " Ом")}},
    {"useful calculations with no radio button checked: empty mode lines", Useful,
     [](PagesHarness& h) { UncheckAllRadios(h, kUsefulPage); },
     Replace(Replace(Replace(kUsefulAtStart, 1, ""), 7, ""), 13, "")},
    {"a line break inside the hours field splits its line", Useful,
     [](PagesHarness& h) {
       // The hours field's line break ends the line after "1", which keeps the label but loses the
       // unit; "2" starts the next line, which carries the rest of the run time and the unit.
       h.Set({{"Memo1", "1\r\n2"}});
     },
     [] {
       Lines lines = Replace(kUsefulAtStart, 4, RunTime("2", "0.", "0.") + " Час:Мин:Сек");
       lines.insert(lines.begin() + 4, Value("T(работы) = ", "1"));
       return lines;
     }()},
    {"empty lines inside the hours field stay", Useful,
     [](PagesHarness& h) {
       // \n and \r each break the line, even in the order \n\r, so the pieces are "", "", "1" and
       // "", and the last empty piece starts the run-time line.
       h.Set({{"Memo1", "\n\r1\r"}});
     },
     [] {
       Lines lines = Replace(kUsefulAtStart, 4, RunTime("", "0.", "0.") + " Час:Мин:Сек");
       lines.insert(lines.begin() + 4, {"T(работы) = ", "", "1"});
       return lines;
     }()},
    {"coil at start", Coil, AtStart, kCoilAtStart},
    {"coil with each field's own text",
     Coil,
     [](PagesHarness& h) {
       h.Set({{"Edit29", "50"},
              {"Edit38", "0.1"},
              {"Edit39", "31.416"},
              {"Edit40", "3"},
              {"Edit41", "4"},
              {"Edit42", "5.000"},
              {"Edit43", "1000"},
              {"Edit44", "0.01"},
              {"Edit45", "12.566"},
              {"Edit46", "5"}});
     },
     {"Расчет индуктивного сопротивления катушки переменному току:", "Расчет XL (инд.сопр.):",
      Value("f тока = ", "50", " Гц"), Value("L (индукт.кат.) = ", "0.1", " Гн"),
      Value("XL (инд.сопр.) = ", "31.416", " Ом"), "",
      "Расчет полного сопротивления катушки индуктивности переменному току:",
      "Расчет Z (полн.сопр.):", Value("R (акт.сопр.) = ", "3", " Ом"),
      Value("XL (инд.сопр.) = ", "4", " Ом"), Value("Z (полн.сопр.) = ", "5.000", " Ом"), "",
      "Расчет добротности катушки индуктивности в цепи переменного тока:",
      "Расчет Q (добротн.кат.):", Value("f тока = ", "1000", " Гц"),
      Value("L (индукт.кат.) = ", "0.01", " Гн"), Value("Q (добротн.кат.) = ", "12.566"),
      Value("R (акт.сопр.) = ", "5", " Ом")}},
    {"coil with no radio button checked: empty mode lines", Coil,
     [](PagesHarness& h) { UncheckAllRadios(h, kCoilPage); },
     Replace(Replace(Replace(kCoilAtStart, 1, ""), 7, ""), 13, "")},
};

TEST(ReportBytes, EachPageInItsStates) {
  for (const BytesCase& c : kCases) {
    SCOPED_TRACE(c.what);
    PagesHarness h;
    c.setUp(h);
    // Drops the writes made during setUp, so the check below sees only writes made while the
    // report was built.
    h.TakeWrites();
    EXPECT_EQ(ReportFileBytes(c.report(), h), Expected(c.expected));
    EXPECT_TRUE(h.TakeWrites().empty()) << "writing the report changed a field";
  }
}

// The same bytes spelled out, so the oracle cannot hide an encoding fault.
TEST(ReportBytes, OhmPageAtStartByteForByte) {
  PagesHarness h;
  // Spelled out by hand, so a fault shared by the program's encoder and iconv would still show.
  EXPECT_EQ(ReportFileBytes(Ohm(), h),
            "\xC2\xFB\xF7\xE8\xF1\xEB\xE8\xF2\xFC \xF1\xE8\xEB\xF3 \xF2\xEE\xEA\xE0 (I=U/R):\r\n"
            "U = 0. \xC2\xEE\xEB\xFC\xF2\r\n"
            "I = 0. \xC0\xEC\xEF\xE5\xF0\r\n"
            "R = 0. \xCE\xEC\r\n"
            "P = 0. \xC2\xE0\xF2\xF2\r\n");
}

// The battery's mode lines name T, C and I with Cyrillic letters.
TEST(ReportBytes, BatteryModeLetters) {
  struct LetterCase {
    const char* radio;
    char letter;
  };
  for (const LetterCase c : {LetterCase{"RadioButton5", '\xD2'}, LetterCase{"RadioButton4", '\xD1'},
                             LetterCase{"RadioButton6", '\xB2'}}) {
    SCOPED_TRACE(c.radio);
    PagesHarness h;
    // Exactly one of the three radios ends up checked; the string_view comparison matches by
    // content, not by pointer.
    for (const char* radio : {"RadioButton4", "RadioButton5", "RadioButton6"})
      h.Check(radio, radio == std::string_view(c.radio));
    const std::string bytes = ReportFileBytes(Useful(), h);
    // Skips the first line and its CR LF, then takes ten bytes: a six-byte word, a space, the
    // letter and " (".
    const std::string line2 = bytes.substr(bytes.find("\r\n") + 2, 10);
    EXPECT_EQ(line2, std::string("\xD0\xE0\xF1\xF7\xE5\xF2 ") + c.letter + " (");
  }
}

}  // namespace
}  // namespace zl
