#pragma once

#include "client/net/client/listeners/IQuestListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the quest module: the whole story map goes out under "ChapterData"; every other
// reply goes to the story mission data. Holds no state.
class ModQuest : public engine::core::Trackable, public net::client::listeners::IQuestListener {
public:
    void onUpdateAll(std::shared_ptr<net::data::quest::QuestData> data) override;
    void onUpdateChapter(std::shared_ptr<net::data::quest::QuestChapter> data) override;
    void onUpdateMission(std::shared_ptr<net::data::quest::QuestMission> data) override;
    void onUpdateChapterEat(std::shared_ptr<net::data::quest::QuestChapterEat> data) override;
    void onRandomEvent(std::shared_ptr<net::data::quest::RandEventRes> data) override;
    void onRefreshMission(std::shared_ptr<net::data::quest::QuestRefreshRes> data) override;
    void onBuyTiliResult(std::shared_ptr<net::data::quest::BuyTiliRes> data) override;
    void onSweepMissionRes(std::shared_ptr<net::data::quest::SweepMissionRes> data) override;
    void onKillSweepCdRes(std::shared_ptr<net::data::quest::KillSweepCdRes> data) override;
};

}  // namespace client::game::mod
