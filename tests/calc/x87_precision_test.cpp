// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every computation runs with the 64-bit significand, whatever precision the
// thread running it was started with (Windows starts other threads at 53 bits).
#include "fields/x87_precision.h"

#include <gtest/gtest.h>
#ifdef ZENTROLAB_TEST_QTHREAD
#include <QThread>
#include <memory>
#endif

#include <string>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#endif

#include "pages_harness.h"

namespace zl {
namespace {

using testing::PagesHarness;

// I = U / R with U = 2^53 + 1: 53 bits round it to 2^53, 64 bits hold it.
std::string CurrentFromUOverR() {
  PagesHarness h;
  h.Set({{"Edit12", "9007199254740993"}, {"Edit14", "1"}});
  h.Click("Button6");
  return h.Text("Edit13");
}

struct Outcome {
  std::string current;
  X87Precision after;
};

Outcome ComputeStartingAt(X87Precision start) {
  const X87Precision before = CurrentX87Precision();
  SetX87Precision(start);
  Outcome outcome{CurrentFromUOverR(), CurrentX87Precision()};
  SetX87Precision(before);
  return outcome;
}

TEST(X87Precision, ComputationsGetAll64BitsOnAnyThreadAtAnyStartingPrecision) {
  for (X87Precision start : {X87Precision::k24Bits, X87Precision::k53Bits, X87Precision::k64Bits}) {
    SCOPED_TRACE(static_cast<int>(start));
    const Outcome onMain = ComputeStartingAt(start);
    Outcome onThread;
    std::thread([&] { onThread = ComputeStartingAt(start); }).join();
    for (const Outcome& o : {onMain, onThread}) {
      EXPECT_EQ(o.current, "9007199254740993.000");
      EXPECT_EQ(o.after, X87Precision::k64Bits);
    }
  }
}

#ifdef ZENTROLAB_TEST_QTHREAD
// Qt on Windows starts a QThread with CreateThread, at 53 bits, where
// std::thread (winpthreads) starts at 64: the pages computing on one as it
// comes, with the precision it was given.
TEST(X87Precision, AQThreadComputesWithAll64Bits) {
  X87Precision started{};
  Outcome outcome;
  const std::unique_ptr<QThread> thread(QThread::create([&] {
    started = CurrentX87Precision();
    outcome = {CurrentFromUOverR(), CurrentX87Precision()};
  }));
  thread->start();
  thread->wait();
  SCOPED_TRACE("the thread started with precision control " +
               std::to_string(static_cast<int>(started)));
  EXPECT_EQ(outcome.current, "9007199254740993.000");
  EXPECT_EQ(outcome.after, X87Precision::k64Bits);
}
#endif

#ifdef _WIN32
// A thread as Windows makes it (CreateThread, under every QThread too) starts
// at 53 bits, where std::thread (winpthreads) starts at 64: the pages computing
// on one as it comes. Needs no Qt, so the Qt-free Windows build runs it as well.
TEST(X87Precision, AWindowsThreadComputesWithAll64Bits) {
  struct Run {
    X87Precision started;
    Outcome outcome;
  } run{};
  const HANDLE thread = CreateThread(
      nullptr, 0,
      [](void* data) -> DWORD {
        auto& r = *static_cast<Run*>(data);
        r.started = CurrentX87Precision();
        r.outcome = {CurrentFromUOverR(), CurrentX87Precision()};
        return 0;
      },
      &run, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  // Started with all 64 bits, the thread would show nothing of the rule.
  EXPECT_NE(run.started, X87Precision::k64Bits);
  EXPECT_EQ(run.outcome.current, "9007199254740993.000");
  EXPECT_EQ(run.outcome.after, X87Precision::k64Bits);
}
#endif

TEST(X87Precision, SettingThePrecisionKeepsTheRestOfTheControlWord) {
  std::thread([] {
    const std::uint16_t word = detail::X87ControlWord();
    SetX87Precision(X87Precision::k53Bits);
    EXPECT_EQ(detail::X87ControlWord(), (word & ~0x0300) | 0x0200);
    EnsureX87Precision64();
    EXPECT_EQ(detail::X87ControlWord(), word | 0x0300);
  }).join();
}

}  // namespace
}  // namespace zl
