/*
 * Holds the tables from which the scene builds its levels: fields say how the window is divided,
 * and layouts pair a field with the balls that start in it. A level number picks a layout, whose
 * field number then picks the field, so one field serves several levels. Both numbers are
 * positions in the tables, so an entry put in the middle renumbers all that follow. Barriers and
 * inner walls lie where zones meet: in field 1 the red zone reaches down to 61 - 41 / 2 = 40.5 and
 * the blue one up to 20 + 41 / 2 = 40.5, which is the barrier's line.
 */
#include "games/puzzle/colour_zones/levels.h"

namespace colour_zones {
namespace {

using enum Colour;
using enum WallKind;
using enum BarrierKind;

// clang-format off
const std::vector<Field> fields{
    // Field 1
    {.zones = {{Red, 50, 61, 1, 0.41}, {Blue, 50, 20, 1, 0.41}},
     .barriers = {{Horizontal, 40.5}}},
    // Field 2
    {.zones = {{Red, 25, 50, 0.5, 1}, {Gold, 75, 50, 0.5, 1}},
     .barriers = {{Vertical, 50}}},
    // Field 3
    {.zones = {{Red, 50, 68, 1, 0.28}, {Blue, 50, 40, 1, 0.28}, {Gold, 50, 12, 1, 0.28}},
     .barriers = {{Horizontal, 54}, {Horizontal, 26}}},
    // Field 4
    {.zones = {{Blue, 25, 61, 0.5, 0.41}, {Red, 75, 61, 0.5, 0.41}, {Gold, 50, 20, 1, 0.41}},
     .walls = {{Upright, 50, 60.5}},
     .barriers = {{Horizontal, 40.5}}},
    // Field 5
    {.zones = {{Blue, 34, 61, 0.7, 0.41}, {Red, 84, 61, 0.3, 0.41}, {Red, 16, 20, 0.3, 0.41},
               {Blue, 66, 20, 0.7, 0.41}},
     .walls = {{Upright, 69, 60.5}, {Upright, 31, 20.5}},
     .barriers = {{Horizontal, 40.5}}},
    // Field 6
    {.zones = {{Green, 75, 50, 0.5, 1}, {Blue, 25, 61, 0.5, 0.41}, {Red, 25, 20, 0.5, 0.41}},
     .walls = {{Shelf, 25.5, 40.5}},
     .barriers = {{Vertical, 50}}},
    // Field 7
    {.zones = {{Red, 25, 50, 0.5, 1}, {Blue, 75, 61, 0.5, 0.41}, {Green, 75, 20, 0.5, 0.41}},
     .walls = {{Shelf, 74.5, 40.5}},
     .barriers = {{Vertical, 50}}},
    // Field 8
    {.zones = {{Blue, 25, 20, 0.5, 0.41}, {Red, 75, 20, 0.5, 0.41}, {Gold, 50, 61, 1, 0.41}},
     .walls = {{Upright, 50, 20.5}},
     .barriers = {{Horizontal, 40.5}}},
    // Field 9
    {.zones = {{Gold, 25, 61, 0.5, 0.41}, {Red, 75, 61, 0.5, 0.41}, {Blue, 25, 20, 0.5, 0.41},
               {Green, 75, 20, 0.5, 0.41}},
     .barriers = {{Horizontal, 40.5}, {Vertical, 50}}},
    // Field 10
    {.zones = {{Gold, 34, 50, 0.7, 1}, {Red, 84, 50, 0.3, 1}},
     .barriers = {{Vertical, 69}}},
    // Field 11
    {.zones = {{Blue, 25, 68, 0.5, 0.28}, {Red, 75, 68, 0.5, 0.28}, {Gold, 50, 40, 1, 0.28},
               {Red, 25, 12, 0.5, 0.28}, {Blue, 75, 12, 0.5, 0.28}},
     .walls = {{ShortUpright, 50, 13}, {ShortUpright, 50, 67.5}},
     .barriers = {{Horizontal, 54}, {Horizontal, 26}}},
    // Field 12
    {.zones = {{Red, 50, 68, 1, 0.28}, {Blue, 50, 26, 1, 0.56}},
     .barriers = {{Horizontal, 54}}},
    // Field 13
    {.zones = {{Gold, 50, 68, 1, 0.28}, {Blue, 25, 40, 0.5, 0.28}, {Red, 75, 40, 0.5, 0.28},
               {Gold, 50, 12, 1, 0.28}},
     .walls = {{MiddleUpright, 50, 40}},
     .barriers = {{Horizontal, 54}, {Horizontal, 26}}},
    // Field 14
    {.zones = {{Red, 50, 54, 1, 0.56}, {Blue, 50, 12, 1, 0.28}},
     .barriers = {{Horizontal, 26}}},
    // Field 15
    {.zones = {{Gold, 16, 50, 0.3, 1}, {Red, 66, 50, 0.7, 1}},
     .barriers = {{Vertical, 31}}},
};

// Each entry is a field number and its balls. The scene wins only when every ball is in a zone of
// its own colour, so a ball needs a colour that its field has, or the level cannot be won. Every
// ball here starts in a zone of another colour, so that no level begins partly solved: in level 1
// the red ball at (80, 15) is below the line at 40.5, in blue, and the blue ball at (20, 70) is
// above it, in red. Starts may overlap, as at 75 and 70 in level 63, because balls pass through
// one another.
const std::vector<Layout> layouts{
    // Levels 1 to 9
    {1, {{Red, 80, 15}, {Blue, 20, 70}}},
    {2, {{Red, 78, 25}, {Gold, 23, 9}}},
    {3, {{Red, 78, 12}, {Gold, 23, 68}}},
    {4, {{Blue, 75, 61}, {Red, 25, 61}}},
    {5, {{Blue, 84, 61}, {Red, 34, 61}}},
    {6, {{Blue, 25, 20}, {Red, 25, 61}}},
    {1, {{Red, 80, 20}, {Blue, 20, 61}, {Blue, 67, 61}}},
    {2, {{Red, 78, 25}, {Gold, 23, 9}, {Gold, 23, 66}}},
    {3, {{Red, 78, 12}, {Gold, 23, 40}}},
    // Levels 10 to 18
    {7, {{Blue, 75, 20}, {Blue, 80, 15}, {Green, 75, 61}}},
    {5, {{Blue, 84, 61}, {Blue, 16, 20}, {Red, 34, 61}}},
    {8, {{Red, 25, 20}, {Red, 15, 10}, {Blue, 75, 20}}},
    {1, {{Red, 50, 20}, {Red, 60, 15}, {Blue, 50, 61}, {Blue, 35, 61}}},
    {9, {{Red, 75, 20}, {Blue, 25, 61}}},
    {2, {{Red, 75, 50}, {Red, 75, 25}, {Gold, 25, 50}, {Gold, 25, 25}}},
    {4, {{Red, 25, 61}, {Red, 15, 65}, {Blue, 75, 61}, {Blue, 80, 71}}},
    {11, {{Blue, 75, 68}, {Red, 25, 68}}},
    {5, {{Red, 34, 61}, {Red, 66, 20}, {Blue, 84, 61}}},
    // Levels 19 to 27
    {12, {{Blue, 50, 68}, {Red, 50, 26}, {Red, 25, 26}, {Red, 75, 26}}},
    {10, {{Red, 34, 50}, {Red, 34, 15}, {Red, 34, 25}, {Gold, 84, 50}}},
    {13, {{Blue, 75, 40}, {Red, 25, 40}}},
    {6, {{Blue, 25, 20}, {Blue, 35, 10}, {Red, 25, 61}, {Red, 15, 70}}},
    {3, {{Red, 50, 12}, {Red, 75, 12}, {Gold, 25, 68}}},
    {9, {{Gold, 75, 20}, {Gold, 85, 20}, {Green, 25, 61}}},
    {1, {{Blue, 50, 61}, {Blue, 25, 61}, {Blue, 75, 61}, {Red, 50, 20}, {Red, 75, 12}}},
    {2, {{Gold, 25, 50}, {Gold, 25, 20}, {Gold, 25, 60}, {Red, 75, 50}, {Red, 75, 20}}},
    {3, {{Red, 78, 12}, {Gold, 23, 40}, {Blue, 67, 68}}},
    // Levels 28 to 36
    {8, {{Blue, 75, 20}, {Blue, 80, 15}, {Blue, 70, 25}, {Red, 25, 20}}},
    {5, {{Red, 34, 61}, {Red, 66, 20}, {Blue, 84, 61}, {Blue, 16, 20}}},
    {11, {{Blue, 75, 68}, {Blue, 25, 12}, {Red, 25, 68}}},
    {14, {{Blue, 50, 54}, {Blue, 25, 54}, {Blue, 75, 54}, {Blue, 85, 60}, {Red, 50, 12}}},
    {15, {{Gold, 66, 50}, {Gold, 75, 12}, {Gold, 85, 60}, {Gold, 60, 25}, {Red, 16, 50}}},
    {3, {{Red, 50, 12}, {Red, 75, 12}, {Gold, 50, 68}, {Gold, 25, 68}}},
    {7, {{Blue, 75, 20}, {Blue, 80, 12}, {Green, 75, 61}, {Green, 85, 68}}},
    {9, {{Gold, 75, 20}, {Red, 25, 61}, {Green, 75, 61}}},
    {13, {{Blue, 75, 40}, {Blue, 85, 41}, {Red, 25, 40}}},
    // Levels 37 to 45
    {1, {{Blue, 50, 61}, {Blue, 25, 61}, {Blue, 75, 61}, {Red, 50, 20}, {Red, 25, 20}, {Red, 75, 20}}},
    {2, {{Gold, 25, 50}, {Gold, 25, 20}, {Gold, 25, 60}, {Red, 75, 50}, {Red, 75, 20}, {Red, 75, 60}}},
    {4, {{Red, 25, 61}, {Red, 15, 65}, {Red, 35, 65}, {Blue, 75, 61}, {Blue, 80, 71}, {Blue, 65, 71}}},
    {5, {{Red, 34, 61}, {Red, 66, 20}, {Red, 12, 61}, {Blue, 84, 61}}},
    {6, {{Blue, 25, 20}, {Blue, 35, 10}, {Blue, 15, 10}, {Red, 25, 61}, {Red, 15, 70}}},
    {11, {{Blue, 75, 68}, {Blue, 25, 12}, {Red, 25, 68}, {Red, 75, 12}}},
    {12, {{Blue, 50, 68}, {Blue, 25, 68}, {Red, 50, 26}, {Red, 25, 26}, {Red, 75, 26}, {Red, 15, 15}}},
    {10, {{Red, 34, 50}, {Red, 34, 15}, {Red, 34, 25}, {Red, 14, 25}, {Gold, 84, 50}, {Gold, 85, 25}}},
    {3, {{Red, 50, 12}, {Gold, 50, 40}, {Blue, 50, 68}, {Blue, 25, 12}}},
    // Levels 46 to 54
    {5, {{Red, 34, 61}, {Red, 66, 20}, {Red, 75, 15}, {Blue, 84, 61}, {Blue, 16, 20}}},
    {9, {{Gold, 75, 20}, {Gold, 25, 20}, {Green, 25, 61}, {Green, 15, 58}}},
    {14, {{Blue, 50, 54}, {Blue, 25, 54}, {Blue, 75, 54}, {Blue, 85, 60}, {Blue, 15, 60}, {Red, 50, 12},
          {Red, 75, 12}}},
    {15, {{Gold, 66, 50}, {Gold, 75, 12}, {Gold, 85, 60}, {Gold, 60, 25}, {Gold, 65, 35}, {Red, 16, 50},
          {Red, 16, 25}}},
    {8, {{Blue, 75, 20}, {Blue, 80, 15}, {Blue, 70, 25}, {Red, 25, 20}, {Red, 15, 20}, {Red, 35, 20}}},
    {5, {{Red, 34, 61}, {Red, 66, 20}, {Red, 75, 15}, {Red, 84, 20}, {Blue, 16, 20}}},
    {3, {{Red, 50, 12}, {Gold, 50, 40}, {Blue, 50, 68}, {Blue, 25, 12}, {Blue, 75, 12}}},
    {7, {{Blue, 75, 20}, {Blue, 80, 12}, {Blue, 85, 25}, {Green, 75, 61}, {Green, 85, 68}, {Green, 80, 60}}},
    {11, {{Blue, 75, 68}, {Blue, 25, 12}, {Blue, 15, 12}, {Red, 25, 68}, {Red, 75, 12}}},
    // Levels 55 to 63
    {1, {{Blue, 50, 61}, {Blue, 25, 61}, {Blue, 75, 61}, {Blue, 56, 61}, {Red, 50, 20}, {Red, 25, 20},
         {Red, 75, 20}}},
    {2, {{Gold, 25, 50}, {Gold, 25, 20}, {Gold, 25, 60}, {Gold, 25, 30}, {Red, 75, 50}, {Red, 75, 20},
         {Red, 75, 60}}},
    {5, {{Red, 34, 61}, {Red, 66, 20}, {Red, 75, 15}, {Blue, 16, 20}, {Blue, 86, 61}, {Blue, 10, 20}}},
    {13, {{Blue, 75, 40}, {Blue, 85, 41}, {Red, 25, 40}, {Red, 15, 40}}},
    {3, {{Red, 50, 12}, {Gold, 50, 40}, {Gold, 25, 40}, {Blue, 50, 68}, {Blue, 25, 12}}},
    {9, {{Gold, 75, 61}, {Red, 75, 20}, {Green, 25, 20}, {Blue, 25, 61}}},
    {11, {{Blue, 75, 68}, {Blue, 25, 12}, {Blue, 15, 12}, {Red, 25, 68}, {Red, 75, 12}, {Red, 80, 12}}},
    {13, {{Blue, 75, 40}, {Blue, 85, 41}, {Blue, 65, 41}, {Red, 25, 40}, {Red, 15, 40}, {Red, 35, 40}}},
    {11, {{Blue, 75, 68}, {Gold, 70, 68}, {Blue, 25, 12}, {Blue, 15, 12}, {Red, 25, 68}, {Gold, 15, 68},
          {Red, 75, 12}, {Red, 70, 15}}},
};
// clang-format on

}  // namespace

// Field 1 is at index 0 and field 15 at index 14. For 0 or 16, at() throws std::out_of_range
// instead of reading past the table; 0 becomes index -1, which turns into a huge unsigned number.
// The reference is to the table itself, which lives until the program ends, so a caller may keep
// references to its zones, walls and barriers, as makeWallSence() does while it builds. The table
// is filled during static initialisation, so initialisers of globals in other source files must
// not call this.
const Field& fieldOf(int number) {
    return fields.at(number - 1);
}

// Level 19 reads index 18, which names field 12: red above the line at 54, blue below it. Its one
// blue ball starts at y 68 and its three red ones at y 26, so all four have to cross the barrier.
// Levels run from 1 to 63, and at() throws std::out_of_range for others. A new level at the end
// needs only a new entry, but its field number is not checked here; a wrong one throws later, when
// the scene passes it to fieldOf(). The same rule about initialisers of globals holds.
const Layout& layoutOf(int level) {
    return layouts.at(level - 1);
}

}  // namespace colour_zones
