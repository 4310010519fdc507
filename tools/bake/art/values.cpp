/*
 * Evaluates the small language inside templates and table cells. substitute() passes each
 * placeholder of a text to evaluate(), which tries a name, a shade and a list element before it
 * leaves the rest to calculate() as an expression. Values are held as text; calculate() reads
 * numbers from them, and numberText() writes its result back as text.
 */
#include "bake/art/values.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <random>

#include <fmt/format.h>
#include <muParser.h>

#include "bake/core/text.h"

namespace bake {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr int kLongestRange = 10000;

bool isName(std::string_view text) {
    return !text.empty() && !std::isdigit(static_cast<unsigned char>(text[0])) &&
           std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

const std::string& valueOf(const std::string& key, const Values& values) {
    const auto found = values.find(key);
    if (found == values.end()) throw std::runtime_error("no value for '" + key + "'");
    return found->second;
}

double modulo(double a, double b) {
    // Takes the sign of b, unlike std::fmod: modulo(-1, 3) is 2.
    return a - b * std::floor(a / b);
}

/// From 0 to 1, and the same for the same seed everywhere, so that a picture never changes by itself.
double scatter(double seed) {
    // Seeds are told apart to a thousandth: 1 and 1.0004 both become 1000.
    std::mt19937 generator(std::llround(seed * 1000));
    // The standard fixes the numbers of this generator but not those of its distributions, hence
    // the plain division. The added 1 keeps the result below 1.
    return generator() / (std::mt19937::max() + 1.0);
}

mu::Parser makeParser() {
    mu::Parser parser;
    parser.DefineConst("pi", std::numbers::pi);
    parser.DefineFun("mod", modulo);
    parser.DefineFun("rand", scatter);
    parser.DefineFun(
        "floor", +[](double x) { return std::floor(x); });
    // Degrees, as everywhere in SVG.
    parser.DefineFun(
        "sin", +[](double x) { return std::sin(x * std::numbers::pi / 180); });
    parser.DefineFun(
        "cos", +[](double x) { return std::cos(x * std::numbers::pi / 180); });
    return parser;
}

size_t placeholderEnd(std::string_view text, size_t start) {
    const size_t end = text.find("}}", start);
    if (end == npos) throw std::runtime_error("{{ is never closed");
    return end + 2;
}

/// Takes a quoted or blank-ended value off the front of the text.
std::string takeValue(std::string_view& text) {
    const bool quoted = text.starts_with('"');
    if (quoted) text.remove_prefix(1);
    const std::string_view stops = quoted ? "\"" : " \t\r\n";
    size_t end = 0;
    while (end < text.size() && stops.find(text[end]) == npos) {
        // A placeholder is skipped whole, so blanks and quotes inside it do not end the value:
        // x={{w / 2}} y=1 gives {{w / 2}} for x.
        end = text.substr(end).starts_with("{{") ? placeholderEnd(text, end) : end + 1;
    }
    if (quoted && end == text.size()) throw std::runtime_error("a quote is never closed");
    std::string value(text.substr(0, end));
    text.remove_prefix(quoted ? end + 1 : end);
    return value;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> parseAssignments(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (text = trim(text); !text.empty(); text = trim(text)) {
        const size_t equals = text.find('=');
        const std::string key(text.substr(0, equals));
        // Without an equals sign the key is all the text left. A blank before the sign fails too,
        // as it becomes part of the key.
        if (equals == npos || !isName(key)) throw std::runtime_error("expected key=value at '" + key + "'");
        text.remove_prefix(equals + 1);
        pairs.emplace_back(key, takeValue(text));
    }
    return pairs;
}

double calculate(const std::string& expression, const Values& values) {
    thread_local mu::Parser parser = makeParser();
    std::map<std::string, double> numbers;
    try {
        // The parser still points into the `numbers` of the previous call, which no longer exist.
        parser.ClearVar();
        for (const auto& [key, text] : values) {
            // A substring match may let through a name that the expression does not use, but it
            // never drops one that it does.
            if (expression.find(key) == npos) continue;
            // The parser keeps the address, which std::map leaves unchanged as more numbers are
            // added. A value that is no number stays undefined, so an expression that uses it
            // fails.
            if (const auto number = toNumber(text)) parser.DefineVar(key, &(numbers[key] = *number));
        }
        parser.SetExpr(expression);
        const double result = parser.Eval();
        if (!std::isfinite(result)) throw std::runtime_error("'" + expression + "' has no finite value");
        return result;
    } catch (const mu::ParserError& error) {
        throw std::runtime_error(fmt::format("in '{}': {}", expression, error.GetMsg()));
    }
}

std::string evaluate(std::string_view placeholder, const Values& values, const Palette& palette) {
    const std::string text(trim(placeholder));
    if (isName(text)) return valueOf(text, values);

    const size_t dot = text.rfind('.');
    // A shade must be a name, so the dot in w*0.5 is not taken for one.
    if (dot != npos && isName(text.substr(dot + 1))) {
        const std::string colour = text.substr(0, dot);
        // A value hides a palette colour of the same name. With c=red, c.lip looks up red; for
        // colours[n].lip the list element is found first.
        const bool direct = colour.starts_with('#') || (isName(colour) && !values.contains(colour));
        return palette.shade(direct ? colour : evaluate(colour, values, palette), text.substr(dot + 1));
    }

    const size_t bracket = text.find('[');
    if (bracket != npos && text.ends_with(']')) {
        const auto items = itemsOf(valueOf(text.substr(0, bracket), values));
        if (items.empty()) throw std::runtime_error("the list in '" + text + "' is empty");
        const double index = calculate(text.substr(bracket + 1, text.size() - bracket - 2), values);
        // Counts from 1 and wraps round: among 3 items, 4 gives the first and 0 the last.
        return items.at(static_cast<size_t>(modulo(std::floor(index) - 1, std::ssize(items))));
    }
    return numberText(calculate(text, values));
}

std::string substitute(std::string_view text, const Values& values, const Palette& palette) {
    std::string result;
    // Only the text still ahead is searched, so placeholders in an inserted value are not
    // expanded.
    for (size_t start = text.find("{{"); start != npos; start = text.find("{{")) {
        const size_t end = placeholderEnd(text, start);
        result += text.substr(0, start);
        result += evaluate(text.substr(start + 2, end - start - 4), values, palette);
        text.remove_prefix(end);
    }
    return result += text;
}

bool holds(const std::string& condition, const Values& values) {
    if (isName(condition)) {
        const auto found = values.find(condition);
        // Compared as text, so 0.0 counts as true.
        return found != values.end() && !found->second.empty() && found->second != "0";
    }
    const size_t equals = condition.find('=');
    // A single equals sign compares text, while n==1 and a<=b go on to calculate().
    if (equals != npos && isName(condition.substr(0, equals)) && condition[equals + 1] != '=') {
        return valueOf(condition.substr(0, equals), values) == condition.substr(equals + 1);
    }
    return calculate(condition, values) != 0;
}

std::vector<std::string> itemsOf(const std::string& list) {
    if (list.empty()) return {};
    const size_t dots = list.find("..");
    if (dots == npos) return split(list, ',');
    const long first = toInteger(list.substr(0, dots));
    const long last = toInteger(list.substr(dots + 2));
    // Checked before the list is built. The limit is on the difference, so 0..10000 still passes.
    if (last - first > kLongestRange) throw std::runtime_error("the range " + list + " is too long");
    std::vector<std::string> items;
    for (long i = first; i <= last; ++i) items.push_back(std::to_string(i));
    return items;
}

// Rounds to four decimals, so that 1/3 gives 0.3333 and 0.1+0.2 gives 0.3.
std::string numberText(double number) {
    // Adding zero turns -0 into 0.
    return fmt::format("{}", std::round(number * 10000) / 10000 + 0.0);
}

}  // namespace bake
