#pragma once

#include <variant>

#include "engine/engine.h"
#include "shell/web.h"

namespace host {

struct Options {
    engine::EngineSettings engine;
    shell::WebAddresses web;
    int games = 0;
};

/// The program has nothing more to do: it has answered --help or --version, or named a bad value.
struct Exit {
    int status = 0;
};

/// Reads the command line and the config file.
std::variant<Options, Exit> readOptions(int argc, const char* const* argv);

}  // namespace host
