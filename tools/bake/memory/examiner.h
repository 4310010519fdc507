#pragma once

#include <random>

#include "bake/memory/subject.h"

namespace bake::memory {

inline constexpr int kAnswerCount = 4;

struct Question {
    std::string text;
    std::vector<std::string> answers;
    /// An index into `answers`.
    int right = 0;
};

/// Works out the answers to questions by looking at their scene. It deals the letters of the right
/// answers from a shuffled deck, so that all four come up equally often, and the same in every bake.
class Examiner {
public:
    explicit Examiner(const Catalogue& catalogue) : catalogue_(catalogue) {}

    /// `cell` is a kind of question, its sentence and, for some kinds, four things to choose from.
    /// Throws unless the scene leaves exactly one right answer.
    Question ask(const std::string& cell, const Scene& scene);

private:
    using Words = std::vector<std::string>;

    Question howMany(const Subject& subject);
    /// The answer is a `property` that all items of the subject share, and one of `all`.
    Question which(const Subject& subject, std::string Item::*property, const Words& all);
    Question choose(const std::string& kind, const Subject& subject, const Words& choices);
    Question offer(const Subject& subject, const std::string& right, Words all);

    /// An index below `limit`.
    int dealLetter(int limit);
    template <class Entry>
    void shuffle(std::vector<Entry>& entries);

    const Catalogue& catalogue_;
    std::vector<int> deck_;
    std::minstd_rand random_;
};

}  // namespace bake::memory
