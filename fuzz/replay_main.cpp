// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a fuzz target without libFuzzer, as a test of the normal build: every
// file of its seed corpus, then a fixed number of pseudo-random inputs (seeds
// with a few mutations, or fresh random bytes) drawn from a fixed seed, so
// every run checks the same inputs. The input that breaks a property is
// printed before the process dies.
//
// Usage: <replay> <corpus folder> <number of pseudo-random inputs>
#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Input = std::vector<std::uint8_t>;

const Input* current = nullptr;
const char* currentOrigin = "";

void PrintCurrentInput() {
  if (current == nullptr) return;
  std::fprintf(stderr, "input (%s), %zu bytes:", currentOrigin, current->size());
  for (const std::uint8_t byte : *current) std::fprintf(stderr, " %02x", byte);
  std::fprintf(stderr, "\n");
}

extern "C" void OnAbort(int) {
  PrintCurrentInput();
  std::signal(SIGABRT, SIG_DFL);
  std::raise(SIGABRT);
}

void Run(const Input& input, const char* origin) {
  current = &input;
  currentOrigin = origin;
  LLVMFuzzerTestOneInput(input.data(), input.size());
}

std::vector<Input> ReadCorpus(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<Input> corpus;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return corpus;
}

// Bytes that make numbers, so that mutated texts stay close to numbers.
constexpr char kNumberBytes[] = "0123456789+-.eE ";

class Mutator {
 public:
  Input Next(const std::vector<Input>& corpus) {
    if (Below(4) == 0 || corpus.empty()) return RandomBytes(Below(33));
    Input input = corpus[Below(corpus.size())];
    for (std::size_t n = 1 + Below(4); n > 0; --n) Mutate(input);
    return input;
  }

 private:
  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(random_() % n); }
  std::uint8_t AnyByte() {
    if (Below(2) == 0)
      return static_cast<std::uint8_t>(kNumberBytes[Below(sizeof kNumberBytes - 1)]);
    return static_cast<std::uint8_t>(random_());
  }
  Input RandomBytes(std::size_t size) {
    Input input(size);
    for (std::uint8_t& byte : input) byte = AnyByte();
    return input;
  }
  void Mutate(Input& input) {
    const std::size_t at = Below(input.size() + 1);
    switch (Below(4)) {
      case 0:  // insert
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), AnyByte());
        return;
      case 1:  // erase
        if (at < input.size()) input.erase(input.begin() + static_cast<std::ptrdiff_t>(at));
        return;
      case 2:  // replace
        if (at < input.size()) input[at] = AnyByte();
        return;
      default:  // flip one bit
        if (at < input.size()) input[at] ^= static_cast<std::uint8_t>(1u << Below(8));
        return;
    }
  }

  std::mt19937_64 random_{20240611};
};

}  // namespace

// Under the sanitizers a finding aborts instead of exiting, so that the input
// is printed as well; without them these are never called.
extern "C" const char* __asan_default_options() { return "abort_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1"; }

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <corpus folder> <number of pseudo-random inputs>\n", argv[0]);
    return 2;
  }
  std::signal(SIGABRT, OnAbort);

  const std::vector<Input> corpus = ReadCorpus(argv[1]);
  for (const Input& input : corpus) Run(input, "seed");
  Mutator mutator;
  const long count = std::strtol(argv[2], nullptr, 10);
  for (long i = 0; i < count; ++i) {
    const Input input = mutator.Next(corpus);
    Run(input, "pseudo-random");
  }
  std::printf("%zu seeds and %ld pseudo-random inputs passed\n", corpus.size(), count);
  return corpus.empty() ? 1 : 0;
}
