#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/NodeRef.h"

namespace client::ui::displays::guide {

class GameGuide;

// The tutorial: 21 steps, 0 to 20, each one tap on one highlighted control of an ordinary
// screen, in strict order. A screen that owns a step asks isNeedGuide(step) once its control
// is laid out and, when it is due, calls showGuide with the control's centre on the stage and
// a finish action that does what tapping the control does. A tap on the overlay's circle
// marks the step done, saves the progress in the server-kept user data under "guideInfo"
// (the flags "0" or "1" joined by ","), takes the overlay away and runs the finish action.
//
// One instance for the run of the app: the progress of the account logged in last stays
// until the next account's user data replaces it.
class GuideManager {
public:
    static constexpr int STEP_COUNT = 21;
    static constexpr const char* KEY = "guideInfo";
    // The most flags a stored progress may hold, and its longest text: a longer one is refused
    // with a trace, and the progress stays as it was.
    static constexpr int MAX_FLAGS = 64;
    static constexpr std::size_t MAX_FLAGS_TEXT = 12 * MAX_FLAGS;
    static constexpr const char* TRACE = "GuideManager showGuide index = ";

    static GuideManager& getInstance();
    GuideManager() = default;
    ~GuideManager();
    GuideManager(const GuideManager&) = delete;
    GuideManager& operator=(const GuideManager&) = delete;

    // The server accepted a new player: the tutorial starts from its first step.
    void onCreatePlayerSuccess();
    // A user-data reply with a configuration has arrived (after it became the user data).
    void onUserData();

    bool isNeedGuide(int step) const;
    // Shows step `step` with text `indexSaidContent`, replacing any shown step without
    // finishing it. The circle's centre is in stage pixels; the character's place npcX, npcY in
    // design pixels, 0 keeping its default.
    void showGuide(int step, int indexSaidContent, float circleX, float circleY, std::function<void()> funcFinish,
                   float circleScale = 1, int arrowDirection = 1, float npcX = 0, float npcY = 0);
    void finishOneGuide(int step);
    // Takes the overlay away; its step stays not done.
    void hideGuide();
    // The last flag of the progress is set.
    bool isFinished() const;

    // The progress as it is stored.
    std::string guideInfoText() const;
    const std::vector<int>& guideInfo() const { return _guideInfo; }
    bool isInit() const { return _isInit; }
    GameGuide* gameGuide() const;
    // The step texts, by index; empty for an index without text.
    static std::string guideSaid(int index);

private:
    void init();
    int flag(int step) const;
    // False (and the flags as they were) for a text past the bounds.
    bool setFlags(const std::string& stored);
    void save();

    std::vector<int> _guideInfo;
    std::function<void()> _onFinishGuide;
    engine::core::NodeRef<GameGuide> _gameGuide;
    bool _isInit = false;
};

}  // namespace client::ui::displays::guide
