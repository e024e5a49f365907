#pragma once

#include "client/net/client/listeners/ISkillListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the skill module: the skill bag under its UI key, everything else to the skill
// and skill-fragment managers. Holds no state.
class ModSkill : public engine::core::Trackable, public net::client::listeners::ISkillListener {
public:
    void onOpenBag(std::shared_ptr<net::data::skill::SkillBagData> data) override;
    void onLevelUp(std::shared_ptr<net::data::skill::SkillData> data) override;
    void onCanjuanList(std::shared_ptr<net::data::canjuan::CanjuanBag> data) override;
    // Answers both holder queries, by fragment and by skill.
    void onCanjuanOwnerList(std::shared_ptr<net::data::canjuan::CanjuanOwnerList> data) override;
    void onCanjuanMergeRes(std::shared_ptr<net::data::canjuan::CanjuanMergeRes> data) override;
    void onCanjuanRobberyRes(std::shared_ptr<net::data::canjuan::CanjuanRobRes> data) override;
    void onCanjuanSingleSkillData(std::shared_ptr<net::data::canjuan::CanjuanSkill> data) override;
    void onSkillInfo(std::shared_ptr<net::data::skill::SkillData> data) override;
    void onLevelUpProb(std::shared_ptr<net::data::skill::ProbData> data) override;
    void onCanjuanNum(int v) override;
    void onUpdateTuoBen(std::shared_ptr<net::data::item::ItemData> data) override;
    void onUpdateSuiPian(std::shared_ptr<net::data::item::SimpleItemData> data) override;
};

}  // namespace client::game::mod
