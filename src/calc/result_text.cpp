#include "calc/result_text.h"

#include "calc/ohm_page.h"

namespace zl {

std::string ResultText(const Form& form, Number x, const Ladder& ladder) {
  return FormatResult(x, ladder, form.Text(kOhmPage.selector),
                      form.Checked(kOhmPage.maxPrecisionBox));
}

}  // namespace zl
