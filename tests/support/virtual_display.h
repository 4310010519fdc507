#pragma once

#include "support/process.h"

struct _XDisplay;  // NOLINT(bugprone-reserved-identifier): Xlib's own name

namespace support {

/// An X server of its own, with no window manager, on which to run and drive real programs.
/// Places are in pixels from the top left corner of the display.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);

    /// The entry of the environment that sends a program here.
    std::string variable() const { return "DISPLAY=" + name_; }
    const std::string& name() const { return name_; }

    /// Runs xdotool and returns what it printed.
    std::string xdotool(const Process::Words& arguments) const;
    void click(engine::Vec2 place) const;
    engine::Color colorAt(engine::Vec2 place) const;

private:
    Process server_;
    std::string name_;
    std::shared_ptr<_XDisplay> connection_;
};

}  // namespace support
