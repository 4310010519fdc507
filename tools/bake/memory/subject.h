#pragma once

#include "bake/memory/scene.h"

namespace bake::memory {

/// What a question is about.
struct Subject {
    /// The question as the player reads it.
    std::string text;
    /// The things that it names.
    std::vector<std::string> names;
    /// What it points at in the scene; never empty.
    std::vector<Item> items;
};

/// Reads a sentence such as "[草地上]有几只[小鸡]？". Its words in brackets name places, things, colours
/// and a position, and each kind of word narrows down the items that are meant.
Subject subjectOf(const std::string& sentence, const Scene& scene, const Catalogue& catalogue);

}  // namespace bake::memory
