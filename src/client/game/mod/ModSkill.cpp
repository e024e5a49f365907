#include "client/game/mod/ModSkill.h"

#include "client/game/dataCenter/ClientDataType.h"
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

namespace client::game::mod {

using dataCenter::ClientDataType;

namespace {
constexpr const char* SKILLS = "skill manager";
constexpr const char* FRAGMENTS = "skill-fragment manager";
}  // namespace

MOD_ROW(ModSkill, onOpenBag, trace(), push(ClientDataType::SKILL_BAG_DATA));
MOD_ROW(ModSkill, onLevelUp, trace(), skipped(SKILLS));
MOD_ROW(ModSkill, onCanjuanList, skipped(FRAGMENTS));
MOD_ROW(ModSkill, onCanjuanOwnerList, skipped(FRAGMENTS));
MOD_ROW(ModSkill, onCanjuanMergeRes, skipped(FRAGMENTS));
MOD_ROW(ModSkill, onCanjuanRobberyRes, skipped(FRAGMENTS));
MOD_ROW(ModSkill, onCanjuanSingleSkillData, skipped(FRAGMENTS));
MOD_ROW(ModSkill, onSkillInfo, traceIndented(), skipped(SKILLS));
MOD_ROW(ModSkill, onLevelUpProb, trace(), skipped(SKILLS));
MOD_ROW(ModSkill, onCanjuanNum, skipped(SKILLS));
MOD_ROW(ModSkill, onUpdateTuoBen, trace(), skipped(SKILLS));
MOD_ROW(ModSkill, onUpdateSuiPian, trace(), skipped(SKILLS));

}  // namespace client::game::mod
