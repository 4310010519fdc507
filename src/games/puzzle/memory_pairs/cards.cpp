/*
 * Holds the shuffled values and the one or two cards of the current attempt. open fills the
 * attempt, and judge empties it and counts a pair that was found.
 */
#include "games/puzzle/memory_pairs/cards.h"

#include <utility>

#include "ui/random.h"

namespace memory_pairs {

Cards::Cards(int pairs) {
    // For 3 pairs this gives 1 1 2 2 3 3 before the shuffle.
    for (int value = 1; value <= pairs; ++value) cardValues_.insert(cardValues_.end(), 2, value);
    ui::shuffleForward(cardValues_);
}

bool Cards::open(int card) {
    // An empty firstCard_ equals no card, so the first card passes. Cards already matched are not
    // refused here; the caller keeps them out.
    if (awaitsJudgement() || card == firstCard_) return false;
    (firstCard_ ? secondCard_ : firstCard_) = card;
    return true;
}

// Call it only while awaitsJudgement() is true, as value() throws on an empty slot. Both slots are
// emptied for the next attempt.
Cards::Attempt Cards::judge() {
    const int first = std::exchange(firstCard_, std::nullopt).value();
    const int second = std::exchange(secondCard_, std::nullopt).value();
    const bool isPair = valueOf(first) == valueOf(second);
    if (isPair) matchedCount_ += 2;
    return {first, second, isPair};
}

}  // namespace memory_pairs
