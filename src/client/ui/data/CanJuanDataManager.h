#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "client/ui/data/canjuan/CanJuanOwnerRow.h"
#include "client/ui/data/canjuan/CanJuanPageEntry.h"
#include "client/ui/kit/OpenKey.h"

namespace client::net::data::canjuan {
class CanjuanBag;
class CanjuanMergeRes;
class CanjuanOwnerList;
class CanjuanRobRes;
class CanjuanSkill;
}  // namespace client::net::data::canjuan
namespace client::net::data::fight {
class FightReport;
}
namespace client::net::data::skill {
class SkillData;
}
namespace client::skills::effects {
class EffectSet;
}

namespace client::ui::data {

// Skill fragments: the fragment requests of the skill module, the stored fragment bag
// ("CanjuanBag") kept in step with the replies and pushes, the fragment pages and holder rows of
// the battle activities, the merge with its effect, and the robbery result windows. One instance
// for the session (DataCenter::canjuanData).
class CanJuanDataManager {
public:
    using CanjuanBag = net::data::canjuan::CanjuanBag;
    using CanjuanRobRes = net::data::canjuan::CanjuanRobRes;

    // The millions group of skill fragment ids.
    static constexpr int CANJUAN = 12;
    static constexpr int SKILLS_PER_PAGE = 6;
    static constexpr int MERGE_EFFECT_KEY = 7;
    static constexpr int PUSH_DELAY_MS = 1000;
    static constexpr int MERGE_PANEL_INDEX = 100;
    static constexpr const char* MERGE_TITLE = "碎片合成成功";

    // The last robbery target.
    struct RobberyTarget {
        int serverId = 0;
        int playerId = 0;
        int canjuanId = 0;
    };

    // A robbery fight's result with its report, for the card-turning window.
    struct RobberyFight {
        std::shared_ptr<CanjuanRobRes> res;
        std::shared_ptr<net::data::fight::FightReport> report;
        bool won = false;
    };

    // A robbery result shown without a fight (a mission's found fragment): mode 1.
    static constexpr int MODE_FOUND = 1;

    // The windows the manager opens (their rows are in the window table): the card-turning
    // window of a robbery fight, "获得技能碎片", "夺取碎片失败", and the merged skill's panel.
    static constexpr kit::OpenKey<RobberyFight> ROBBERY_FIGHT_WINDOW{"ROBBERY_FIGHT_WINDOW"};
    static constexpr kit::OpenKey<CanjuanRobRes> FRAGMENT_WON_WINDOW{"FRAGMENT_WON_WINDOW"};
    static constexpr kit::OpenKey<CanjuanRobRes> FRAGMENT_LOST_WINDOW{"FRAGMENT_LOST_WINDOW"};
    static constexpr kit::OpenKey<net::data::skill::SkillData> MERGED_SKILL_WINDOW{"MERGED_SKILL_WINDOW"};

    CanJuanDataManager();
    ~CanJuanDataManager();
    CanJuanDataManager(const CanJuanDataManager&) = delete;
    CanJuanDataManager& operator=(const CanJuanDataManager&) = delete;

    // The skill whose holders are looked at, with how many of its pieces the player holds and has.
    int selectSkillId = 0;
    int curSkillGot = 0;
    int curSkillTotal = 0;
    std::optional<RobberyTarget> canjuanRobberyTempObject;
    std::shared_ptr<CanjuanRobRes> canjuanResult;

    // The fragment id of piece `piece` (1 to 9) of a skill; none for a piece outside 1 to 9.
    static std::optional<int> getCanjuanIdFromSkillId(int skillId, int piece);

    // Requests.
    void requestCanjuanList();
    void requestCanjuanOwnerQueryBySkillID(int skillId);
    void requestCanjuanMerge(int skillId);
    void requestCanjuanRobbery(int serverId, int playerId, int canjuanId);
    // Whether the player has the energy a robbery takes; when not, asks the arena for the energy
    // refill (its reply opens the refill window) under the busy overlay.
    static bool energyForRobbery();

    // Replies, one per skill listener callback.
    void onCanjuanList(std::shared_ptr<CanjuanBag> bag);
    void onCanjuanOwnerList(std::shared_ptr<net::data::canjuan::CanjuanOwnerList> list);
    void onCanjuanMergeRes(std::shared_ptr<net::data::canjuan::CanjuanMergeRes> res);
    // mode 0 after a robbery fight, MODE_FOUND for a shown result (a mission's found fragment).
    void onCanjuanRobberyRes(std::shared_ptr<CanjuanRobRes> res, int mode = 0);
    void onCanjuanSingleSkillData(std::shared_ptr<net::data::canjuan::CanjuanSkill> skill);
    // A robbery fight has been played with card turning on: a fragment won counts towards the
    // set; unless the set is now complete the holder list opens again (a new holder query), and
    // the queued result window shows.
    void onRobberyFightOver();

    // The fragment pages of a bag, six skills a page; none for no bag.
    static std::vector<canjuan::CanJuanPageEntry> getCanJuanList(const CanjuanBag* bag);
    // The first three holders, then the button row; none for no list.
    static std::vector<canjuan::CanJuanOwnerRow> getOwnerList(const net::data::canjuan::CanjuanOwnerList* list,
                                                              int poolId);

private:
    void startMergeEffect();

    std::shared_ptr<net::data::skill::SkillData> _canjuanSkill;
    std::unique_ptr<skills::effects::EffectSet> _effectSet;
};

}  // namespace client::ui::data
