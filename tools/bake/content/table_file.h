#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/core/plan.h"
#include "bake/core/table.h"

namespace bake {

struct TableShape {
    size_t cells = 0;
    size_t leastRows = 0;
    size_t mostRows = SIZE_MAX;
};

/// Hands each row of content/`name` to `take`, with its number from 1. Every bad row becomes a problem
/// of its own, as does a wrong number of rows. A table that does not exist is skipped.
void readContent(Plan& plan, const std::string& name, TableShape shape,
                 const std::function<void(const Row&, int number)>& take);

/// Refuses a text that an earlier row has had.
class Distinct {
public:
    void add(const std::string& text, const Row& row);

private:
    std::map<std::string, Where> seen_;
};

/// The characters of a text that is to fill `least` to `most` cells on screen. Each must take three
/// bytes, as Chinese characters do, because the games cut such texts by bytes.
std::vector<std::string> cellCharacters(const std::string& text, size_t least, size_t most, const Row& row);

}  // namespace bake
