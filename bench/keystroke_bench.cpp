// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one keystroke in the page logic alone, on fake controls: from the
// field's change to the last nested write.
#include <benchmark/benchmark.h>

#include <string>

#include "keystrokes.h"
#include "pages_harness.h"

namespace {

void Keystroke(benchmark::State& state, const zl::bench::Keystroke& key) {
  zl::testing::PagesHarness h;
  for (const auto& [field, text] : key.prepared) h.Type(field, text);
  const std::string texts[2] = {std::string(key.text) + std::string(key.appended),
                                std::string(key.text)};
  h.Type(key.field, texts[1]);
  int next = 0;
  for (auto _ : state) {
    h.Type(key.field, texts[next]);
    next ^= 1;
    h.TakeWrites();  // the fake's write log would otherwise grow without end
  }
}

}  // namespace

int main(int argc, char** argv) { return zl::bench::RunKeystrokeBenchmarks(argc, argv, Keystroke); }
