#include "client/game/mod/ModSkill.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/game/mod/ModSupport.h"
#include "client/net/data/canjuan/CanjuanBag.h"
#include "client/net/data/canjuan/CanjuanMergeRes.h"
#include "client/net/data/canjuan/CanjuanOwnerList.h"
#include "client/net/data/canjuan/CanjuanRobRes.h"
#include "client/net/data/canjuan/CanjuanSkill.h"
#include "client/net/data/item/ItemData.h"
#include "client/net/data/item/SimpleItemData.h"
#include "client/net/data/skill/ProbData.h"
#include "client/net/data/skill/SkillBagData.h"
#include "client/net/data/skill/SkillData.h"

namespace client::game::mod {

namespace {

using dataCenter::ClientDataType;
using namespace net::data::canjuan;
using namespace net::data::skill;

constexpr const char* SKILLS = "skill manager";
constexpr const char* FRAGMENTS = "skill-fragment manager";
// The robbery result's second argument, which the listener leaves at its default.
constexpr int ROBBERY_DEFAULT = 0;

dataCenter::DataCenter::SkillHooks& skills() { return support::data().skillHooks; }

}  // namespace

void ModSkill::onOpenBag(std::shared_ptr<SkillBagData> data) {
    support::trace("onOpenBag", *data);
    support::hub().sendDataToUI(ClientDataType::SKILL_BAG_DATA, data);
}

void ModSkill::onLevelUp(std::shared_ptr<SkillData> data) {
    support::traceOrNull("onLevelUp", data.get());
    support::toManager(skills().onLevelUp, "onLevelUp", SKILLS, std::move(data));
}

void ModSkill::onCanjuanList(std::shared_ptr<CanjuanBag> data) {
    support::toManager(skills().onCanjuanList, "onCanjuanList", FRAGMENTS, std::move(data));
}

void ModSkill::onCanjuanOwnerList(std::shared_ptr<CanjuanOwnerList> data) {
    support::toManager(skills().onCanjuanOwnerList, "onCanjuanOwnerList", FRAGMENTS, std::move(data));
}

void ModSkill::onCanjuanMergeRes(std::shared_ptr<CanjuanMergeRes> data) {
    support::toManager(skills().onCanjuanMergeRes, "onCanjuanMergeRes", FRAGMENTS, std::move(data));
}

void ModSkill::onCanjuanRobberyRes(std::shared_ptr<CanjuanRobRes> data) {
    support::toManager(skills().onCanjuanRobberyRes, "onCanjuanRobberyRes", FRAGMENTS, std::move(data),
                       ROBBERY_DEFAULT);
}

void ModSkill::onCanjuanSingleSkillData(std::shared_ptr<CanjuanSkill> data) {
    support::toManager(skills().onCanjuanSingleSkillData, "onCanjuanSingleSkillData", FRAGMENTS, std::move(data));
}

void ModSkill::onSkillInfo(std::shared_ptr<SkillData> data) {
    support::traceIndented("onSkillInfo", *data);
    support::toManager(skills().onSkillInfo, "onSkillInfo", SKILLS, std::move(data));
}

void ModSkill::onLevelUpProb(std::shared_ptr<ProbData> data) {
    support::traceOrNull("onLevelUpProb", data.get());
    support::toManager(skills().onLevelUpProb, "onLevelUpProb", SKILLS, std::move(data));
}

void ModSkill::onCanjuanNum(int v) { support::toManager(skills().onCanjuanNumChange, "onCanjuanNum", SKILLS, v); }

void ModSkill::onUpdateTuoBen(std::shared_ptr<net::data::item::ItemData> data) {
    support::trace("onUpdateTuoBen", *data);
    support::toManager(skills().updateTaBenData, "onUpdateTuoBen", SKILLS, std::move(data));
}

void ModSkill::onUpdateSuiPian(std::shared_ptr<net::data::item::SimpleItemData> data) {
    support::trace("onUpdateSuiPian", *data);
    support::toManager(skills().updateSuiPianData, "onUpdateSuiPian", SKILLS, std::move(data));
}

}  // namespace client::game::mod
