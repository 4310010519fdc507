// Prints what the app costs, each figure beside its floor from the same run.
// With the argument "screens" or "program", only that half.

#include <cstdio>

#include "measure.h"

int main(int argc, char** argv) {
    try {
        const std::string only = argc > 1 ? argv[1] : "";
        const support::VirtualDisplay display(480, 800);
        if (only != "screens") bench::measureWholeProgram(display);
        if (only != "program") bench::measureScreens(display);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
