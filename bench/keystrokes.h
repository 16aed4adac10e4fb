// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One keystroke on each page: the page prepared with inputs that compute, then
// a field whose text alternates between two values that each give another
// result, so every keystroke runs the page's calculation and its nested writes.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zl::bench {

struct Keystroke {
  std::string_view name;
  std::vector<std::pair<std::string_view, std::string_view>> prepared;  // field, text
  std::string_view field;                                               // typed into
  std::string_view text;      // the field's text before the keystroke
  std::string_view appended;  // the key: the text then alternates with text + key
};

inline const std::vector<Keystroke>& Keystrokes() {
  static const std::vector<Keystroke> keystrokes = {
      {"ohm", {{"Edit12", "12"}}, "Edit14", "4", "5"},
      {"resistors_10_elements",
       {{"Edit1", "10"},
        {"Edit2", "20"},
        {"Edit3", "30"},
        {"Edit4", "40"},
        {"Edit5", "50"},
        {"Edit6", "60"},
        {"Edit7", "70"},
        {"Edit8", "80"},
        {"Edit9", "90"}},
       "Edit10",
       "100",
       "5"},
      {"capacitors_10_elements",
       {{"Edit16", "10"},
        {"Edit17", "20"},
        {"Edit18", "30"},
        {"Edit19", "40"},
        {"Edit20", "50"},
        {"Edit21", "60"},
        {"Edit22", "70"},
        {"Edit23", "80"},
        {"Edit24", "90"}},
       "Edit25",
       "100",
       "5"},
      {"inductors_10_elements",
       {{"Edit47", "10"},
        {"Edit48", "20"},
        {"Edit49", "30"},
        {"Edit50", "40"},
        {"Edit51", "50"},
        {"Edit52", "60"},
        {"Edit53", "70"},
        {"Edit54", "80"},
        {"Edit55", "90"}},
       "Edit56",
       "100",
       "5"},
      {"coil_quality_factor", {{"Edit43", "1000"}, {"Edit44", "0.001"}}, "Edit46", "2", "5"},
      {"battery_run_time_split", {{"Edit27", "1000"}}, "Edit28", "300", "7"},
  };
  return keystrokes;
}

// Registers `run` once for every page's keystroke and runs the benchmarks.
inline int RunKeystrokeBenchmarks(int argc, char** argv,
                                  void (*run)(benchmark::State&, const Keystroke&)) {
  for (const Keystroke& key : Keystrokes()) {
    benchmark::RegisterBenchmark(std::string(key.name).c_str(), run, key)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace zl::bench
