/*
 * Gives each test a temporary folder of its own, with sources below one half and baked output
 * below the other, and removes it when the test ends. A test writes its sources first and then
 * bakes them, or bakes and looks for a problem in one step.
 */
#pragma once

#include <cstdlib>
#include <string>

#include <gmock/gmock.h>

#include "bake/core/files.h"
#include "bake/core/oven.h"
#include "bake/sources.h"

namespace bake {

/// A source folder and an output folder of a test's own.
class Workshop : public testing::Test {
protected:
    Workshop() {
        // mkdtemp writes the folder's real name over the six X's, so it needs a string it can
        // change.
        std::string name = fs::temp_directory_path() / "vorpeld-bake-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
        root_ = name;
    }
    ~Workshop() override { fs::remove_all(root_); }

    fs::path source(const std::string& name = {}) const { return root_ / "sources" / name; }
    fs::path output(const std::string& name = {}) const { return root_ / "baked" / name; }

    void write(const std::string& name, const std::string& text) const {
        fs::create_directories(source(name).parent_path());
        writeFile(source(name), text);
    }

    Outcome bake(const std::string& only = {}, const std::string& edition = "1") const {
        return bakeInto(output(), planEverything(source(), only), edition);
    }

    void expectProblem(const std::string& words) const {
        EXPECT_THAT(bake().problems, testing::Contains(testing::HasSubstr(words)));
    }

private:
    fs::path root_;
};

}  // namespace bake
