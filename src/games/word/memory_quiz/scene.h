#pragma once

#include <array>

#include "games/kit/play_scene.h"
#include "ui/nodes.h"

namespace memory_quiz {

/// A picture is shown for a while, then three questions are asked about it. Each right answer earns a
/// star, and the level is finished whatever the score.
class Game599GameSence : public kit::PlayScene<Game599GameSence, shell::Game599GateSence> {
public:
    bool init() override;
    void onTouchBegan(ui::Vec2 point) override;

private:
    enum class Phase { Memorising, Answering, Judging, Over };
    static constexpr int answerCount = 4;

    void addTopBar();
    void addMemorisePhase();
    void runProgess();

    void startAsk();
    void addAskAndAnswer();
    void updateAskLabel();
    void updateAnswerLabel();
    /// The key in the strings table of one part of the current question.
    std::string keyOf(const std::string& part) const;

    /// Answers count from 1.
    void userSelectAnswer(int answer);
    bool isAnswerRight(int answer) const;
    void blinkCallback(bool right);
    void playPointAnimam(ui::Vec2 from, ui::Vec2 to);
    void playPointAnimamFinishCallback();

    void storeResult() const;
    void showResult();
    void onResultTouch(ui::Vec2 point);

    Phase phase_ = Phase::Memorising;
    int askNo_ = 1;
    int rightCount_ = 0;
    int points_ = 0;

    ui::Sprite* backButton_ = nullptr;
    ui::Label* pointsLabel_ = nullptr;

    ui::Sprite* questionBg_ = nullptr;
    ui::Sprite* gatePicture_ = nullptr;
    ui::Sprite* memoriseTitle_ = nullptr;
    ui::Sprite* progressBg_ = nullptr;
    ui::Node* progressTimer_ = nullptr;
    ui::Sprite* timeUpButton_ = nullptr;

    ui::Label* askLabel_ = nullptr;
    std::array<ui::Sprite*, answerCount> answerBgs_{};
    std::array<ui::Label*, answerCount> answerLabels_{};

    ui::Sprite* resultBackButton_ = nullptr;
    ui::Sprite* nextButton_ = nullptr;
};

}  // namespace memory_quiz
