// Text conversions against the C library on the same inputs: ParseValue
// against strtold, FormatResult against snprintf("%.*Lf") with the decimals
// the ladder chooses for each value.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fields/format.h"

namespace {

const std::vector<std::string> kTexts = {
    "0.",          "3",         "12.5",   "1500",
    "0.0047",      "1234.5678", "220",    "6.283185307179586477",
    "2.5e-1",      "1e-7",      "47",     "100000",
    "0.000000001", "3.3e-20",   "9.9996", "123456789012345678901234",
    "1e300",       "0.1",       "-4.5",   "1e4000",
};

struct FormatInput {
  long double value;
  int decimals;  // what the standard ladder with selector "3" shows
};

const std::vector<FormatInput> kValues = {
    {3.0L, 3},       {1.0L / 3, 3},      {1.0L / 30, 4},
    {0.05L, 4},      {1.0L / 300000, 8}, {31.41592653589793L, 3},
    {1234.5678L, 3}, {9.9996L, 3},       {1e12L, 3},
    {1e30L, 3},      {0.1L, 3},          {0.0999L, 4},
    {1e-9L, 11},     {2.5e-10L, 12},     {159.15494309189534L, 3},
    {400.0L, 3},     {0.0047L, 5},       {6.283185307179586477L, 3},
    {1.5L, 3},       {1e-18L, 0},
};

void BM_ParseValue(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& text : kTexts) benchmark::DoNotOptimize(zl::ParseValue(text));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTexts.size()));
}
BENCHMARK(BM_ParseValue);

void BM_Strtold(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& text : kTexts) {
      benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTexts.size()));
}
BENCHMARK(BM_Strtold);

void BM_FormatResult(benchmark::State& state) {
  for (auto _ : state) {
    for (const FormatInput& input : kValues) {
      benchmark::DoNotOptimize(zl::FormatResult(input.value, zl::kStandardLadder, "3", false));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kValues.size()));
}
BENCHMARK(BM_FormatResult);

void BM_Snprintf(benchmark::State& state) {
  std::array<char, 128> buffer;
  for (auto _ : state) {
    for (const FormatInput& input : kValues) {
      std::snprintf(buffer.data(), buffer.size(), "%.*Lf", input.decimals, input.value);
      benchmark::DoNotOptimize(buffer.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kValues.size()));
}
BENCHMARK(BM_Snprintf);

// The snprintf text copied into a std::string, as a result field needs it.
void BM_SnprintfToString(benchmark::State& state) {
  std::array<char, 128> buffer;
  for (auto _ : state) {
    for (const FormatInput& input : kValues) {
      const int length =
          std::snprintf(buffer.data(), buffer.size(), "%.*Lf", input.decimals, input.value);
      benchmark::DoNotOptimize(std::string(buffer.data(), static_cast<std::size_t>(length)));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kValues.size()));
}
BENCHMARK(BM_SnprintfToString);

}  // namespace

BENCHMARK_MAIN();
