/*
 * Routes skill replies to three places: the screens, the manager in skillData and the manager in
 * canjuanData. Rows run their steps in the written order, and the two managers are checked
 * separately, so one may be unset while the other still receives its replies. One reply takes a
 * local function instead of a manager step.
 */
#include "client/game/mod/ModSkill.h"

#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/game/mod/ModRow.h"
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
#include "client/ui/data/CanJuanDataManager.h"
#include "client/ui/data/SkillDataManager.h"

namespace client::game::mod {

using dataCenter::ClientDataType;
using dataCenter::DataCenter;
using ui::data::CanJuanDataManager;
using ui::data::SkillDataManager;

namespace {

// A robbery reply is the result of a robbery fight.
void robberyResult(const std::shared_ptr<net::data::canjuan::CanjuanRobRes>& res) {
    // The reference reads the data centre's own pointer without taking ownership. With no manager
    // the reply is dropped silently, where a manager step would write a skip line.
    if (auto& fragments = support::data().canjuanData) fragments->onCanjuanRobberyRes(res);
}

}  // namespace

MOD_ROW(ModSkill, onOpenBag, trace(), push(ClientDataType::SKILL_BAG_DATA));
MOD_ROW(ModSkill, onLevelUp, trace(), manager(&DataCenter::skillData, &SkillDataManager::onLevelUp));
// The fragment callbacks and the fragment count write no trace.
MOD_ROW(ModSkill, onCanjuanList, manager(&DataCenter::canjuanData, &CanJuanDataManager::onCanjuanList));
MOD_ROW(ModSkill, onCanjuanOwnerList, manager(&DataCenter::canjuanData, &CanJuanDataManager::onCanjuanOwnerList));
MOD_ROW(ModSkill, onCanjuanMergeRes, manager(&DataCenter::canjuanData, &CanJuanDataManager::onCanjuanMergeRes));
MOD_ROW(ModSkill, onCanjuanRobberyRes, call(&robberyResult));
MOD_ROW(ModSkill, onCanjuanSingleSkillData,
        manager(&DataCenter::canjuanData, &CanJuanDataManager::onCanjuanSingleSkillData));
// The indented trace runs before the manager, so it shows the record as received. A null record is
// traced by the method name alone.
MOD_ROW(ModSkill, onSkillInfo, traceIndented(), manager(&DataCenter::skillData, &SkillDataManager::onSkillInfo));
MOD_ROW(ModSkill, onLevelUpProb, trace(), manager(&DataCenter::skillData, &SkillDataManager::onLevelUpProb));
// The argument is a plain int, so it is handed over by value with no presence test: a count of 0
// reaches the manager too. It goes to skillData, not canjuanData.
MOD_ROW(ModSkill, onCanjuanNum, manager(&DataCenter::skillData, &SkillDataManager::onCanjuanNumChange));
MOD_ROW(ModSkill, onUpdateTuoBen, trace(), manager(&DataCenter::skillData, &SkillDataManager::updateTaBenData));
MOD_ROW(ModSkill, onUpdateSuiPian, trace(), manager(&DataCenter::skillData, &SkillDataManager::updateSuiPianData));

}  // namespace client::game::mod
