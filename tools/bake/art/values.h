#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bake/art/palette.h"

namespace bake {

/// What a template's placeholders stand for.
using Values = std::map<std::string, std::string>;

/// Splits `a=1 b="two words" c={{a + 1}}` into pairs, in order; placeholders stay as they are.
std::vector<std::pair<std::string, std::string>> parseAssignments(std::string_view text);

/// The value of an arithmetic expression over those values that are numbers.
double calculate(const std::string& expression, const Values& values);

/// What stands between {{ and }}: `key`, `colour.shade`, `list[index]` or an expression.
std::string evaluate(std::string_view placeholder, const Values& values, const Palette& palette);

/// The text with all its placeholders evaluated.
std::string substitute(std::string_view text, const Values& values, const Palette& palette);

/// `key` (set, and neither empty nor 0), `key=text`, or an expression that is not 0.
bool holds(const std::string& condition, const Values& values);

/// The items of "1..4" or "red,green,blue".
std::vector<std::string> itemsOf(const std::string& list);

std::string numberText(double number);

}  // namespace bake
