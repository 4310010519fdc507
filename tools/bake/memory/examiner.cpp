/*
 * Turns one cell of a quiz table into a question with four answers, and refuses it unless the
 * scene settles the answer. ask checks the form, has subjectOf find the items that the sentence
 * means, and passes them to howMany, which or choose; the latter two end in offer, which mixes in
 * wrong answers. The deck and the random generator live on between calls. The order of the
 * questions therefore matters: one more in the middle can change the letters of all that follow.
 */
#include "bake/memory/examiner.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

namespace bake::memory {
namespace {

// Twelve cards, three for each letter.
constexpr int kDeckSize = 3 * kAnswerCount;

/// What is painted in the backdrop would be seen by the player, but not by the examiner.
void expectNotPainted(const std::string& name, const Backdrop& backdrop, const Catalogue& catalogue) {
    const std::string picture = fmt::format(R"("emoji:{}")", catalogue.thing(name).look);
    if (std::ranges::count(backdrop.painted, name) > 0 || backdrop.svg.find(picture) != std::string::npos) {
        throw std::runtime_error("the backdrop itself shows " + name);
    }
}

/// The character after 几: 只 in 有几只小鸡.
std::string measureWordOf(const std::string& text) {
    const auto all = characters(text);
    const auto found = std::ranges::find(all, "几");
    // The distance is 0 when 几 is missing and 1 when it is the last character; neither leaves a
    // measure word.
    if (all.end() - found < 2) throw std::runtime_error("expected 几 and a measure word in " + text);
    return found[1];
}

}  // namespace

Question Examiner::ask(const std::string& cell, const Scene& scene) {
    const Words all = words(cell);
    const std::string kind = all.empty() ? "" : all.front();
    const bool listsChoices = kind == "what" || kind == "absent" || kind == "most";
    if (!listsChoices && kind != "count" && kind != "colour" && kind != "where") {
        throw std::runtime_error("'" + kind + "' is no kind of question");
    }
    // The kinds that list choices need six words: the kind, the sentence and four things. The
    // others need two.
    if (all.size() != (listsChoices ? 2 + kAnswerCount : 2)) {
        throw std::runtime_error(
            fmt::format("'{}' takes a sentence and {} choices", kind, listsChoices ? kAnswerCount : 0));
    }
    const Subject subject = subjectOf(all[1], scene, catalogue_);
    Words choices(all.begin() + 2, all.end());
    // Must run before colours or places join the choices, because the lookup in the catalogue
    // throws for any name that is not a thing. A misspelt choice is caught here for the same
    // reason.
    for (const Words& names : {subject.names, choices}) {
        for (const auto& name : names) expectNotPainted(name, scene.backdrop, catalogue_);
    }

    if (listsChoices) return choose(kind, subject, choices);
    if (subject.names.empty()) throw std::runtime_error("no thing is named in " + all[1]);
    if (kind == "count") return howMany(subject);
    if (kind == "colour") {
        for (const auto& colour : catalogue_.colours) choices.push_back(colour.first);
        return which(subject, &Item::colour, choices);
    }
    for (const Place& place : scene.backdrop.places) choices.push_back(place.name);
    return which(subject, &Item::place, choices);
}

Question Examiner::howMany(const Subject& subject) {
    // The numbers rise from A to D and start at 1 or more, so a small one cannot come late.
    const int count = static_cast<int>(subject.items.size());
    // The letter stays below the count, so that answer A is at least 1. For two items only A or B
    // can be dealt; with B the answers are 1, 2, 3 and 4.
    Question question{.text = subject.text, .right = dealLetter(count)};
    for (int letter = 0; letter < kAnswerCount; ++letter) {
        question.answers.push_back(
            fmt::format("{} {}", count - question.right + letter, measureWordOf(subject.text)));
    }
    return question;
}

Question Examiner::which(const Subject& subject, std::string Item::*property, const Words& all) {
    const std::string& right = subject.items.front().*property;
    // Pictographs have an empty colour, so asking for theirs fails here, as does asking where
    // things are that stand in different places.
    if (right.empty() || std::ranges::count(subject.items, right, property) != std::ssize(subject.items)) {
        throw std::runtime_error("there is no single answer to " + subject.text);
    }
    return offer(subject, right, all);
}

Question Examiner::choose(const std::string& kind, const Subject& subject, const Words& choices) {
    const auto countOf = [&](const std::string& name) {
        return std::ranges::count(subject.items, name, &Item::name);
    };
    // Take choices that occur 3, 1, 1 and 0 times: "most" accepts the first and "absent" the last,
    // but "what" accepts three and throws. A tie for the most fails in the same way.
    const auto most = countOf(std::ranges::max(choices, {}, countOf));
    Words right;
    std::ranges::copy_if(choices, std::back_inserter(right), [&](const std::string& name) {
        if (kind == "most") return countOf(name) == most;
        return kind == "absent" ? countOf(name) == 0 : countOf(name) > 0;
    });
    if (right.size() != 1) {
        throw std::runtime_error(fmt::format("{} choices are right for {}", right.size(), subject.text));
    }
    return offer(subject, right.front(), choices);
}

Question Examiner::offer(const Subject& subject, const std::string& right, Words all) {
    // With four different answers at least three wrong ones remain after the erase, so the resize
    // only cuts and never adds empty strings.
    if (std::set(all.begin(), all.end()).size() < kAnswerCount) {
        throw std::runtime_error("there are too few different answers to " + subject.text);
    }
    std::erase(all, right);
    shuffle(all);
    all.resize(kAnswerCount - 1);
    const int letter = dealLetter(kAnswerCount);
    all.insert(all.begin() + letter, right);
    return {subject.text, all, letter};
}

int Examiner::dealLetter(int limit) {
    const auto usable = [limit](int letter) { return letter < limit; };
    // Cards at or above the limit stay in the deck for later questions, and a new set is added to
    // them rather than replacing them. That keeps the letters even in the long run. The limit must
    // be at least 1, or no card would ever be usable.
    if (std::ranges::none_of(deck_, usable)) {
        for (int card = 0; card < kDeckSize; ++card) deck_.push_back(card % kAnswerCount);
        shuffle(deck_);
    }
    const auto card = std::ranges::find_if(deck_, usable);
    const int letter = *card;
    deck_.erase(card);
    return letter;
}

// The order that std::shuffle gives differs from one standard library to the next.
template <class Entry>
void Examiner::shuffle(std::vector<Entry>& entries) {
    for (size_t left = entries.size(); left > 1; --left)
        std::swap(entries[left - 1], entries[random_() % left]);
}

}  // namespace bake::memory
