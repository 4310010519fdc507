// Prints what the app costs, each figure beside its floor from the same run, at the design's size and,
// for launch, memory and the slowest frames, at twice that; and memory while the window crosses between
// the two. With the argument "screens" or "program", only that half.

#include <cstdio>

#include "measure.h"

int main(int argc, char** argv) {
    try {
        const std::string only = argc > 1 ? argv[1] : "";
        const support::VirtualDisplay display(480, 800);
        // The second density of the pictures, in a window twice the design's size.
        const support::VirtualDisplay dense(960, 1600);
        if (only != "screens") {
            const double memory = bench::measureWholeProgram(display, 1, 80);
            bench::measureWholeProgram(dense, 2, 3 * memory);
            bench::measureDensityCrossings(dense);
        }
        if (only != "program") bench::measureDenseFrames(dense, bench::measureScreens(display));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
