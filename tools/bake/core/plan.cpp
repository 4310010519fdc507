/*
 * Gathers jobs, problems and warnings while the sources are read. add and attempt turn exceptions
 * into texts, so that reading goes on after a bad source. The filter is matched as plain text
 * against output names and source paths.
 */
#include "bake/core/plan.h"

#include <algorithm>

#include "bake/core/files.h"

namespace bake {

Recipe fileOf(std::string bytes) {
    // Braces evaluate from left to right, so inputs gets its copy before the capture moves the
    // bytes away.
    return {bytes, [bytes = std::move(bytes)](const fs::path& file) { writeFile(file, bytes); }};
}

// Refusing steps that start with a dot rules out .. as well as the oven's own .baked and .baking.
bool isOutputName(const std::string& name) {
    const fs::path path = name;
    return path.has_filename() && path.is_relative() &&
           std::none_of(path.begin(), path.end(),
                        [](const fs::path& step) { return step.string().starts_with('.'); });
}

Plan::Plan(fs::path sources, std::string only) : sources_(std::move(sources)), only_(std::move(only)) {}

void Plan::add(const std::string& output, const Where& where, const std::function<Recipe()>& prepare) {
    // The claim is recorded before the filter, so makes also knows unselected outputs. emplace
    // keeps the first claimant, which the message about a second one names.
    const auto [claim, first] = claimed_.emplace(output, where);
    if (output.find(only_) == std::string::npos && !selects(where)) return;
    selectedAnything_ = true;
    try {
        if (!isOutputName(output)) throw SourceError(where, "'" + output + "' cannot name a baked file");
        if (!first) throw SourceError(where, output + " is already made by " + claim->second.text());
        jobs_.push_back({output, where, prepare()});
    } catch (const std::exception& error) {
        problems_.push_back(describe(error, where));
    }
}

void Plan::attempt(const Where& where, const std::function<void()>& step) {
    selectedAnything_ |= selects(where);
    try {
        step();
    } catch (const std::exception& error) {
        (selects(where) ? problems_ : warnings_).push_back(describe(error, where));
    }
}

bool Plan::selects(const Where& where) const {
    // The path is taken from the sources down; otherwise a matching folder name above them would
    // select every source.
    return where.file.lexically_relative(sources_).string().find(only_) != std::string::npos;
}

}  // namespace bake
