/*
 * Starts an X server as a child process, learns its display name from its output and keeps a
 * connection of its own to it. Input goes through the xdotool program, run with the display in its
 * environment, while colours are read directly over the connection.
 */
#include "support/virtual_display.h"

#include <regex>

#include <X11/Xutil.h>
#include <fmt/format.h>

namespace support {

VirtualDisplay::VirtualDisplay(int width, int height)
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
               fmt::format("{}x{}x24", width, height)}) {
    // The server picks a free display and prints its number when it is ready.
    const auto ready = [this] {
        const std::string printed = server_.output();
        std::smatch number;
        // The newline after the digits is required, so a number that has arrived in part is not
        // taken: "12\n" gives ":12", while "1" leaves the name empty.
        if (std::regex_search(printed, number, std::regex("(?:^|\n)([0-9]+)\n"))) name_ = ":" + number.str(1);
        return !name_.empty();
    };
    if (!eventually(ready)) throw std::runtime_error("Xvfb did not start: " + server_.output());
    Display* connection = XOpenDisplay(name_.c_str());
    if (!connection) throw std::runtime_error("cannot connect to display " + name_);
    // The connection is the last member, so it is closed before the server's process is destroyed.
    connection_.reset(connection, XCloseDisplay);
}

std::string VirtualDisplay::xdotool(const Process::Words& arguments) const {
    Process::Words command{"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    Process tool(command, {variable(), "LC_ALL=C.UTF-8"});
    tool.wait();
    std::string printed = tool.output();
    if (printed.ends_with('\n')) printed.pop_back();
    return printed;
}

void VirtualDisplay::click(engine::Vec2 place) const {
    xdotool({"mousemove", std::to_string(int(place.x)), std::to_string(int(place.y)), "click", "1"});
}

engine::Color VirtualDisplay::colorAt(engine::Vec2 place) const {
    Display* display = connection_.get();
    XImage* image =
        XGetImage(display, DefaultRootWindow(display), int(place.x), int(place.y), 1, 1, AllPlanes, ZPixmap);
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    // Each channel has eight bits, red uppermost: 0xFF8000 gives 255, 128, 0.
    return {std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8), std::uint8_t(pixel)};
}

}  // namespace support
