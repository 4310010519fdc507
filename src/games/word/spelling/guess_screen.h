#pragma once

#include "games/kit/play_scene.h"
#include "games/kit/result_panel.h"
#include "games/word/spelling/board_view.h"

namespace spelling {

/// The body of a level with one answer to spell from a grid: it has the board, the points that pay
/// for helps and the result buttons. The game adds what is asked, its helps and its verdict.
class GuessScreen : public kit::LevelScreen {
public:
    struct Sounds {
        /// Decides whether the sound switch is obeyed.
        void (*play)(const std::string&);
        const char* move;
        const char* refusal;
        const char* right;
        const char* wrong;
        const char* money;
    };

    struct Rules {
        /// What the names of the pictures begin with.
        const char* prefix;
        const char* pointsKey;
        int firstPoints;
        /// A complete answer is judged at the `ticksToJudge`th tick after its last character.
        engine::Seconds tick;
        int ticksToJudge;
        Sounds sounds;
    };

    GuessScreen(const kit::Level& level, const Rules& rules);

    void onTouchBegan(ui::Vec2 point) final;
    void keyback() final;

protected:
    /// In percent of the window.
    struct Places {
        float cellY;
        float gridLeft;
    };

    /// Whether the point was on a help button.
    virtual bool onHelpTouch(ui::Vec2 point) = 0;
    virtual void onJudged(bool right) = 0;

    void addPointLabel(ui::At at);
    void addBoard(const Fonts& answer, const Pool& pool, Places places);
    const BoardView& view() const { return *view_; }

    /// From the last character on, until the game resumes play.
    bool isAnswerComplete() const { return isAnswerComplete_; }
    void resumePlay();
    void refuse() const { play(rules_.sounds.refusal); }

    /// Refuses a cost that the points do not cover. Charges still in flight do not count.
    bool checkPointsCover(int cost) const;
    /// Charges for a help that puts `count` right characters in.
    void buyFonts(int count, int cost);
    /// The result buttons wait for a change of points to arrive, which only a new level brings.
    void settlePoints(int change);
    void addResultButtons(kit::ResultPanel::Outcome outcome, float y);

    static constexpr int resultZ = 2;

    ui::Sprite* backButton_ = nullptr;

private:
    void play(const std::string& effect) const { rules_.sounds.play(effect); }
    void choose(kit::ResultPanel::Choice choice);
    void tapBoard(ui::Vec2 point);
    void completeIfFilled();
    void tick();
    void playPointAnimam(int change, bool endsLevel);
    void playPointAnimamFinishCallback(int change);

    const Rules& rules_;
    std::optional<BoardView> view_;
    kit::ResultPanel result_;
    ui::Label* pointLabel_ = nullptr;
    int point_;
    int tickCount_ = 0;
    bool isAnswerComplete_ = false;
    bool isResultReady_ = false;
};

}  // namespace spelling
