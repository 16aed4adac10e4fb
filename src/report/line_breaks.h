// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Lines joined with CR and split again at every CR, LF or CR LF: a line break
// inside a line becomes a line of its own, and empty lines stay.
#pragma once

#include <string>
#include <vector>

namespace zl {

std::vector<std::string> Rebreak(const std::vector<std::string>& lines);

}  // namespace zl
