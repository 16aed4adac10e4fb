#include "calc/ohm_page.h"

namespace zl {

const OhmPage kOhmPage{
    .sheet = "TabSheet2",
    .tabCaption = "Основные радиотехнические расчеты",
    .fields = {{
        {"Edit12", "Label23", "U", "Label27", "В"},
        {"Edit13", "Label24", "I", "Label28", "А"},
        {"Edit14", "Label25", "R", "Label29", "Ом"},
        {"Edit15", "Label26", "P", "Label30", "Вт"},
    }},
    .modes = {{
        {"CheckBox6", "Вычислить напряжение (U=I*R)", kU, kP},
        {"CheckBox7", "Вычислить силу тока (I=U/R)", kI, kP},
        {"CheckBox8", "Вычислить сопротивление (R=U/I)", kR, kP},
        {"CheckBox9", "Вычислить мощность (P=U*I)", kP, kR},
        {"CheckBox18", "Вычислить P без U (P=I*I*R)", kP, kU},
        {"CheckBox19", "Вычислить P без I (P=U*U/R)", kP, kI},
        {"CheckBox11", "Вычислить U через P (U=P/I)", kU, kR},
        {"CheckBox12", "Вычислить I через P (I=P/U)", kI, kR},
    }},
    .computeButton = "Button6",
    .inputLock = "CheckBox10",
    .inputLockCaption = kInputLockCaption,
    .maxPrecisionBox = "CheckBox20",
    .maxPrecisionCaption = "Включить максимальную точность",
    .maxPrecisionHint = "Включить максимальную точность вывода результата после запятой (влияет на все расчеты в калькуляторе",
    .selectorGroup = "GroupBox8",
    .selectorGroupCaption = "Знаков после точки:",
    .selectorLabel = "Label98",
    .selectorLabelText = "U, R, I, P:",
    .selector = "ComboBox1or",
    .selectorHint = "Округление результата при расчете (также влияет на расчеты параллельного,  последовательного соединения резисторов, конденсаторов и катушек индуктивности)",
    .clearExceptResultButton = "Button7",
    .clearExceptResultCaption = "Очистить все, кроме результата",
    .clearAllButton = "Button8",
    .clearAllCaption = "Очистить все поля",
    .zeroFillButton = "Button9",
    .correctButton = "Button10",
    .guardButtons = {"Button7", "Button8", "Button10"},
};

}  // namespace zl
