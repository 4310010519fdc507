#pragma once

#include "bake/content/strings.h"

namespace bake {

// Each checks one game's table in content/ and adds it under the keys that the game reads.
void addWordQuiz(Plan& plan, Strings& strings);
void addRiddles(Plan& plan, Strings& strings);
void addIdioms(Plan& plan, Strings& strings);
void addPictureIdioms(Plan& plan, Strings& strings);

}  // namespace bake
