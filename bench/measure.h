#pragma once

#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/virtual_display.h"

namespace bench {

double millisecondsOf(const std::function<void()>& work);
double median(std::vector<double> samples);

/// A line of /proc/PID/status, such as "VmHWM", in megabytes.
double megabytes(pid_t process, const std::string& field);
double processorSeconds(pid_t process);

/// One line of the table: a figure that may be at most `limit` times its floor.
void reportRatio(const std::string& what, double milliseconds, double floor, double limit);
/// One line of the table: a figure that may lie at most `limit` above its floor.
void reportExcess(const std::string& what, double figure, double floor, double limit,
                  const std::string& unit);

/// Frames, transitions, building and memory, measured inside this process.
void measureScreens(const support::VirtualDisplay& display);
/// Launch, idling and peak memory, measured on the real program.
void measureWholeProgram(const support::VirtualDisplay& display);

}  // namespace bench
