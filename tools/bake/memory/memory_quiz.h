#pragma once

#include "bake/content/strings.h"

namespace bake {

/// Each row of content/memory_quiz.tsv becomes both a level's picture and its questions.
void addMemoryQuiz(Plan& plan, Strings& strings);

}  // namespace bake
