#pragma once

#include <optional>
#include <vector>

namespace memory_pairs {

/// The cards on the table and the attempt in hand. Cards count from 0, their values from 1.
class Cards {
public:
    struct Attempt {
        int firstCard = 0;
        int secondCard = 0;
        bool isPair = false;
    };

    /// Deals so many pairs, shuffled.
    explicit Cards(int pairs);

    int cardCount() const { return int(cardValues_.size()); }
    int valueOf(int card) const { return cardValues_[card]; }
    bool awaitsJudgement() const { return secondCard_.has_value(); }
    bool isFinished() const { return matchedCount_ == cardCount(); }

    /// Adds a card to the attempt; false when it is in it already, or when two are.
    bool open(int card);
    /// Ends an attempt of two cards.
    Attempt judge();

private:
    std::vector<int> cardValues_;
    std::optional<int> firstCard_;
    std::optional<int> secondCard_;
    int matchedCount_ = 0;
};

}  // namespace memory_pairs
