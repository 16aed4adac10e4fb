#include "app/sheets.h"
#include "calc/ohm_page.h"

namespace zl {
namespace {

constexpr int kElementTypingLimit = 22;
constexpr int kTotalTypingLimit = 27;

}  // namespace

void BuildCombinationSheet(const SheetBuilder& sheet, const CombinationPage& page) {
  // Tab order: elements, total, boxes top to bottom, buttons top to bottom.
  for (int i = 0; i < 10; ++i) {
    const int top = 6 + 24 * i;
    sheet.Field(page.elements[i], 23, top, 138, 21, kElementTypingLimit);
    sheet.Label(page.elementLabels[i], page.ElementCaption(i + 1), 1, top + 4);
    sheet.Label(page.elementUnitLabels[i], page.baseUnit, 163, top + 4);
  }
  sheet.Field(page.total, 222, 6, 172, 21, kTotalTypingLimit);
  sheet.Label(page.totalLabel, page.TotalCaption(), 191, 10);
  sheet.Label(page.totalUnitLabel, page.baseUnit, 396, 10);

  constexpr int kBoxWidth = 196;
  sheet.CheckBox(page.additiveBox, page.additiveCaption, 222, 32, kBoxWidth, 17);
  sheet.CheckBox(page.reciprocalBox, page.reciprocalCaption, 222, 52, kBoxWidth, 17, true);
  sheet.CheckBox(page.firstElementBox, page.firstElementCaption, 222, 72, kBoxWidth, 17);
  sheet.CheckBox(page.unitSwitch, page.unitSwitchCaption, 222, 92, kBoxWidth, 17);
  sheet.CheckBox(page.inputLock, kInputLockCaption, 222, 112, kBoxWidth, 17);

  sheet.ButtonColumn(
      {
          {page.computeButton, kComputeCaption},
          {page.clearElementsButton, page.clearElementsCaption},
          {page.clearRestButton, page.clearRestCaption},
          {page.zeroFillButton, kZeroFillCaption},
          {page.correctButton, kCorrectCaption},
      },
      222, 135);
}

}  // namespace zl
