// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Texts the window writes in more than one place: the program's name (the
// window's caption, the error box, the About box) and the About box's title,
// which the Help menu's item carries too.
#pragma once

namespace zl {

inline constexpr char kProgramName[] = "Zentrolab";
inline constexpr char kAboutTitle[] = "О программе";

}  // namespace zl
