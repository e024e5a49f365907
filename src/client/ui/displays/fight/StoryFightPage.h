#pragma once

#include <array>
#include <memory>
#include <vector>

#include "client/common/image/ResTexturePool.h"
#include "client/net/data/fight/FightReport.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/displays/fight/FightSpeekText.h"
#include "client/ui/displays/fight/StoryFightScript.h"
#include "client/ui/kit/Takes.h"
#include "engine/codec/Json.h"
#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"

namespace client::skills {
class Battle;
}
namespace client::skills::effects {
class EffectSet;
}
namespace engine::display {
class DisplayObject;
class Sprite;
}  // namespace engine::display

namespace client::ui::displays::fight {

class FightRoleCell;

// Page "0702": plays one of the two built-in story fights. Each round its rows slide in, the
// fighters exchange their lines in a bubble, a banner announces the round, and the round
// plays with the scripted battle driver, every finished skill taking hp off the rows. The
// page is handed {"id": n} (1: the one-round script, anything else the three-round one); it
// sends and receives nothing, and stays as it is after the last round.
class StoryFightPage : public UIWindow, public kit::Takes<engine::codec::Json> {
public:
    static constexpr int BANNER_FIGHT_START = 0;

    explicit StoryFightPage(int bgType = 0);
    ~StoryFightPage() override;

    void setData(const std::string& key, const engine::codec::Json& data) override;
    void loadAtlasComplete() override;
    void initUI() override;
    void dispose() override;

    // The script playing (tests).
    const net::data::fight::FightReport& report() const { return _report; }
    int currentRound() const { return _fightRoundId; }
    // Row i of a round while it exists.
    FightRoleCell* row(int round, int i) const;
    int rowCount(int round) const;
    FightSpeekText* bubble() const { return _bubble.get(); }
    skills::Battle* battle() const { return _battle.get(); }
    bool finished() const { return _finished; }

private:
    void createUIByFight(int id);
    void createRoleCellByRound(int round);
    void onCellMoveEnd(int id);
    void onBattleLoaded();
    void registerSpeak(bool immediate);
    void speak();
    void onBannerStop(int index);
    void onSkillOver(int round, int action);
    void onRoundOver(int round);
    void removeFightUI();

    client::common::image::ResTexturePool::Handle _pool;
    int _playerId = -1;
    bool _built = false;
    net::data::fight::FightReport _report;
    std::vector<std::vector<StoryFightScript::Line>> _talk;
    std::vector<std::size_t> _talkNext;
    // Per round: its rows (owned here until shown) and the icons of team 1 and team 2.
    std::vector<std::vector<std::unique_ptr<FightRoleCell>>> _cellsOwned;
    std::vector<std::vector<engine::core::NodeRef<FightRoleCell>>> _cells;
    std::array<std::vector<std::vector<engine::display::DisplayObject*>>, 2> _teamCells;
    engine::core::NodeRef<engine::display::Sprite> _rowPanel;
    engine::core::NodeRef<engine::display::Sprite> _bannerContainer;
    engine::core::NodeRef<engine::display::Sprite> _battleContainer;
    engine::core::NodeRef<FightSpeekText> _bubble;
    std::unique_ptr<skills::Battle> _battle;
    std::unique_ptr<skills::effects::EffectSet> _banners;
    int _fightRoundId = 0;
    int _moveNum = 0;
    int _moveEndNum = 0;
    std::array<bool, 3> _aryMoveEndOK{};
    bool _resLoaded = false;
    int _speekDelay = 0;
    bool _finished = false;
    engine::core::Connection _speaking;
};

}  // namespace client::ui::displays::fight
