#include "engine/resource/printable.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

std::string repeated(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

TEST(Printable, EscapesWhatIsNotTextAndCutsWhatIsLong) {
    const std::pair<std::string, std::string> cases[]{
        {"games", "games"},
        {"益智百宝箱 = 1", "益智百宝箱 = 1"},
        {"a\x9f"
         "b",
         R"(a\x9fb)"},
        {"\x1b[2J\x07", R"(\x1b[2J\x07)"},
        {"tab\there\n", R"(tab\x09here\x0a)"},
        {std::string("a\0b", 3), R"(a\x00b)"},
        // A control character of the second range, although it is well-formed UTF-8.
        {"\xc2\x85", R"(\xc2\x85)"},
        // A character cut short, and one that may not be encoded in two bytes.
        {"\xe7\x9b", R"(\xe7\x9b)"},
        {"\xc0\xaf", R"(\xc0\xaf)"},
        {std::string(60, '9'), std::string(60, '9')},
        {std::string(100'000, '9'), std::string(60, '9') + "…"},
        {repeated("益", 70), repeated("益", 60) + "…"},
        // An escape counts as the four characters that it prints, and is not split.
        {repeated("\x9f", 30), repeated(R"(\x9f)", 15) + "…"},
        {"x" + repeated("\x9f", 30), "x" + repeated(R"(\x9f)", 14) + "…"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(shown(value), expected) << escaped(value);
    }
    EXPECT_EQ(escaped(std::string(100'000, '9') + "\x9f"), std::string(100'000, '9') + R"(\x9f)");
}

TEST(Printable, ShowsTheInputsThatAMessageRepeats) {
    const std::string digits(100'000, '9');
    EXPECT_EQ(showingInputs("--games: Value " + digits + " not in range 1 to 19",
                            {"--games=" + digits, digits, "1"}),
              "--games: Value " + std::string(60, '9') + "… not in range 1 to 19");
    // The longer of two inputs that begin alike is shown whole, and bytes that come from elsewhere are
    // escaped all the same.
    EXPECT_EQ(showingInputs("'size=" + digits + "' at \xff", {digits, "size=" + digits}),
              "'size=" + std::string(55, '9') + R"(…' at \xff)");
}

}  // namespace
}  // namespace engine
