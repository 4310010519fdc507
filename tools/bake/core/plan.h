#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/core/error.h"

namespace bake {

/// How to make one file.
struct Recipe {
    /// Everything that the result depends on. The file is made again when this changes.
    std::string inputs;
    /// Writes the file, or throws. It runs later, on any thread, so it must own what it uses. The path
    /// is a temporary one with the output's extension.
    std::function<void(const fs::path&)> make;
};

/// The recipe for a file whose bytes are already known.
Recipe fileOf(std::string bytes);

struct Job {
    std::string output;
    Where where;
    Recipe recipe;
};

/// Collects what the sources ask for and what is wrong with them. One bad source does not hide the next.
class Plan {
public:
    /// A non-empty `only` selects the outputs whose name, or whose source's path, contains it.
    explicit Plan(fs::path sources, std::string only = {});

    const fs::path& sources() const { return sources_; }

    /// Asks for one output. `prepare` is called at once, if the output is selected; what it throws
    /// becomes a problem.
    void add(const std::string& output, const Where& where, const std::function<Recipe()>& prepare);

    /// Runs a step that reads sources. What it throws becomes a problem, or only a warning when
    /// `where` is not selected.
    void attempt(const Where& where, const std::function<void()>& step);

    /// Whether a source has asked for this output so far, selected or not.
    bool makes(const std::string& output) const { return claimed_.contains(output); }
    /// False when `only` has matched no output and no source.
    bool selectedAnything() const { return selectedAnything_; }

    const std::vector<Job>& jobs() const { return jobs_; }
    const std::vector<std::string>& problems() const { return problems_; }
    const std::vector<std::string>& warnings() const { return warnings_; }
    /// True when the jobs are all that the sources yield, so that any other output is stale.
    bool complete() const { return only_.empty() && problems_.empty(); }

private:
    bool selects(const Where& where) const;

    fs::path sources_;
    std::string only_;
    bool selectedAnything_ = false;
    std::map<std::string, Where> claimed_;
    std::vector<Job> jobs_;
    std::vector<std::string> problems_;
    std::vector<std::string> warnings_;
};

/// True for a relative path that stays inside its folder and is not hidden.
bool isOutputName(const std::string& name);

}  // namespace bake
