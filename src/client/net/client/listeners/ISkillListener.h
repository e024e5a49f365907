#pragma once

#include <memory>

namespace client::net::data::canjuan {
class CanjuanBag;
class CanjuanMergeRes;
class CanjuanOwnerList;
class CanjuanRobRes;
class CanjuanSkill;
}  // namespace client::net::data::canjuan
namespace client::net::data::item {
class ItemData;
class SimpleItemData;
}  // namespace client::net::data::item
namespace client::net::data::skill {
class ProbData;
class SkillBagData;
class SkillData;
}  // namespace client::net::data::skill

namespace client::net::client::listeners {

// The replies of module 6. Records are fresh per packet; a listener may keep them.
class ISkillListener {
public:
    virtual ~ISkillListener() = default;
    // Owned skills, engravings and engraving fragments (action 1).
    virtual void onOpenBag(std::shared_ptr<data::skill::SkillBagData> data) = 0;
    // The skill after comprehension (action 2).
    virtual void onLevelUp(std::shared_ptr<data::skill::SkillData> data) = 0;
    // Skill-fragment collection (action 3).
    virtual void onCanjuanList(std::shared_ptr<data::canjuan::CanjuanBag> data) = 0;
    // Players who hold a fragment (action 4 and 10).
    virtual void onCanjuanOwnerList(std::shared_ptr<data::canjuan::CanjuanOwnerList> data) = 0;
    // Fragments merged into a skill (action 5).
    virtual void onCanjuanMergeRes(std::shared_ptr<data::canjuan::CanjuanMergeRes> data) = 0;
    // Robbery outcome (action 6).
    virtual void onCanjuanRobberyRes(std::shared_ptr<data::canjuan::CanjuanRobRes> data) = 0;
    // One skill's fragments changed (action 7).
    virtual void onCanjuanSingleSkillData(std::shared_ptr<data::canjuan::CanjuanSkill> data) = 0;
    // One skill changed (action 8).
    virtual void onSkillInfo(std::shared_ptr<data::skill::SkillData> data) = 0;
    // Chance and cost of a planned comprehension (action 9).
    virtual void onLevelUpProb(std::shared_ptr<data::skill::ProbData> data) = 0;
    // Robbery count (action 11).
    virtual void onCanjuanNum(int v) = 0;
    // One engraving changed (action 18).
    virtual void onUpdateTuoBen(std::shared_ptr<data::item::ItemData> data) = 0;
    // One engraving-fragment count changed (action 19).
    virtual void onUpdateSuiPian(std::shared_ptr<data::item::SimpleItemData> data) = 0;
};

}  // namespace client::net::client::listeners
