// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the CPU time, in ms, that process PID has used so far: all its
// threads, those already ended included (the kernel's process CPU clock).
//   cpu_time PID
#include <sys/types.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char* argv[]) {
  clockid_t clock{};
  timespec t{};
  if (argc != 2 || clock_getcpuclockid(static_cast<pid_t>(std::atol(argv[1])), &clock) != 0 ||
      clock_gettime(clock, &t) != 0) {
    std::fprintf(stderr, "usage: cpu_time PID (of a running process)\n");
    return 1;
  }
  std::printf("%.1f\n", static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6);
  return 0;
}
