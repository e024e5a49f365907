#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "client/skills/BattleCells.h"
#include "client/skills/BattleOneRound.h"
#include "client/skills/BattlePolicy.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Trackable.h"

namespace client::net::data::fight {
class FightReportRound;
}
namespace client::ui::displays::family::familyFight {
class FFFightReportRound;
}

namespace client::skills {

// Plays fight report rounds as skill clips over a screen's face cells. Every round's skills
// are made at construction, loaded in one pass by loadRes, and one round plays per start();
// the owner hears after each action's skill (skillOverFunc) and after each round
// (roundOverFunc), and moves on itself. Callbacks may stop, clear or destroy the driver.
class Battle : public engine::core::Trackable {
public:
    using RoundOverFunc = std::function<void(int round)>;
    using SkillOverFunc = std::function<void(int round, int action)>;

    // The rounds are read while the driver is made; the cells and the container stay the
    // caller's. A story fight's rounds or a guild-war replay's.
    Battle(const std::vector<net::data::fight::FightReportRound>& rounds,
           engine::display::DisplayObjectContainer* container, BattleCells cells,
           BattlePolicy policy = defaultPolicy());
    Battle(const std::vector<ui::displays::family::familyFight::FFFightReportRound>& rounds,
           engine::display::DisplayObjectContainer* container, BattleCells cells, const BattlePolicy& policy);
    ~Battle() override;
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    // The story fight's policy: 500 ms between overlapping buffs, the player's buff setting
    // and the contest round for special rounds.
    static BattlePolicy defaultPolicy();

    // Loads every round's resources and the total-damage sheet; onLoaded follows even when
    // some failed (what is missing is drawn as nothing).
    void loadRes(std::function<void()> onLoaded);
    // Plays a round; an index outside the rounds does nothing.
    void start(int round);
    // Stops every round without further callbacks; a stopped driver is cleared, not restarted.
    void stop();
    // Stops, then lets go of the rounds, their skills and the resources.
    void clear();

    void setRoundOverFunc(RoundOverFunc func) { _roundOverFunc = std::move(func); }
    void setSkillOverFunc(SkillOverFunc func) { _skillOverFunc = std::move(func); }
    int roundNum() const { return int(_rounds.size()); }
    BattleOneRound* round(int index) const;
    battle::BattleRes& res() { return *_res; }

private:
    template <class Round>
    void build(const std::vector<Round>& rounds, engine::display::DisplayObjectContainer* container,
               const BattlePolicy& policy);
    void onRoundOver(int round);
    void onSkillOver(int round, int action);

    BattleCells _cells;
    engine::core::NodeRef<engine::display::DisplayObjectContainer> _container;
    std::unique_ptr<battle::BattleRes> _res;
    std::vector<std::unique_ptr<BattleOneRound>> _rounds;
    std::function<void()> _onLoaded;
    RoundOverFunc _roundOverFunc;
    SkillOverFunc _skillOverFunc;
};

}  // namespace client::skills
