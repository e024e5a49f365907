#include "client/game/mod/ModQuest.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/game/mod/ModSupport.h"
#include "client/net/data/quest/BuyTiliRes.h"
#include "client/net/data/quest/KillSweepCdRes.h"
#include "client/net/data/quest/QuestChapter.h"
#include "client/net/data/quest/QuestChapterEat.h"
#include "client/net/data/quest/QuestData.h"
#include "client/net/data/quest/QuestMission.h"
#include "client/net/data/quest/QuestRefreshRes.h"
#include "client/net/data/quest/RandEventRes.h"
#include "client/net/data/quest/SweepMissionRes.h"
#include "client/ui/data/WarDataManager.h"

namespace client::game::mod {

namespace quest = net::data::quest;

namespace {
ui::data::WarDataManager& war() { return *support::data().warData; }
}  // namespace

void ModQuest::onUpdateAll(std::shared_ptr<quest::QuestData> data) {
    support::trace("onUpdateAll", *data);
    support::hub().sendDataToUI(dataCenter::ClientDataType::CHAPTER_DATA, data);
}

void ModQuest::onUpdateChapter(std::shared_ptr<quest::QuestChapter> data) {
    support::trace("onUpdateChapter", *data);
    war().onUpdateChapter(data);
}

void ModQuest::onUpdateMission(std::shared_ptr<quest::QuestMission> data) {
    support::trace("onUpdateMission", *data);
    war().onUpdateMission(data);
}

void ModQuest::onUpdateChapterEat(std::shared_ptr<quest::QuestChapterEat> data) {
    support::trace("onUpdateChapterEat", *data);
    war().onUpdateChapterEat(data);
}

void ModQuest::onRandomEvent(std::shared_ptr<quest::RandEventRes> data) { war().onRandomEvent(data); }

void ModQuest::onRefreshMission(std::shared_ptr<quest::QuestRefreshRes> data) { war().onRefreshMission(data); }

void ModQuest::onBuyTiliResult(std::shared_ptr<quest::BuyTiliRes> data) { war().onBuyTiliResult(data); }

void ModQuest::onSweepMissionRes(std::shared_ptr<quest::SweepMissionRes> data) { war().onSweepMissionRes(data); }

void ModQuest::onKillSweepCdRes(std::shared_ptr<quest::KillSweepCdRes> data) { war().onKillSweepCdRes(data); }

}  // namespace client::game::mod
