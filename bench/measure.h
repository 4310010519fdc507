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
void reportRatio(const std::string& what, double figure, double floor, double limit,
                 const std::string& unit = "ms");
/// One line of the table: a figure that may lie at most `limit` above its floor.
void reportExcess(const std::string& what, double figure, double floor, double limit,
                  const std::string& unit);

/// The screens whose frames took longest, worst first, and the worst of the transitions.
struct Slowest {
    std::vector<std::string> screens;
    std::vector<std::string> transitions;
};

/// Frames, transitions, building and memory, measured inside this process.
Slowest measureScreens(const support::VirtualDisplay& display);
/// Frames of those screens and transitions only, in a window twice the design's size, where the
/// pictures come at their second density. The display must be as large.
void measureDenseFrames(const support::VirtualDisplay& display, const Slowest& slowest);
/// Launch, idling and peak memory, measured on the real program in a window `density` times the
/// design's size, on a display as large. Returns the peak memory above its floor.
double measureWholeProgram(const support::VirtualDisplay& display, int density, double memoryLimit);
/// Peak memory of the real program while its window crosses the line between two densities forty times,
/// one crossing a frame, beside that of one crossing. The display must be twice the design's size.
void measureDensityCrossings(const support::VirtualDisplay& display);

}  // namespace bench
