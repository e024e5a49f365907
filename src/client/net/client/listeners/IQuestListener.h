#pragma once

#include <memory>

namespace client::net::data::quest {
class BuyTiliRes;
class KillSweepCdRes;
class QuestChapter;
class QuestChapterEat;
class QuestData;
class QuestMission;
class QuestRefreshRes;
class RandEventRes;
class SweepMissionRes;
}  // namespace client::net::data::quest

namespace client::net::client::listeners {

// The replies of module 4. Records are fresh per packet; a listener may keep them.
class IQuestListener {
public:
    virtual ~IQuestListener() = default;
    // All chapters with their missions (action 1).
    virtual void onUpdateAll(std::shared_ptr<data::quest::QuestData> data) = 0;
    // One chapter (action 2).
    virtual void onUpdateChapter(std::shared_ptr<data::quest::QuestChapter> data) = 0;
    // One mission (action 3).
    virtual void onUpdateMission(std::shared_ptr<data::quest::QuestMission> data) = 0;
    // Chapter reward claimed (action 5).
    virtual void onUpdateChapterEat(std::shared_ptr<data::quest::QuestChapterEat> data) = 0;
    // Random event after a mission (action 6).
    virtual void onRandomEvent(std::shared_ptr<data::quest::RandEventRes> data) = 0;
    // A mission's challenges refreshed (action 7).
    virtual void onRefreshMission(std::shared_ptr<data::quest::QuestRefreshRes> data) = 0;
    // Stamina purchases used and allowed (action 9).
    virtual void onBuyTiliResult(std::shared_ptr<data::quest::BuyTiliRes> data) = 0;
    // Quick-battle results (action 10).
    virtual void onSweepMissionRes(std::shared_ptr<data::quest::SweepMissionRes> data) = 0;
    // Quick-battle cool-down cleared (action 11).
    virtual void onKillSweepCdRes(std::shared_ptr<data::quest::KillSweepCdRes> data) = 0;
};

}  // namespace client::net::client::listeners
