#include "app/sheets.h"
#include "calc/ohm_page.h"

namespace zl {
namespace {

constexpr int kOhmTypingLimit = 27;

// Positions of U, I, R, P: field, name label, unit label.
struct FieldPlace {
  int x, y;
  int labelX, labelY;
  int unitX, unitY;
};
constexpr FieldPlace kFieldPlaces[4] = {
    {16, 7, 5, 10, 191, 10},
    {16, 31, 8, 34, 191, 34},
    {222, 7, 211, 10, 397, 10},
    {222, 31, 211, 34, 397, 33},
};
// Mode box widths; the boxes stand top to bottom in evaluation order.
constexpr int kModeWidths[8] = {182, 169, 197, 170, 163, 169, 169, 163};
constexpr int kStartMode = 1;  // I = U / R

}  // namespace

void BuildOhmSheet(const SheetBuilder& sheet) {
  const OhmPage& page = kOhmPage;
  for (int i = 0; i < 4; ++i) {
    const OhmField& f = page.fields[i];
    const FieldPlace& p = kFieldPlaces[i];
    sheet.Field(f.edit, p.x, p.y, 172, 21, kOhmTypingLimit)
        ->setEnabled(i != page.modes[kStartMode].disabled);
    sheet.Label(f.label, f.labelText, p.labelX, p.labelY);
    sheet.Label(f.unitLabel, f.unitText, p.unitX, p.unitY);
  }
  for (int m = 0; m < 8; ++m) {
    const OhmMode& mode = page.modes[m];
    sheet.CheckBox(mode.box, mode.caption, 16, 58 + 19 * m, kModeWidths[m], 17, m == kStartMode);
  }
  sheet.CheckBox(page.maxPrecisionBox, page.maxPrecisionCaption, 16, 210, 199, 17)
      ->setToolTip(Q(page.maxPrecisionHint));
  sheet.CheckBox(page.inputLock, page.inputLockCaption, 16, 229, 196, 17);

  sheet.ButtonColumn(
      {
          {page.computeButton, kComputeCaption},
          {page.clearExceptResultButton, page.clearExceptResultCaption},
          {page.clearAllButton, page.clearAllCaption},
          {page.zeroFillButton, kZeroFillCaption},
          {page.correctButton, kCorrectCaption},
      },
      223, 62);

  QGroupBox* group = sheet.Group(page.selectorGroup, page.selectorGroupCaption, 248, 173, 120, 41);
  group->setToolTip(Q(page.selectorHint));
  const SheetBuilder inGroup = sheet.Inside(group);
  inGroup.Label(page.selectorLabel, page.selectorLabelText, 20, 18);
  inGroup.Selector(page.selector, page.selectorHint, 69, 14, 30, 21);
}

}  // namespace zl
