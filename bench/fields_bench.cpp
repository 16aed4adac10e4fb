// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text conversions against the C library on the same inputs: ParseValue
// against strtold, FormatResult against snprintf("%.*Lf") with the decimals
// the ladder chose for each value. The argument picks a group of inputs:
// 0 everyday magnitudes, 1 large, 2 tiny, 3 around the ladder thresholds,
// 4 all of them. Also the x87 precision check every computation starts with,
// next to the work it guards.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fields/format.h"
#include "fields/x87_precision.h"

namespace {

const char* const kGroupNames[] = {"small", "large", "tiny", "thresholds", "all"};

const std::vector<std::vector<std::string>> kTextGroups = {
    {"3", "0.333", "31.416", "1234.5678", "9.9996", "159.155", "400.000", "6.283185307179586477",
     "1.5", "220"},
    {"1e12", "1000000000000000000000000000000", "123456789012345678.9", "1e40", "2.5e20",
     "7.77e15"},
    {"0.00000333", "2.5e-10", "1e-18", "3.3e-20", "1e-300"},
    {"0.1", "0.0999", "0.01", "0.0001", "0.000000001", "1e-17", "0.0500"},
};

const std::vector<std::vector<long double>> kValueGroups = {
    {3.0L, 1.0L / 3, 31.41592653589793L, 1234.5678L, 9.9996L, 159.15494309189534L, 400.0L,
     6.283185307179586477L, 1.5L, 220.0L},
    {1e12L, 1e30L, 123456789012345678.9L, 1e40L, 2.5e20L, 7.77e15L},
    {1.0L / 300000, 2.5e-10L, 1e-18L, 3.3e-20L, 1e-300L},
    {0.1L, std::nextafter(0.1L, 0.0L), 0.01L, 1e-4L, 1e-9L, 1e-17L, 0.05L, 0.0999L},
};

template <typename T>
std::vector<T> Group(const std::vector<std::vector<T>>& groups, std::int64_t index) {
  if (index < static_cast<std::int64_t>(groups.size())) return groups[index];
  std::vector<T> all;
  for (const auto& group : groups) all.insert(all.end(), group.begin(), group.end());
  return all;
}

struct FormatInput {
  long double value;
  int decimals;
};

// The values with the decimals of their FormatResult text (3 for the
// scientific form), so that snprintf writes the same number of decimals.
std::vector<FormatInput> FormatInputs(std::int64_t index) {
  std::vector<FormatInput> inputs;
  for (long double value : Group(kValueGroups, index)) {
    const std::string text = zl::FormatResult(value, zl::kStandardLadder, "3", false);
    const std::size_t point = text.find('.');
    int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    if (text.find('E') != std::string::npos) decimals = 3;
    inputs.push_back({value, decimals});
  }
  return inputs;
}

void Finish(benchmark::State& state, std::size_t inputsPerIteration) {
  state.SetLabel(kGroupNames[state.range(0)]);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(inputsPerIteration));
}

void BM_ParseValue(benchmark::State& state) {
  const std::vector<std::string> texts = Group(kTextGroups, state.range(0));
  for (auto _ : state) {
    for (const std::string& text : texts) benchmark::DoNotOptimize(zl::ParseValue(text));
  }
  Finish(state, texts.size());
}

void BM_Strtold(benchmark::State& state) {
  const std::vector<std::string> texts = Group(kTextGroups, state.range(0));
  for (auto _ : state) {
    for (const std::string& text : texts) {
      benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
    }
  }
  Finish(state, texts.size());
}

void BM_FormatResult(benchmark::State& state) {
  const std::vector<FormatInput> inputs = FormatInputs(state.range(0));
  for (auto _ : state) {
    for (const FormatInput& input : inputs) {
      benchmark::DoNotOptimize(zl::FormatResult(input.value, zl::kStandardLadder, "3", false));
    }
  }
  Finish(state, inputs.size());
}

void BM_Snprintf(benchmark::State& state) {
  const std::vector<FormatInput> inputs = FormatInputs(state.range(0));
  std::array<char, 128> buffer;
  for (auto _ : state) {
    for (const FormatInput& input : inputs) {
      std::snprintf(buffer.data(), buffer.size(), "%.*Lf", input.decimals, input.value);
      benchmark::DoNotOptimize(buffer.data());
      benchmark::ClobberMemory();
    }
  }
  Finish(state, inputs.size());
}

// The common case: the thread already has the 64-bit significand.
void BM_EnsureX87Precision64(benchmark::State& state) {
  for (auto _ : state) {
    zl::EnsureX87Precision64();
    benchmark::ClobberMemory();
  }
}

// The first computation on a thread started at 53 bits.
void BM_EnsureX87Precision64From53Bits(benchmark::State& state) {
  for (auto _ : state) {
    zl::SetX87Precision(zl::X87Precision::k53Bits);
    zl::EnsureX87Precision64();
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_ParseValue)->DenseRange(0, 4);
BENCHMARK(BM_Strtold)->DenseRange(0, 4);
BENCHMARK(BM_FormatResult)->DenseRange(0, 4);
BENCHMARK(BM_Snprintf)->DenseRange(0, 4);
BENCHMARK(BM_EnsureX87Precision64);
BENCHMARK(BM_EnsureX87Precision64From53Bits);

}  // namespace

BENCHMARK_MAIN();
