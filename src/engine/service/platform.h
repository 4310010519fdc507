#pragma once

#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "engine/geometry.h"

namespace engine {

/// What the application asks of the surface it is drawn on.
struct ContextAttributes {
    int redBits = 0;
    int greenBits = 0;
    int blueBits = 0;
    int alphaBits = 0;
    int depthBits = 0;
    int stencilBits = 0;
    int multisamplingCount = 0;

    friend bool operator==(const ContextAttributes&, const ContextAttributes&) = default;
};

/// The world outside the layer: a desktop in the program, a stand-in in tests.
class Platform {
public:
    virtual ~Platform() = default;

    /// Holds for every view made afterwards.
    virtual void setContextAttributes(const ContextAttributes& attributes) = 0;
    virtual bool hasView() const = 0;
    virtual void createView(const std::string& name) = 0;

    /// The wall clock, in whole seconds since 1970.
    virtual std::time_t now() const = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual std::string clipboardText() = 0;
    /// Starts the input method beside a caret (in scene coordinates), or stops it.
    virtual void setTextCaret(std::optional<Rect> caret) = 0;
};

Platform& platform();

}  // namespace engine
