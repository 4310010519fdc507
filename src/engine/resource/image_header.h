#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace engine {

/// What a picture file says of its pixels before they are decoded.
struct ImageHeader {
    /// None unless the header can be trusted.
    Size pixels;
    /// Why the header cannot be trusted; empty also for a file that cannot be opened.
    std::string problem;
};

/// The header at the start of a PNG file, checked down to its checksum.
ImageHeader pngHeader(std::string_view contents);

/// The header of a PNG or JPEG file, reading no more of it than the header needs.
ImageHeader imageHeader(const std::filesystem::path& file);

}  // namespace engine
