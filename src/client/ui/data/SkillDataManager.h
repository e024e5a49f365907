#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/ui/data/skill/SkillRow.h"
#include "client/ui/data/skill/TaBenRow.h"
#include "client/ui/data/skill/TaBenSuiPianRow.h"
#include "client/ui/kit/OpenKey.h"
#include "engine/codec/Json.h"

namespace client::net::data::item {
class ItemData;
class SimpleItemData;
}  // namespace client::net::data::item
namespace client::net::data::skill {
class ProbData;
class SkillBagData;
class SkillData;
}  // namespace client::net::data::skill
namespace client::skills::effects {
class EffectSet;
}
namespace engine::display {
class TextureAtlas;
}

namespace client::ui::data {

// The player's skills, engravings and engraving fragments: the skill module's requests, the
// replies and pushes the skill listener hands over, the patches of the stored skill bag
// ("SkillBagData") and of the skills in the stored line-up ("teamRes"), the rows of the skill
// lists, and the selection the skill screens hand to each other. One instance for the session
// (DataCenter::skillData). The server decides every outcome.
class SkillDataManager {
public:
    using Json = engine::codec::Json;
    using SkillData = net::data::skill::SkillData;
    using SkillBagData = net::data::skill::SkillBagData;
    using SkillRow = skill::SkillRow;
    using TaBenRow = skill::TaBenRow;
    using TaBenSuiPianRow = skill::TaBenSuiPianRow;
    using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;

    static constexpr int THINK_EFFECT_KEY = 3;
    static constexpr const char* SKILL_PAGE = "0103";
    static constexpr const char* TEAM_PAGE = "02";
    static constexpr const char* THINK_PAGE = "02010301";
    static constexpr const char* THINK_RESULT_PAGE = "02010303";
    // An engraving fragment's id plus this is the engraving it makes.
    static constexpr int SUIPIAN_TO_TABEN = 14000000;

    // A skill's view-only information window at level 1 (the handbook's, a prize's).
    static constexpr kit::OpenKey<net::data::skill::SkillData> VIEW_SKILL_WINDOW{"VIEW_SKILL_WINDOW"};
    // A skill at level 1, as the view-only windows show one that is not owned.
    static net::data::skill::SkillData baseSkill(int skillId);

    SkillDataManager();
    ~SkillDataManager();
    SkillDataManager(const SkillDataManager&) = delete;
    SkillDataManager& operator=(const SkillDataManager&) = delete;

    // The tab the skill bag page shows.
    int skillPageSelectIndex = 0;
    // The skill slot (0 to 3) of the member whose skill is being changed.
    int selectSkillPos = -1;
    // The skill now in the slot being changed; none for an empty slot.
    std::shared_ptr<SkillData> selectSkill;
    // The skill being comprehended.
    std::shared_ptr<SkillRow> selectThinkSkill;
    // The comprehension reply while its effect plays; none after a failure, and none once the
    // result page has it (stored under SKILL_LEVEL_UP_DATA).
    std::shared_ptr<SkillData> thinkResultSkill;
    // The page the comprehension pages return to.
    std::string thinkFromPage = SKILL_PAGE;
    // The engravings chosen for exchange on the skill bag page.
    std::vector<std::string> tanbenToBeSoldIds;

    // Requests.
    void requestOpenBag();
    void requestChangeSkill(int teamMember, int skillPos, const std::string& uid);
    void requestLevelUpProb(int teamMember, int memberPos, const std::string& uid,
                            const std::vector<std::string>& consumes);
    void requestLevelUp(int teamMember, int memberPos, const std::string& uid,
                        const std::vector<std::string>& consumes);
    void requestSellTuoben(const std::vector<std::string>& tuids);
    void requestExchangeTuoben(int tabenId);
    void requestEquipTuoben(int teamMember, int memberPos, const std::string& suid, const std::string& tuid, int pos);
    void requestRemoveTuoben(int teamMember, int memberPos, const std::string& suid, int pos);

    // Replies and pushes, one per skill listener callback.
    void onLevelUpProb(std::shared_ptr<net::data::skill::ProbData> prob);
    void onLevelUp(std::shared_ptr<SkillData> skill);
    void onSkillInfo(std::shared_ptr<SkillData> skill);
    void onCanjuanNumChange(int num);
    void updateTaBenData(std::shared_ptr<net::data::item::ItemData> taben);
    void updateSuiPianData(std::shared_ptr<net::data::item::SimpleItemData> suiPian);

    // Queries on the stored bag.
    int getCanjuanNum() const { return _canjuan_num; }
    std::shared_ptr<SkillData> getSkillData(int itemId, int maxLevel = 99, int teamMember = -1) const;
    std::shared_ptr<SkillData> getSkillDataWidthMinLossForPlayer(int itemId, int maxLevel = 1000,
                                                                 int teamMember = -1) const;
    std::vector<SkillData> getSkillDataCountWidthMinLossForPlayer(int itemId, int maxLevel = 1000,
                                                                  int teamMember = -1) const;
    bool isSkillGot(int itemId, int maxLevel = 99) const;
    bool isTaBenGot(int itemId) const;
    static bool isBuffSkill(int itemId);

    // A skill row of a copy; none when the skill has no table row.
    static std::shared_ptr<SkillRow> skillRow(const SkillData& skill, int poolId);
    // The value of a skill at a level, base + (level - 1) x add, as decimal text; none without a row.
    static std::string skillValue(int itemId, int level);

    // Row builders; each builds new rows from the given bag (none: no rows).
    std::vector<SkillRow> getSkillBagListData(const SkillBagData* bag, const Atlas& atlas, int poolId) const;
    std::vector<SkillRow> getSkillSelectListData(const SkillBagData* bag, const Atlas& atlas, int poolId,
                                                 bool filter = false, bool reverse = false) const;
    std::vector<SkillRow> getSkillLevelUpListData(const std::string& excludedUid, const SkillBagData* bag, int poolId,
                                                  bool reverse = false) const;
    std::vector<TaBenRow> getTaBenBagListData(const SkillBagData* bag, const Atlas& atlas, int poolId,
                                              int aptType = -1) const;
    std::vector<TaBenRow> getUnequipedTaBenBagListDataBySkillID(const SkillBagData* bag, const Atlas& atlas, int poolId,
                                                                int skillId) const;
    std::vector<TaBenRow> getTabenBagListDataByID(const SkillBagData* bag, const Atlas& atlas, int poolId,
                                                  int tabenId) const;
    std::vector<TaBenSuiPianRow> getTaBenSuiPianBagListData(const SkillBagData* bag, int poolId,
                                                            int aptType = -1) const;

private:
    void applySkill(const std::shared_ptr<SkillData>& skill);
    void startThinkEffect();

    int _canjuan_num = 0;
    std::unique_ptr<skills::effects::EffectSet> _effectSet;
};

}  // namespace client::ui::data
