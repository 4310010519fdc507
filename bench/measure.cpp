/*
 * Takes the bench's raw readings, from a steady clock around a callback, from a process's /proc
 * status and from its processor clock, and prints them as rows beside their floors. Both report
 * functions work out the verdict themselves and share one row printer. A missed limit is marked in
 * its row and nothing more, so the run goes on.
 */
#include "measure.h"

#include <algorithm>
#include <ctime>
#include <fstream>

#include <fmt/format.h>

namespace bench {
namespace {

void printRow(const std::string& what, const std::string& figure, const std::string& floor,
              const std::string& verdict, bool met) {
    fmt::print("{:<54} {:>11}  floor {:>11}  {:<24}{}\n", what, figure, floor, verdict, met ? "" : "MISSED");
    // Sends the row out at once, so that it is not held back in a buffer while the next
    // measurement runs.
    std::fflush(stdout);
}

}  // namespace

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    // Of four samples this takes the third, the upper of the middle two; with none, at() throws.
    return samples.at(samples.size() / 2);
}

double megabytes(pid_t process, const std::string& field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        // The number after the label is in kB. Without such a label the result stays 0.
        if (word == field + ":") status >> kilobytes;
    }
    return kilobytes / 1024;
}

double processorSeconds(pid_t process) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("the program has ended");
    }
    return double(used.tv_sec) + double(used.tv_nsec) / 1e9;
}

void reportRatio(const std::string& what, double figure, double floor, double limit,
                 const std::string& unit) {
    // A figure of 9 over a floor of 4 with a limit of 6 reads "x2.25 of at most 6" and passes, as
    // 9 is within 24.
    printRow(what, fmt::format("{:.2f} {}", figure, unit), fmt::format("{:.2f} {}", floor, unit),
             fmt::format("x{:.2f} of at most {}", figure / floor, limit), figure <= floor * limit);
}

void reportExcess(const std::string& what, double figure, double floor, double limit,
                  const std::string& unit) {
    printRow(what, fmt::format("{:.1f} {}", figure, unit), fmt::format("{:.1f} {}", floor, unit),
             fmt::format("{:+.1f} of at most {}", figure - floor, limit), figure <= floor + limit);
}

}  // namespace bench
