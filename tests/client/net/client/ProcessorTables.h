// The module tables as cases: generated once from the tables, then kept by hand.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/net/client/KLClient.h"
#include "engine/codec/Json.h"

#include "client/net/client/handlers/ArenaProcessor.h"
#include "client/net/client/handlers/BanghuiProcessor.h"
#include "client/net/client/handlers/BattleProcessor.h"
#include "client/net/client/handlers/CaiQuanProcessor.h"
#include "client/net/client/handlers/CanBaiProcessor.h"
#include "client/net/client/handlers/CashshopProcessor.h"
#include "client/net/client/handlers/ChengJiuProcessor.h"
#include "client/net/client/handlers/ChijiProcessor.h"
#include "client/net/client/handlers/CollectProcessor.h"
#include "client/net/client/handlers/CzHuodongProcessor.h"
#include "client/net/client/handlers/DieProcessor.h"
#include "client/net/client/handlers/EquipProcessor.h"
#include "client/net/client/handlers/FightProcessor.h"
#include "client/net/client/handlers/FriendProcessor.h"
#include "client/net/client/handlers/FudiProcessor.h"
#include "client/net/client/handlers/ItemProcessor.h"
#include "client/net/client/handlers/JueProcessor.h"
#include "client/net/client/handlers/LTHuodongProcessor.h"
#include "client/net/client/handlers/LevelPrizeProcessor.h"
#include "client/net/client/handlers/MailProcessor.h"
#include "client/net/client/handlers/MessageProcessor.h"
#include "client/net/client/handlers/PlayerProcessor.h"
#include "client/net/client/handlers/QuestProcessor.h"
#include "client/net/client/handlers/RoleProcessor.h"
#include "client/net/client/handlers/SkillProcessor.h"
#include "client/net/client/handlers/SpiritProcessor.h"
#include "client/net/client/handlers/TeaProcessor.h"
#include "client/net/client/handlers/TeamProcessor.h"
#include "client/net/client/handlers/WorldBossProcessor.h"
#include "client/net/client/handlers/XuyuanProcessor.h"
#include "client/net/client/handlers/ZhaoCaiProcessor.h"
#include "client/net/client/handlers/ZhidianProcessor.h"

namespace processortables {

using client::net::client::KLClient;
using Json = engine::codec::Json;

// One outgoing call and the packet expected from it. Placeholder arguments encode their position:
// integers count up from 11, strings are "t" plus the zero-based index, so requestSendMail(11, 12,
// "t2") must put 11, 12 and "t2" under its three keys in that order. Since the values in one call
// differ, two swapped arguments change the payload. Keep the scheme when adding a row.
struct RequestCase {
    // Numbers the processor that owns the packet. Within this header a module's rows stay in one
    // request/reply table pair, even where a pair holds several modules, so a new action belongs
    // beside its module's existing rows.
    int module;
    // Has a meaning only together with module: action 1 occurs under many modules with different
    // payloads. Zero is a real action, used by 10/0, so it can't double as a "not set" marker.
    int action;
    // Makes the call on a client that the caller supplies. The lambdas capture nothing, so a row
    // holds no client of its own and can be run against any instance. A row added without a
    // callable would throw std::bad_function_call when invoked.
    std::function<void(KLClient&)> send;
    // JSON text of the request data, without module and action. The raw-string parentheses are
    // delimiters and not part of the text, so R"({})" is the two characters {}. Keys are listed in
    // the order of the call's arguments.
    std::string payload;
};

// A packet of (module, action), its data from a record fixture ("family/case") or the empty object ("").
struct ReplyCase {
    // Matches the module number on the request side, but a module may have rows on one side alone:
    // 11 and 31 appear here with no request rows.
    int module;
    // Shares its numbering with the requests, yet a reply row doesn't imply a request row, or the
    // reverse. Some numbers are pushed without being asked for here, such as 27/4, and 3/1 has a
    // request but no reply row.
    int action;
    // The part before the slash is the fixture family, which need not match the module: battle
    // replies use "worldboss" and player rename uses "account". A suffix after the record name, as
    // in ArenaPanel_own, picks one case of that record and does not show up in call.
    std::string fixture;
    // Expected listener call as text: interface, dot, method, a space, then the argument. The
    // argument is usually the name of the record type, but a few rows have "raw" or a plain value
    // such as 0. Method names must match the interfaces letter for letter, odd spellings included.
    std::string call;
};

// The tables are inline so that several test sources can include this header and still share one
// object each. Here 3/1 and 3/2 produce the same sid/pid payload, so the action number alone tells
// them apart. In 3/8 "action" is also a payload key: the packet's action is 8 while the data
// carries 11.
inline const std::vector<RequestCase> PLAYER_REQUESTS{
    {3, 1, [](KLClient& k) { k.modPlayer().requestLoadPlayer(11, 12); }, R"({"sid":11,"pid":12})"},
    {3, 2, [](KLClient& k) { k.modPlayer().requestLoadTeam(11, 12); }, R"({"sid":11,"pid":12})"},
    {3, 3, [](KLClient& k) { k.modPlayer().requestEnterGame(); }, R"({})"},
    {3, 5, [](KLClient& k) { k.modPlayer().requestPlayerRename("t0"); }, R"({"name":"t0"})"},
    {3, 6, [](KLClient& k) { k.modPlayer().requestUserDataQuery(); }, R"({})"},
    {3, 8, [](KLClient& k) { k.modPlayer().requestQueryHistory(11); }, R"({"action":11})"},
    {3, 12, [](KLClient& k) { k.modPlayer().requestFirstChargeYuanbao(); }, R"({})"},
    {3, 13, [](KLClient& k) { k.modPlayer().requestFirstChargeLibao(); }, R"({})"},
    {3, 14, [](KLClient& k) { k.modPlayer().requestTiliRecoverQuery(); }, R"({})"},
    {3, 15, [](KLClient& k) { k.modPlayer().requestGainLoginGift(11); }, R"({"day":11})"},
    {3, 20, [](KLClient& k) { k.modPlayer().requestOpenBiguan(); }, R"({})"},
    {3, 21, [](KLClient& k) { k.modPlayer().requestRoleBiguan(11); }, R"({"roleId":11})"},
    {3, 22, [](KLClient& k) { k.modPlayer().requestRoleChuguan(); }, R"({})"},
};
// Actions 4, 7, 9, 10, 11, 16 and 18 have no matching request row. A rename answers with an
// ErrorCode rather than a player record, which is why its fixture comes from the account family.
// Action 22 gives the same RoleBiguanRes type as 20 but starts from the empty object, so that type
// has to decode with every field absent.
inline const std::vector<ReplyCase> PLAYER_REPLIES{
    {3, 4, "", "IPlayerListener.onUpdateStat raw"},
    {3, 5, "account/ErrorCode_renameRefused", "IPlayerListener.onPlayerRename ErrorCode"},
    {3, 6, "", "IPlayerListener.onUserData raw"},
    {3, 7, "", ""},
    {3, 8, "player/HistoryRes_example", "IPlayerListener.onHistoryData HistoryRes"},
    {3, 9, "player/HistoryItem", "IPlayerListener.onHistoryItemUpdate HistoryItem"},
    {3, 10, "player/ChargeResult", "IPlayerListener.onUserChargeResult ChargeResult"},
    {3, 11, "player/FirstChargeRes", "IPlayerListener.onFirstChargeResult FirstChargeRes"},
    {3, 12, "player/FirstChargeYuanbaoRes", "IPlayerListener.onFirstChargeYuanbao FirstChargeYuanbaoRes"},
    {3, 14, "player/TiliRecoverRes", "IPlayerListener.onTiliRecoverRes TiliRecoverRes"},
    {3, 15, "player/DailyLoginRes", "IPlayerListener.onDailyLoginRes DailyLoginRes"},
    {3, 16, "player/LoginGainRes", "IPlayerListener.onLoginGainRes LoginGainRes"},
    {3, 18, "player/FuseRes", "IPlayerListener.onFuseRes FuseRes"},
    {3, 20, "player/RoleBiguanRes", "IPlayerListener.onOpenBiguanRes RoleBiguanRes"},
    {3, 22, "", "IPlayerListener.onRoleChuguanRes RoleBiguanRes"},
};

// The "type" argument of actions 3 and 11 is a string here, while other modules send an integer
// under the same key, for example 8/2 and 17/1. Their payloads are otherwise identical, so mixing
// up the fight and tuoguan calls would show in the action only.
inline const std::vector<RequestCase> WORLD_BOSS_REQUESTS{
    {27, 1, [](KLClient& k) { k.modWorldBoss().requestOpen(); }, R"({})"},
    {27, 2, [](KLClient& k) { k.modWorldBoss().requestEnterFight(); }, R"({})"},
    {27, 3, [](KLClient& k) { k.modWorldBoss().requestFight("t0"); }, R"({"type":"t0"})"},
    {27, 5, [](KLClient& k) { k.modWorldBoss().requestShowPaihang(); }, R"({})"},
    {27, 7, [](KLClient& k) { k.modWorldBoss().requestGainPaihangPrize(); }, R"({})"},
    {27, 8, [](KLClient& k) { k.modWorldBoss().requestLeave(); }, R"({})"},
    {27, 11, [](KLClient& k) { k.modWorldBoss().requestTuoguan("t0"); }, R"({"type":"t0"})"},
};
// Actions 4, 6, 9 and 10 arrive without a request of the same number, and requests 3, 8 and 11
// have no reply row. So a fight sent as 27/3 has no 27/3 answer here; WorldBossAttackInfo comes in
// as 27/4. WorldBossPaiHang_empty covers the ranking reply in its empty case.
inline const std::vector<ReplyCase> WORLD_BOSS_REPLIES{
    {27, 1, "worldboss/WorldBossOpenInfo_on", "IWorldBossListener.onOpenResult WorldBossOpenInfo"},
    {27, 2, "worldboss/WorldBossPlayerInfo", "IWorldBossListener.onEnterFight WorldBossPlayerInfo"},
    {27, 4, "worldboss/WorldBossAttackInfo", "IWorldBossListener.onPlayerFight WorldBossAttackInfo"},
    {27, 5, "worldboss/WorldBossPaiHang_empty", "IWorldBossListener.onPaiHang WorldBossPaiHang"},
    {27, 6, "worldboss/WorldBossFightPrize", "IWorldBossListener.onShowFightPrize WorldBossFightPrize"},
    {27, 7, "worldboss/WorldBossPaihangPrize", "IWorldBossListener.onShowPaihangPrize WorldBossPaihangPrize"},
    {27, 9, "worldboss/WorldBossActivePaiHang", "IWorldBossListener.onActivePaiHang WorldBossActivePaiHang"},
    {27, 10, "worldboss/WorldBossSummary", "IWorldBossListener.onShowSummary WorldBossSummary"},
};

// Modules 10 and 15 send; module 11 has replies only. The mail keys are "serverid" and "playerid"
// in lower case, whereas the player module sends "sid" and "pid" and the arena sends "serverId"
// and "playerId". These spellings are part of each packet, so they can't be unified in one place.
inline const std::vector<RequestCase> MESSAGE_MAIL_FIGHT_REQUESTS{
    {10, 0, [](KLClient& k) { k.modMessage().requestChat("t0"); }, R"({"message":"t0"})"},
    {10, 1, [](KLClient& k) { k.modMessage().requestChatItem(); }, R"({})"},
    {15, 1, [](KLClient& k) { k.modMail().requestQueryMails(); }, R"({})"},
    {15, 2, [](KLClient& k) { k.modMail().requestSendMail(11, 12, "t2"); },
     R"({"serverid":11,"playerid":12,"content":"t2"})"},
    {15, 5, [](KLClient& k) { k.modMail().requestQueryPrize(11, 12); }, R"({"serverid":11,"playerid":12})"},
};
// Number 15/2 means different things by direction: outgoing it sends a mail with three fields,
// incoming it delivers a MailItem through onPushMail. Requests 10/0 and 15/5 have no reply row.
// The fight module's single reply uses action 0, so dispatch must accept zero as an ordinary
// action.
inline const std::vector<ReplyCase> MESSAGE_MAIL_FIGHT_REPLIES{
    {10, 1, "account/MessageChatItem", "IMessageListener.onUpdateMessageItem MessageChatItem"},
    {15, 1, "account/MailList", "IMailListener.onMailList MailList"},
    {15, 2, "account/MailItem_push", "IMailListener.onPushMail MailItem"},
    {15, 4, "", "IMailListener.onMailLen MailLen"},
    {11, 0, "fight/FightReport_arena", "IFightListener.onFight FightReport"},
};

// Actions 3, 4, 7 and 10 all carry {"chapter":11,"mission":12}. The payload can't reveal a call
// wired to the wrong one of these four; the action has to be checked as well. Buying tili and
// querying its purchase are separate numbers, 8 and 9, both with empty data.
inline const std::vector<RequestCase> QUEST_REQUESTS{
    {4, 1, [](KLClient& k) { k.modQuest().requestOpen(); }, R"({})"},
    {4, 2, [](KLClient& k) { k.modQuest().requestUpdateChapter(11); }, R"({"chapter":11})"},
    {4, 3, [](KLClient& k) { k.modQuest().requestUpdateMission(11, 12); }, R"({"chapter":11,"mission":12})"},
    {4, 4, [](KLClient& k) { k.modQuest().requestFight(11, 12); }, R"({"chapter":11,"mission":12})"},
    {4, 5, [](KLClient& k) { k.modQuest().requestEat(11); }, R"({"chapter":11})"},
    {4, 7, [](KLClient& k) { k.modQuest().requestRefreshMission(11, 12); }, R"({"chapter":11,"mission":12})"},
    {4, 8, [](KLClient& k) { k.modQuest().requestBuyTili(); }, R"({})"},
    {4, 9, [](KLClient& k) { k.modQuest().requestQueryBuyTili(); }, R"({})"},
    {4, 10, [](KLClient& k) { k.modQuest().requestSweepMission(11, 12); }, R"({"chapter":11,"mission":12})"},
    {4, 11, [](KLClient& k) { k.modQuest().requestKillSweepCd(); }, R"({})"},
};
// BuyTiliRes is delivered under 4/9, the number of the query request, and the purchase request 4/8
// has no reply row of its own. Fighting, 4/4, has none either. Action 6 is the reverse case: a
// random event arrives with no request using that number.
inline const std::vector<ReplyCase> QUEST_REPLIES{
    {4, 1, "player/QuestData", "IQuestListener.onUpdateAll QuestData"},
    {4, 2, "player/QuestChapter_push", "IQuestListener.onUpdateChapter QuestChapter"},
    {4, 3, "player/QuestMission_push", "IQuestListener.onUpdateMission QuestMission"},
    {4, 5, "player/QuestChapterEat", "IQuestListener.onUpdateChapterEat QuestChapterEat"},
    {4, 6, "player/RandEventRes_default", "IQuestListener.onRandomEvent RandEventRes"},
    {4, 7, "player/QuestRefreshRes", "IQuestListener.onRefreshMission QuestRefreshRes"},
    {4, 9, "player/BuyTiliRes", "IQuestListener.onBuyTiliResult BuyTiliRes"},
    {4, 10, "player/SweepMissionRes", "IQuestListener.onSweepMissionRes SweepMissionRes"},
    {4, 11, "player/KillSweepCdRes", "IQuestListener.onKillSweepCdRes KillSweepCdRes"},
};

// Similar calls use different keys. Recruiting a soul sends "soul_id" but breaking through sends
// "role_id", and 9/2 sends "role" where 9/10 sends "roleId". Team actions 3, 4 and 8 share one
// shape and differ in the position key: skillPos, equipPos or spiritPos, always with the slot as
// 12 and the item uid as "t2".
inline const std::vector<RequestCase> CREW_REQUESTS{
    {8, 1, [](KLClient& k) { k.modRole().requestOpenBag(); }, R"({})"},
    {8, 2, [](KLClient& k) { k.modRole().requestRoleTrain(11, 12, 13); }, R"({"role_id":11,"type":12,"cnt":13})"},
    {8, 3, [](KLClient& k) { k.modRole().requestRoleTrainConfirm(11); }, R"({"role_id":11})"},
    {8, 4, [](KLClient& k) { k.modRole().requestQueryRoleInfo(11); }, R"({"role_id":11})"},
    {8, 5, [](KLClient& k) { k.modRole().requestSoulRecruit(11); }, R"({"soul_id":11})"},
    {8, 6, [](KLClient& k) { k.modRole().requestRoleTransExp(11, 12, 13); }, R"({"from_id":11,"to_id":12,"item":13})"},
    {8, 8, [](KLClient& k) { k.modRole().requestSoulBreakThrough(11); }, R"({"role_id":11})"},
    {9, 1, [](KLClient& k) { k.modTeam().requestUpdateMember(11); }, R"({"teamMember":11})"},
    {9, 2, [](KLClient& k) { k.modTeam().requestChangeRole(11, 12); }, R"({"teamMember":11,"role":12})"},
    {9, 3, [](KLClient& k) { k.modTeam().requestChangeSkill(11, 12, "t2"); },
     R"({"teamMember":11,"skillPos":12,"uid":"t2"})"},
    {9, 4, [](KLClient& k) { k.modTeam().requestChangeEquip(11, 12, "t2"); },
     R"({"teamMember":11,"equipPos":12,"uid":"t2"})"},
    {9, 5, [](KLClient& k) { k.modTeam().requestShowTeam(11, 12); }, R"({"serverid":11,"playerid":12})"},
    {9, 6, [](KLClient& k) { k.modTeam().requestSwapMember(11, 12); }, R"({"member1":11,"member2":12})"},
    {9, 7,
     [](KLClient& k) {
         // The argument is a whole JSON array that must land unchanged under "role_list". It mixes
         // a string and a number on purpose of coverage: "u0" has to stay quoted and 7 bare, with
         // their order kept. The 0 in "u0" is the argument's position, as with the plain strings.
         k.modTeam().requestRearrangeTeam(Json::array({"u0", 7}));
     },
     R"({"role_list":["u0",7]})"},
    {9, 8, [](KLClient& k) { k.modTeam().requestChangeSpirit(11, 12, "t2"); },
     R"({"teamMember":11,"spiritPos":12,"uid":"t2"})"},
    {9, 9, [](KLClient& k) { k.modTeam().requestActivityFormation(11); }, R"({"formationIndex":11})"},
    {9, 10, [](KLClient& k) { k.modTeam().requestChangeFormation(11, 12); }, R"({"formationIndex":11,"roleId":12})"},
    {14, 1, [](KLClient& k) { k.modJue().requestQueryJueInfo(); }, R"({})"},
    {14, 2,
     [](KLClient& k) {
         // Nested braces build an object, so Json{{"k1", 1}} becomes {"k1":1}, in contrast to
         // Json::array used for lists. The object is placed under "roles" as nested JSON, not as
         // quoted text. The 1 in "k1" fits its position as second argument.
         k.modJue().requestUpgradeJue("t0", Json{{"k1", 1}});
     },
     R"({"jue":"t0","roles":{"k1":1}})"},
    {23, 1, [](KLClient& k) { k.modZhidian().requestQuery(); }, R"({})"},
    {23, 2, [](KLClient& k) { k.modZhidian().requestGain(11, 12); }, R"({"index":11,"doubling":12})"},
};
// Replies 8/7 and 9/11 have no request with their number. Several team requests, such as 9/2, 9/3
// and 9/4, have no reply row, so a changed member is not answered under the same action here. For
// 9/9 the expected text ends in the value 0 instead of a type name, with the empty object as data.
inline const std::vector<ReplyCase> CREW_REPLIES{
    {8, 1, "player/RoleBagData", "IRoleListener.onRoleBagData RoleBagData"},
    {8, 2, "player/RoleTrainRes", "IRoleListener.onRoleTrain RoleTrainRes"},
    {8, 3, "", ""},
    {8, 4, "player/RoleData_push", "IRoleListener.onUpdateRoleInfo RoleData"},
    {8, 5, "player/SoulRecruitRes", "IRoleListener.onSoulRecruitRes SoulRecruitRes"},
    {8, 6, "player/RoleTransRes", "IRoleListener.onRoleTransExpRes RoleTransRes"},
    {8, 7, "player/SoulData_push", "IRoleListener.onUpdateSoulInfo SoulData"},
    {8, 8, "player/SoulBreakRes", "IRoleListener.onSoulBreakThrough SoulBreakRes"},
    {9, 1, "player/TeamMember_push", "ITeamListener.onUpdateMember TeamMember"},
    {9, 5, "player/TeamData_empty", "ITeamListener.onShowTeam TeamData"},
    {9, 7, "player/RearrangeTeamRes", "ITeamListener.onRearrangeTeam RearrangeTeamRes"},
    {9, 9, "", "ITeamListener.onActivityFormationSucc 0"},
    {9, 11, "player/FormationData_push", "ITeamListener.onUpdataFormation FormationData"},
    {14, 1, "player/JueListData", "IJueListener.onJueInfoList JueListData"},
    {14, 2, "player/JueData", "IJueListener.onUpgradeJue JueData"},
    {23, 1, "activity/ZhidianQueryResult", "IZhidianListener.onQueryResult ZhidianQueryResult"},
    {23, 2, "activity/ZhidianGainResult", "IZhidianListener.onGainResult ZhidianGainResult"},
};

// Arena actions fall into two runs, 1 to 8 and 21 to 28, with gaps in both. Actions 5 and 28 both
// send {"prizeId":11}, so the ordinary and the world prize differ by action alone. The three
// collect requests carry no data at all, which leaves the action as their only distinction.
inline const std::vector<RequestCase> ARENA_COLLECT_REQUESTS{
    {13, 1, [](KLClient& k) { k.modArena().requestOpen(); }, R"({})"},
    {13, 2, [](KLClient& k) { k.modArena().requestUpdateScore(); }, R"({})"},
    {13, 4, [](KLClient& k) { k.modArena().requestOpenPrize(); }, R"({})"},
    {13, 5, [](KLClient& k) { k.modArena().requestGainPrize(11); }, R"({"prizeId":11})"},
    {13, 6,
     [](KLClient& k) {
         // The second argument is an object that must appear nested under "data". Item use in
         // module 7 expects the very same payload, {"itemid":11,"data":{"k1":1}}, so only the pair
         // 13/6 against 7/2 separates the two packets.
         k.modArena().requestUseItem(11, Json{{"k1", 1}});
     },
     R"({"itemid":11,"data":{"k1":1}})"},
    {13, 7, [](KLClient& k) { k.modArena().requestBuyYiZhi(); }, R"({})"},
    {13, 8, [](KLClient& k) { k.modArena().requestQueryBuyYiZhi(); }, R"({})"},
    {13, 21, [](KLClient& k) { k.modArena().requestQueryWorldPlayers(); }, R"({})"},
    {13, 22, [](KLClient& k) { k.modArena().requestQueryWorldReports(); }, R"({})"},
    {13, 23, [](KLClient& k) { k.modArena().requestQueryWorldReport(11); }, R"({"reportId":11})"},
    {13, 24, [](KLClient& k) { k.modArena().requestQueryWorldStatus(); }, R"({})"},
    {13, 26, [](KLClient& k) { k.modArena().requestViewTeam(11, 12); }, R"({"serverId":11,"playerId":12})"},
    {13, 27, [](KLClient& k) { k.modArena().requestEncourage(11, 12); }, R"({"attr":11,"type":12})"},
    {13, 28, [](KLClient& k) { k.modArena().requestWorldGainPrize(11); }, R"({"prizeId":11})"},
    {12, 1, [](KLClient& k) { k.modCollect().requestRole(); }, R"({})"},
    {12, 2, [](KLClient& k) { k.modCollect().requestSkill(); }, R"({})"},
    {12, 3, [](KLClient& k) { k.modCollect().requestEquip(); }, R"({})"},
};
// One record type can feed several listener methods. ArenaPanel goes to onArenaPanel for action 1
// and to onOpenWorldPlayers for 21, each with its own fixture case; ArenaScore serves 2 and 4
// likewise. The three CollectData rows differ in method name alone, so they check the routing of
// actions 1, 2 and 3. Requests 7, 26 and 27 have no reply row.
inline const std::vector<ReplyCase> ARENA_COLLECT_REPLIES{
    {13, 1, "arena/ArenaPanel_own", "IArenaListener.onArenaPanel ArenaPanel"},
    {13, 2, "arena/ArenaScore", "IArenaListener.onArenaScore ArenaScore"},
    {13, 3, "arena/ArenaFightResult", "IArenaListener.onArenaFightResult ArenaFightResult"},
    {13, 4, "arena/ArenaScore_missing", "IArenaListener.onArenaPrizePanel ArenaScore"},
    {13, 5, "arena/ArenaPrize", "IArenaListener.onArenaGainPrizeResult ArenaPrize"},
    {13, 6, "arena/ArenaChallenge", "IArenaListener.onArenaGainTzfResult ArenaChallenge"},
    {13, 8, "arena/BuyYiZhiRes", "IArenaListener.onArenaQueryBuyYiZhiResult BuyYiZhiRes"},
    {13, 21, "arena/ArenaPanel_kuafu", "IArenaListener.onOpenWorldPlayers ArenaPanel"},
    {13, 22, "arena/ReportList", "IArenaListener.onOpenWorldReports ReportList"},
    {13, 23, "", "IArenaListener.onOpenWorldReport FightReport"},
    {13, 24, "arena/Attributes", "IArenaListener.onOpenWorldStatus Attributes"},
    {13, 28, "arena/WorldPrizeRes", "IArenaListener.onGainWorldPrizeRes WorldPrizeRes"},
    {12, 1, "", "ICollectListener.onRoleCollections CollectData"},
    {12, 2, "", "ICollectListener.onSkillCollections CollectData"},
    {12, 3, "", "ICollectListener.onEquipCollections CollectData"},
};

// Stone calls don't share an argument order: inlaying takes stone, uid, position and so expects
// 11, "t1", 13, while unlaying takes uid, position and expects "t0", 12. Recasting, 5/16, is the
// strengthening payload of 5/2 plus a fourth field, "type", with 14.
inline const std::vector<RequestCase> EQUIP_REQUESTS{
    {5, 1, [](KLClient& k) { k.modEquip().requestOpenBag(); }, R"({})"},
    {5, 2, [](KLClient& k) { k.modEquip().requestStrength(11, 12, "t2"); },
     R"({"teamMember":11,"memberPos":12,"uid":"t2"})"},
    {5, 4,
     [](KLClient& k) {
         // Selling and smelting expect the same {"equips":["u0",7]}. A send that called the wrong
         // one of the two would still match on payload, so the action, 4 or 15, is what catches
         // it.
         k.modEquip().requestSellEquip(Json::array({"u0", 7}));
     },
     R"({"equips":["u0",7]})"},
    {5, 6, [](KLClient& k) { k.modEquip().requestMergeFragment(11); }, R"({"fragmentId":11})"},
    {5, 7, [](KLClient& k) { k.modEquip().requestOpenFragmentBag(); }, R"({})"},
    {5, 11, [](KLClient& k) { k.modEquip().requestOpenStoneBag(); }, R"({})"},
    {5, 12, [](KLClient& k) { k.modEquip().requestMergeStone(11, 12); }, R"({"itemid":11,"quantity":12})"},
    {5, 13, [](KLClient& k) { k.modEquip().requestInlayStone(11, "t1", 13); }, R"({"stoneid":11,"uid":"t1","pos":13})"},
    {5, 14, [](KLClient& k) { k.modEquip().requestUnlayStone("t0", 12); }, R"({"uid":"t0","pos":12})"},
    {5, 15,
     [](KLClient& k) {
         // The list is passed as one argument, so its string is "u0" for position 0 even though
         // the array has two elements. The 7 is a fixed second element and does not follow the
         // count from 11.
         k.modEquip().requestSmeltEquip(Json::array({"u0", 7}));
     },
     R"({"equips":["u0",7]})"},
    {5, 16, [](KLClient& k) { k.modEquip().requestRecast(11, 12, "t2", 14); },
     R"({"teamMember":11,"memberPos":12,"uid":"t2","type":14})"},
};
// Each equip request has a reply row with its number; 3, 8 and 9 are extra and arrive unasked.
// EquipData is decoded from the empty object in four rows, 2, 3, 13 and 14, so missing fields must
// not stop the listener call. Fragment updates, 5/8, use SoulData, the type that role action 8/7
// also delivers, so a change to that record touches both modules.
inline const std::vector<ReplyCase> EQUIP_REPLIES{
    {5, 1, "player/EquipBagData", "IEquipListener.onOpenBag EquipBagData"},
    {5, 2, "", "IEquipListener.onStrengthResult EquipData"},
    {5, 3, "", "IEquipListener.onUpdateEquipInfo EquipData"},
    {5, 4, "player/EquipSellRes", "IEquipListener.onSellEquip EquipSellRes"},
    {5, 6, "", "IEquipListener.onShowMerge 0"},
    {5, 7, "player/FragmentBagData", "IEquipListener.onOpenFragmentBag FragmentBagData"},
    {5, 8, "", "IEquipListener.onUpdateFragmentInfo SoulData"},
    {5, 9, "", "IEquipListener.onReslutJingLIian raw"},
    {5, 11, "player/StoneBagData", "IEquipListener.onOpenStoneBag StoneBagData"},
    {5, 12, "player/MergeStoneRes", "IEquipListener.onMergeStoneRes MergeStoneRes"},
    {5, 13, "", "IEquipListener.onInlayStoneRes EquipData"},
    {5, 14, "", "IEquipListener.onUnlayStoneRes EquipData"},
    {5, 15, "player/EquipSmeltRes", "IEquipListener.onSmeltEquip EquipSmeltRes"},
    {5, 16, "", "IEquipListener.onReslutRecart raw"},
};

// Two queries for owners differ in their key: 6/4 sends "canjuan_id" and 6/10 "skill_id". Player
// ids also vary inside this one module, "sid" and "pid" in 6/6 but "serverid" and "playerid" in
// 6/12. Equipping a tuoben is the longest call at five arguments: "suid" must get "t2" and "tuid"
// "t3", which exposes the two uids being exchanged.
inline const std::vector<RequestCase> SKILL_ITEM_REQUESTS{
    {6, 1, [](KLClient& k) { k.modSkill().requestOpenBag(); }, R"({})"},
    {6, 2,
     [](KLClient& k) {
         // The array is the fourth argument, hence "u3", and goes under "consumes" after the three
         // scalar fields. Spirit level-up in module 32 expects an identical payload, so the module
         // number is what separates 6/2 from 32/2.
         k.modSkill().requestLevelUp(11, 12, "t2", Json::array({"u3", 7}));
     },
     R"({"teamMember":11,"memberPos":12,"uid":"t2","consumes":["u3",7]})"},
    {6, 3, [](KLClient& k) { k.modSkill().requestCanjuanList(); }, R"({})"},
    {6, 4, [](KLClient& k) { k.modSkill().requestCanjuanOwnerQuery(11); }, R"({"canjuan_id":11})"},
    {6, 5, [](KLClient& k) { k.modSkill().requestCanjuanMerge(11); }, R"({"skill_id":11})"},
    {6, 6, [](KLClient& k) { k.modSkill().requestCanjuanRobbery(11, 12, 13); }, R"({"sid":11,"pid":12,"cid":13})"},
    {6, 10, [](KLClient& k) { k.modSkill().requestCanjuanOwnerQueryBySkillID(11); }, R"({"skill_id":11})"},
    {6, 12, [](KLClient& k) { k.modSkill().requestRobberyBack(11, 12); }, R"({"serverid":11,"playerid":12})"},
    {6, 14,
     [](KLClient& k) {
         // Sent under "tuids", the plural of the "tuid" key that equipping uses in 6/15. This key
         // takes an array even for one entry, while "tuid" takes a single string.
         k.modSkill().requestSellTuoben(Json::array({"u0", 7}));
     },
     R"({"tuids":["u0",7]})"},
    {6, 15, [](KLClient& k) { k.modSkill().requestEquipTuoben(11, 12, "t2", "t3", 15); },
     R"({"teamMember":11,"memberPos":12,"suid":"t2","tuid":"t3","pos":15})"},
    {6, 16, [](KLClient& k) { k.modSkill().requestRemoveTuoben(11, 12, "t2", 14); },
     R"({"teamMember":11,"memberPos":12,"suid":"t2","pos":14})"},
    {6, 17, [](KLClient& k) { k.modSkill().requestExchangeTuoben(11); }, R"({"id":11})"},
    {7, 1, [](KLClient& k) { k.modItem().requestOpenBag(); }, R"({})"},
    {7, 2,
     [](KLClient& k) {
         // Passes extra data as an object in second position, so it must come out as nested JSON
         // beside "itemid". The item id stays a bare number, 11.
         k.modItem().requestUseItem(11, Json{{"k1", 1}});
     },
     R"({"itemid":11,"data":{"k1":1}})"},
    {7, 5, [](KLClient& k) { k.modItem().requestUseExpCard(11, 12); }, R"({"itemid":11,"roleid":12})"},
    {7, 6, [](KLClient& k) { k.modItem().requestOpenBoxes(11, 12); }, R"({"itemid":11,"count":12})"},
};
// Actions 4 and 10 both end in onCanjuanOwnerList, so the listener can't tell from the method
// which query was answered. Requests 6/12, 6/14 to 6/17 and 7/2 have no reply row, and 6/7, 6/8,
// 6/9, 6/11, 6/18, 6/19 and 7/4 have no request. For 6/11 the expected argument is the number 0
// from an empty object.
inline const std::vector<ReplyCase> SKILL_ITEM_REPLIES{
    {6, 1, "player/SkillBagData", "ISkillListener.onOpenBag SkillBagData"},
    {6, 2, "", "ISkillListener.onLevelUp SkillData"},
    {6, 3, "shop/CanjuanBag", "ISkillListener.onCanjuanList CanjuanBag"},
    {6, 4, "shop/CanjuanOwnerList", "ISkillListener.onCanjuanOwnerList CanjuanOwnerList"},
    {6, 5, "shop/CanjuanMergeRes", "ISkillListener.onCanjuanMergeRes CanjuanMergeRes"},
    {6, 6, "shop/CanjuanRobRes", "ISkillListener.onCanjuanRobberyRes CanjuanRobRes"},
    {6, 7, "shop/CanjuanSkill", "ISkillListener.onCanjuanSingleSkillData CanjuanSkill"},
    {6, 8, "", "ISkillListener.onSkillInfo SkillData"},
    {6, 9, "player/ProbData", "ISkillListener.onLevelUpProb ProbData"},
    {6, 10, "", "ISkillListener.onCanjuanOwnerList CanjuanOwnerList"},
    {6, 11, "", "ISkillListener.onCanjuanNum 0"},
    {6, 18, "", "ISkillListener.onUpdateTuoBen ItemData"},
    {6, 19, "player/SimpleItemData", "ISkillListener.onUpdateSuiPian SimpleItemData"},
    {7, 1, "player/ItemBagData", "IItemListener.onOpenBag ItemBagData"},
    {7, 4, "player/LibaoData", "IItemListener.onOpenLibao LibaoData"},
    {7, 5, "player/ExpCardUseRes", "IItemListener.onUseExpCardRes ExpCardUseRes"},
    {7, 6, "", "IItemListener.onOpenBoxes LibaoData"},
};

// Key types differ between near neighbours: "type" is the integer 11 when learning a spirit, 32/5,
// but the string "t0" when choosing a buff, 24/3. Passing an integer there would give 11 without
// quotes and no longer match. The method spellings Yestoday and Selete are those the client is
// called by here.
inline const std::vector<RequestCase> SHELL_BATTLE_REQUESTS{
    {32, 1, [](KLClient& k) { k.modSpirit().requestOpenPanel(); }, R"({})"},
    {32, 2,
     [](KLClient& k) {
         // Same argument order as the skill level-up: member, position, uid, consumed items. The
         // array's first element is "u3" because it is the fourth argument, and the target uid
         // "t2" must not end up in the consumed list.
         k.modSpirit().requestLevelUp(11, 12, "t2", Json::array({"u3", 7}));
     },
     R"({"teamMember":11,"memberPos":12,"uid":"t2","consumes":["u3",7]})"},
    {32, 3, [](KLClient& k) { k.modSpirit().requestQuerySoul(); }, R"({})"},
    {32, 4, [](KLClient& k) { k.modSpirit().requestExchangeSpirit(11); }, R"({"itemid":11})"},
    {32, 5, [](KLClient& k) { k.modSpirit().requestLearnSpirit(11); }, R"({"type":11})"},
    {24, 1, [](KLClient& k) { k.modBattle().requestOpen(); }, R"({})"},
    {24, 2, [](KLClient& k) { k.modBattle().requestShowGate(); }, R"({})"},
    {24, 3, [](KLClient& k) { k.modBattle().requestSelectYestodayBuff("t0"); }, R"({"type":"t0"})"},
    {24, 4, [](KLClient& k) { k.modBattle().requestSeleteNodeBuff(11); }, R"({"select":11})"},
    {24, 6, [](KLClient& k) { k.modBattle().requestShowPaihang(11); }, R"({"players":11})"},
    {24, 8, [](KLClient& k) { k.modBattle().requestGainNodePrize(); }, R"({})"},
    {24, 9, [](KLClient& k) { k.modBattle().requestGainPaihangPrize(); }, R"({})"},
};
// Spirit level-up, 32/2, has no reply under its own number; a SpiritData update is listed as 32/6.
// In battle, BattleNodePrize is shown by 24/7 and gained by request 24/8, which has no reply row.
// A failed battle, 24/5, also arrives without a request of that number.
inline const std::vector<ReplyCase> SHELL_BATTLE_REPLIES{
    {32, 1, "player/SpiritPanelData", "ISpiritListener.onOpen SpiritPanelData"},
    {32, 3, "player/SpiritSoulRes", "ISpiritListener.onQuerySoulRes SpiritSoulRes"},
    {32, 4, "player/SpiritExchangeRes", "ISpiritListener.onExchangeSpiritRes SpiritExchangeRes"},
    {32, 5, "player/SpiritLearnRes", "ISpiritListener.onSpiritLearnRes SpiritLearnRes"},
    {32, 6, "", "ISpiritListener.onUpdateSpiritInfo SpiritData"},
    {32, 7, "player/SpiritMultiLearnRes", "ISpiritListener.onSpiritMultiLearnRes SpiritMultiLearnRes"},
    {24, 1, "worldboss/BattleOpenInfo", "IBattleListener.onOpenResult BattleOpenInfo"},
    {24, 2, "worldboss/BattleGateInfo", "IBattleListener.onShowGate BattleGateInfo"},
    {24, 3, "worldboss/BattleYestodayBuff", "IBattleListener.onShowYestodayBuff BattleYestodayBuff"},
    {24, 4, "worldboss/BattleNodeBuff", "IBattleListener.onShowNodeBuff BattleNodeBuff"},
    {24, 5, "worldboss/BattleResult", "IBattleListener.onBattleFail BattleResult"},
    {24, 6, "worldboss/BattlePaiHang", "IBattleListener.onPaiHang BattlePaiHang"},
    {24, 7, "worldboss/BattleNodePrize", "IBattleListener.onShowNodePrize BattleNodePrize"},
    {24, 9, "worldboss/BattlePaihangPrize", "IBattleListener.onShowPaihangPrize BattlePaihangPrize"},
};

// Six modules share this table, and they are grouped rather than sorted by number. ModDie is
// spelled with a capital M, unlike the other accessors used here, so a row copied from a neighbour
// won't compile for module 30 until that is changed. In 33/2 "isAverage" carries the number 11,
// not true or false, although its name reads like a flag.
inline const std::vector<RequestCase> SHOP_CHANCE_REQUESTS{
    {17, 1, [](KLClient& k) { k.modCashShop().requestRoleRecruit(11); }, R"({"type":11})"},
    {17, 3, [](KLClient& k) { k.modCashShop().requestBuyItem(11, 12); }, R"({"sn":11,"count":12})"},
    {17, 4, [](KLClient& k) { k.modCashShop().requestRecruitCooldown(); }, R"({})"},
    {17, 5, [](KLClient& k) { k.modCashShop().requestOpenMystery(); }, R"({})"},
    {17, 6, [](KLClient& k) { k.modCashShop().requestRefreshMystery(); }, R"({})"},
    {17, 7, [](KLClient& k) { k.modCashShop().requestGainMystery(11); }, R"({"id":11})"},
    {30, 1, [](KLClient& k) { k.ModDie().requestOpen(); }, R"({})"},
    {30, 2, [](KLClient& k) { k.ModDie().requestQuery(); }, R"({})"},
    {30, 3, [](KLClient& k) { k.ModDie().requestDie(11); }, R"({"count":11})"},
    {30, 4, [](KLClient& k) { k.ModDie().requestQueryGain(); }, R"({})"},
    {29, 1, [](KLClient& k) { k.modCaiquan().requestQueryItems(); }, R"({})"},
    {29, 2, [](KLClient& k) { k.modCaiquan().requestCaiQuanAtIndex(11, "t1"); }, R"({"itemPos":11,"uid":"t1"})"},
    {25, 1, [](KLClient& k) { k.modXuyuan().requestQuery(); }, R"({})"},
    {25, 2, [](KLClient& k) { k.modXuyuan().requestChangeRole(11); }, R"({"role":11})"},
    {25, 3, [](KLClient& k) { k.modXuyuan().requestXuyuan(); }, R"({})"},
    {26, 1, [](KLClient& k) { k.modZhaocai().requestQuery(); }, R"({})"},
    {26, 2, [](KLClient& k) { k.modZhaocai().requestZhaoCai(); }, R"({})"},
    {33, 1, [](KLClient& k) { k.modTea().requestQuery(); }, R"({})"},
    {33, 2, [](KLClient& k) { k.modTea().requestDianCanQuery(11); }, R"({"isAverage":11})"},
    {33, 3, [](KLClient& k) { k.modTea().requestKaiChiQuery(11); }, R"({"roleId":11})"},
    {33, 4, [](KLClient& k) { k.modTea().requestDuiHuanQuery(11); }, R"({"type":11})"},
};
// Refreshing and gaining in the mystery shop, 17/6 and 17/7, have no reply rows; new MysteryData
// can come in as 17/8 through updateMystery, a method without the usual "on" prefix. All four tea
// replies use TeaQueryResult, and only the first has a fixture, so the other three check routing
// and decoding of empty data. Reuslt and Messege must stay spelled alike in fixture and call.
inline const std::vector<ReplyCase> SHOP_CHANCE_REPLIES{
    {17, 1, "shop/RecruitRes_withRole", "ICashShopListener.onRoleRecruit RecruitRes"},
    {17, 2, "", ""},
    {17, 3, "shop/BuyItemRes", "ICashShopListener.onBuyItem BuyItemRes"},
    {17, 4, "shop/RecruitInfoRes", "ICashShopListener.onRecruitCooldown RecruitInfoRes"},
    {17, 5, "shop/MysteryData", "ICashShopListener.onOpenMystery MysteryData"},
    {17, 8, "", "ICashShopListener.updateMystery MysteryData"},
    {30, 1, "activity/DieOpenRes", "IDieListener.onOpenResult DieOpenRes"},
    {30, 2, "activity/Die", "IDieListener.onQueryResult Die"},
    {30, 3, "activity/DieRes", "IDieListener.onDieResult DieRes"},
    {30, 4, "activity/DieGain", "IDieListener.onGainResult DieGain"},
    {29, 1, "activity/CaiQuanQueryReuslt", "ICaiQuanListener.onQueryResult CaiQuanQueryReuslt"},
    {29, 2, "activity/CaiQuanDoResult", "ICaiQuanListener.onDoResult CaiQuanDoResult"},
    {25, 1, "activity/XuyuanData", "IXuyuanListener.onQueryResult XuyuanData"},
    {25, 3, "activity/XuyuanRes", "IXuyuanListener.onXuyuanResult XuyuanRes"},
    {26, 1, "activity/ZhaoCaiRes", "IZhaoCaiListener.onQueryResult ZhaoCaiRes"},
    {26, 2, "activity/ZhaoCaiResult", "IZhaoCaiListener.onZhaoCaiResult ZhaoCaiResult"},
    {26, 3, "activity/ZhaoCaiMessege", "IZhaoCaiListener.onZhaoCaiMessege ZhaoCaiMessege"},
    {33, 1, "activity/TeaQueryResult", "ITeaListener.onQueryTea TeaQueryResult"},
    {33, 2, "", "ITeaListener.onRequestChooseTeaBag TeaQueryResult"},
    {33, 3, "", "ITeaListener.onRequestDrink TeaQueryResult"},
    {33, 4, "", "ITeaListener.onRequestExchange TeaQueryResult"},
};

// Numbers 22, 26, 36, 37 and 38 are missing here because they occur as replies only; the two guild
// tables together cover 1 to 42. Most member actions send "server_id" and "player_id", but 34/35
// sends "serverId" and "playerId". Guild ids vary too, "banghuiId" in 5 and 28 against "bangId" in
// 16. Actions 20, 21 and 23 share the payload {"chuquan":11}.
inline const std::vector<RequestCase> GUILD_REQUESTS{
    {34, 1, [](KLClient& k) { k.modBanghui().requestOpenBanghui(); }, R"({})"},
    {34, 2, [](KLClient& k) { k.modBanghui().requestCreateBanghui("t0"); }, R"({"bangName":"t0"})"},
    {34, 3, [](KLClient& k) { k.modBanghui().requestBanghuiList(); }, R"({})"},
    {34, 4, [](KLClient& k) { k.modBanghui().requestBanghuiMembers(); }, R"({})"},
    {34, 5, [](KLClient& k) { k.modBanghui().requestBanghuiApply(11); }, R"({"banghuiId":11})"},
    {34, 6, [](KLClient& k) { k.modBanghui().requestAcceptApply(11, 12); }, R"({"server_id":11,"player_id":12})"},
    {34, 7, [](KLClient& k) { k.modBanghui().requestRejectApply(11, 12); }, R"({"server_id":11,"player_id":12})"},
    {34, 8, [](KLClient& k) { k.modBanghui().requestExpelMember(11, 12); }, R"({"server_id":11,"player_id":12})"},
    {34, 9, [](KLClient& k) { k.modBanghui().requestDisbandBanghui(); }, R"({})"},
    {34, 10, [](KLClient& k) { k.modBanghui().requestLeaveBanghui(); }, R"({})"},
    {34, 11, [](KLClient& k) { k.modBanghui().requestChangeNotice("t0"); }, R"({"notice":"t0"})"},
    {34, 12, [](KLClient& k) { k.modBanghui().requestContribute(11); }, R"({"type":11})"},
    {34, 13, [](KLClient& k) { k.modBanghui().requestChangeRank(11, 12, 13); },
     R"({"server_id":11,"player_id":12,"rank":13})"},
    {34, 14, [](KLClient& k) { k.modBanghui().requestBanghuiChat("t0"); }, R"({"message":"t0"})"},
    {34, 15, [](KLClient& k) { k.modBanghui().requestSearchBanghui("t0"); }, R"({"bangName":"t0"})"},
    {34, 16, [](KLClient& k) { k.modBanghui().requestBanghuiDetail(11); }, R"({"bangId":11})"},
    {34, 17, [](KLClient& k) { k.modBanghui().requestContributeStats(); }, R"({})"},
    {34, 18, [](KLClient& k) { k.modBanghui().requestOpenCaiquan(); }, R"({})"},
    {34, 19, [](KLClient& k) { k.modBanghui().requestStartCaiquan(); }, R"({})"},
    {34, 20, [](KLClient& k) { k.modBanghui().requestChuquan(11); }, R"({"chuquan":11})"},
    {34, 21, [](KLClient& k) { k.modBanghui().requestCaiquanAttack(11); }, R"({"chuquan":11})"},
    {34, 23, [](KLClient& k) { k.modBanghui().requestCaiquanAttackAgain(11); }, R"({"chuquan":11})"},
    {34, 24, [](KLClient& k) { k.modBanghui().requestRejectAll(); }, R"({})"},
    {34, 25, [](KLClient& k) { k.modBanghui().requestApplyList(); }, R"({})"},
    {34, 27, [](KLClient& k) { k.modBanghui().requestBanghuiEvents(11); }, R"({"eventType":11})"},
    {34, 28, [](KLClient& k) { k.modBanghui().requestCancelApply(11); }, R"({"banghuiId":11})"},
    {34, 29, [](KLClient& k) { k.modBanghui().requestOpenWar(); }, R"({})"},
    {34, 30, [](KLClient& k) { k.modBanghui().requestJoinWar(); }, R"({})"},
    {34, 31, [](KLClient& k) { k.modBanghui().requestGainWarPrize(); }, R"({})"},
    {34, 32, [](KLClient& k) { k.modBanghui().requestWatchWarReplay(); }, R"({})"},
    {34, 33, [](KLClient& k) { k.modBanghui().requestViewWarRank(11); }, R"({"history":11})"},
    {34, 34, [](KLClient& k) { k.modBanghui().requestUseLing(11, 12, 13, 14); },
     R"({"atk":11,"def":12,"hp":13,"mp":14})"},
    {34, 35, [](KLClient& k) { k.modBanghui().requestDistributeWarPrize(11, 12, 13); },
     R"({"serverId":11,"playerId":12,"num":13})"},
    {34, 39, [](KLClient& k) { k.modBanghui().requestWarJoinerList(); }, R"({})"},
    {34, 40,
     [](KLClient& k) {
         // The new member order travels as an array under "guid_list". Element order is the
         // content of this packet, so ["u0",7] must not be sorted or turned into an object on the
         // way out.
         k.modBanghui().requestRearrangeMembers(Json::array({"u0", 7}));
     },
     R"({"guid_list":["u0",7]})"},
    {34, 41, [](KLClient& k) { k.modBanghui().requestBangPrizeList(); }, R"({})"},
    {34, 42, [](KLClient& k) { k.modBanghui().requestPrizeDistributeList(); }, R"({})"},
};
// Several types serve more than one action: BanghuiMemberList for members and applicants, 4 and
// 25; BanghuiList for ranking and search, 3 and 15; BangEvents for 27 and 42. BangRes is first
// decoded from the empty object, in 11 and 19, and gets real data in 26 for the guild id. Many
// requests, such as create, leave and expel, have no reply row, so no listener call is expected
// under those numbers here.
inline const std::vector<ReplyCase> GUILD_REPLIES{
    {34, 1, "guild/BanghuiOpenInfo_hub", "IBanghuiListener.onOpenBanghui BanghuiOpenInfo"},
    {34, 3, "guild/BanghuiList_ranking", "IBanghuiListener.onBanghuiList BanghuiList"},
    {34, 4, "guild/BanghuiMemberList", "IBanghuiListener.onMemberList BanghuiMemberList"},
    {34, 5, "guild/BangApplyRes", "IBanghuiListener.onBanghuiApplyRes BangApplyRes"},
    {34, 11, "", "IBanghuiListener.onChangeNoticeRes BangRes"},
    {34, 12, "guild/BangContribRes", "IBanghuiListener.onContribRes BangContribRes"},
    {34, 13, "guild/ChangeRankRes", "IBanghuiListener.onChangeRankRes ChangeRankRes"},
    {34, 15, "", "IBanghuiListener.onBanghuiSearchRes BanghuiList"},
    {34, 16, "guild/BanghuiDetail", "IBanghuiListener.onBanghuiDetail BanghuiDetail"},
    {34, 17, "guild/BangContribStatus", "IBanghuiListener.onContribStatus BangContribStatus"},
    {34, 18, "guild/BangCaiquanStatus", "IBanghuiListener.onCaiquanStatus BangCaiquanStatus"},
    {34, 19, "", "IBanghuiListener.onStartCaiquanRes BangRes"},
    {34, 22, "guild/BangCaiquanResult", "IBanghuiListener.onCaiquanResult BangCaiquanResult"},
    {34, 25, "", "IBanghuiListener.onApplyList BanghuiMemberList"},
    {34, 26, "guild/BangRes_guildId", "IBanghuiListener.onBanghuiIdRes BangRes"},
    {34, 27, "guild/BangEvents", "IBanghuiListener.onBanghuiEvents BangEvents"},
    {34, 31, "guild/BangWarPrize", "IBanghuiListener.onBanghuiWarPrize BangWarPrize"},
    {34, 32, "guildwar_replay/FFFightReport_war", "IBanghuiListener.onBanghuiWarReplay FFFightReport"},
    {34, 33, "guild/BangWarRankList", "IBanghuiListener.onBanghuiWarRankList BangWarRankList"},
    {34, 36, "guild/BangWarPrizeStatus", "IBanghuiListener.onBanghuiWarPrizeStatus BangWarPrizeStatus"},
    {34, 37, "guild/BangWarJoinStatus_noAttrs", "IBanghuiListener.onBanghuiWarJoinStatus BangWarJoinStatus"},
    {34, 38, "guild/BangWarLingStatus", "IBanghuiListener.onBanghuiWarLingStatus BangWarLingStatus"},
    {34, 39, "guild/BangWarMemberList", "IBanghuiListener.onBanghuiWarJoinerList BangWarMemberList"},
    {34, 41, "guild/BangPrizes", "IBanghuiListener.onBanghuiPrizeList BangPrizes"},
    {34, 42, "", "IBanghuiListener.onBanghuiPrizeDistributeList BangEvents"},
};

// Seven actions, 5 to 8 and 10 to 12, send exactly {"sid":11,"pid":12}. Adding, rejecting and
// removing a player are therefore indistinguishable by payload, and a wrong action number would do
// something quite different to the same player. The search text goes under the one-letter key "s".
inline const std::vector<RequestCase> FRIEND_REQUESTS{
    {21, 1, [](KLClient& k) { k.modFriend().requestQueryFriend(); }, R"({})"},
    {21, 2, [](KLClient& k) { k.modFriend().requestQueryEnemy(); }, R"({})"},
    {21, 3, [](KLClient& k) { k.modFriend().requestQueryFollow(); }, R"({})"},
    {21, 4, [](KLClient& k) { k.modFriend().requestSearchFriend("t0"); }, R"({"s":"t0"})"},
    {21, 5, [](KLClient& k) { k.modFriend().requestAddFriend(11, 12); }, R"({"sid":11,"pid":12})"},
    {21, 6, [](KLClient& k) { k.modFriend().requestFollowPlayer(11, 12); }, R"({"sid":11,"pid":12})"},
    {21, 7, [](KLClient& k) { k.modFriend().requestAddFriendConfirm(11, 12); }, R"({"sid":11,"pid":12})"},
    {21, 8, [](KLClient& k) { k.modFriend().requestAddFriendReject(11, 12); }, R"({"sid":11,"pid":12})"},
    {21, 9, [](KLClient& k) { k.modFriend().requestQueryFriendRequest(); }, R"({})"},
    {21, 10, [](KLClient& k) { k.modFriend().requestRemoveFriend(11, 12); }, R"({"sid":11,"pid":12})"},
    {21, 11, [](KLClient& k) { k.modFriend().requestRemoveEnemy(11, 12); }, R"({"sid":11,"pid":12})"},
    {21, 12, [](KLClient& k) { k.modFriend().requestRemoveFollow(11, 12); }, R"({"sid":11,"pid":12})"},
};
// Each of the twelve requests has a reply with its number. Three record types cover them:
// FriendInfoRes for the lists in 1 to 4 and 9, FriendInfo for the single-player changes in 5 to 8,
// and FriendRemoveInfo for 10 to 12. The first row of each type carries the fixture and the rest
// use the empty object, so those mainly check that the action reaches the right method.
inline const std::vector<ReplyCase> FRIEND_REPLIES{
    {21, 1, "player/FriendInfoRes", "IFriendListener.onQueryFriend FriendInfoRes"},
    {21, 2, "", "IFriendListener.onQueryEnemy FriendInfoRes"},
    {21, 3, "", "IFriendListener.onQueryFollow FriendInfoRes"},
    {21, 4, "", "IFriendListener.onSearchFriend FriendInfoRes"},
    {21, 5, "player/FriendInfo", "IFriendListener.onAddFriendRequest FriendInfo"},
    {21, 6, "", "IFriendListener.onFollowPlayer FriendInfo"},
    {21, 7, "", "IFriendListener.onAddFriendConfirm FriendInfo"},
    {21, 8, "", "IFriendListener.onAddFriendReject FriendInfo"},
    {21, 9, "", "IFriendListener.onQueryFriendRequest FriendInfoRes"},
    {21, 10, "player/FriendRemoveInfo", "IFriendListener.onRemoveFriend FriendRemoveInfo"},
    {21, 11, "", "IFriendListener.onRemoveEnemy FriendRemoveInfo"},
    {21, 12, "", "IFriendListener.onRemoveFollow FriendRemoveInfo"},
};

// Some integers are sent as text. In 28/2 the index stays the number 11, yet the third argument 13
// becomes "13" under "huoDongId"; in 37/2 both arguments are quoted, "11" and "12". Dropping the
// conversion would change the JSON type and fail the match. Flags go out as JSON true, not 1.
// Actions 12, 22 and 23 all send {"amount":11}.
inline const std::vector<RequestCase> RECHARGE_LIMITED_ACHIEVEMENT_REQUESTS{
    {28, 1, [](KLClient& k) { k.modCZHuoDong().requestOpenCZHDWindow(true); }, R"({"isQueryResource":true})"},
    {28, 2, [](KLClient& k) { k.modCZHuoDong().requestOpenCZHDGain(11, "t1", 13); },
     R"({"index":11,"type":"t1","huoDongId":"13"})"},
    {28, 11, [](KLClient& k) { k.modCZHuoDong().requestOpenConsumeHuodong(); }, R"({})"},
    {28, 12, [](KLClient& k) { k.modCZHuoDong().requestGainConsumeAmountPrize(11); }, R"({"amount":11})"},
    {28, 21, [](KLClient& k) { k.modCZHuoDong().requestOpenMonthCardHuodong(); }, R"({})"},
    {28, 22, [](KLClient& k) { k.modCZHuoDong().requestBuyMonthCardHuodong(11); }, R"({"amount":11})"},
    {28, 23, [](KLClient& k) { k.modCZHuoDong().requestGainMonthCardPrize(11); }, R"({"amount":11})"},
    {28, 31, [](KLClient& k) { k.modCZHuoDong().requestOpenInvPrize(); }, R"({})"},
    {28, 32, [](KLClient& k) { k.modCZHuoDong().requestGainInvPrize(11); }, R"({"index":11})"},
    {28, 33, [](KLClient& k) { k.modCZHuoDong().requestSetInvId("t0"); }, R"({"invid":"t0"})"},
    {37, 1, [](KLClient& k) { k.modLTHuodong().requestLTQuery(); }, R"({})"},
    {37, 2, [](KLClient& k) { k.modLTHuodong().requestLTGain(11, 12); }, R"({"huodongId":"11","index":"12"})"},
    {37, 4, [](KLClient& k) { k.modLTHuodong().requestLTGainNum(); }, R"({})"},
};
// Opening and buying a month card, 21 and 22, both report through onQueryMonthCardHuodongRes.
// ConsumeHuodongGainRes is shared by 12, 14 and 32, each with its own method. Replies 28/13, 28/14
// and 37/3 have no request rows, and module 31 appears with this single push. Requests 28/33 and
// 37/4 have no reply row. The doubled GainGain and the handleLTGain name are matched as written.
inline const std::vector<ReplyCase> RECHARGE_LIMITED_ACHIEVEMENT_REPLIES{
    {28, 1, "activity/CzHuodongQueryRes", "ICzHuodongListener.onQueryResult CzHuodongQueryRes"},
    {28, 2, "activity/CzHuodongGainRes", "ICzHuodongListener.onGainResult CzHuodongGainRes"},
    {28, 11, "activity/ConsumeHuodongQueryRes", "ICzHuodongListener.onQueryConsumeHuodongRes ConsumeHuodongQueryRes"},
    {28, 12, "activity/ConsumeHuodongGainRes",
     "ICzHuodongListener.onGainGainConsumeAmountPrizeRes ConsumeHuodongGainRes"},
    {28, 13, "", "ICzHuodongListener.onQueryConsumeRankListRes ConsumeRankList"},
    {28, 14, "", "ICzHuodongListener.onGainConsumeRankPrizeRes ConsumeHuodongGainRes"},
    {28, 21, "activity/MonthCardHuodongQueryRes",
     "ICzHuodongListener.onQueryMonthCardHuodongRes MonthCardHuodongQueryRes"},
    {28, 22, "", "ICzHuodongListener.onQueryMonthCardHuodongRes MonthCardHuodongQueryRes"},
    {28, 23, "activity/MonthCardHuodongGainRes",
     "ICzHuodongListener.onGainGainMonthCardPrizeRes MonthCardHuodongGainRes"},
    {28, 31, "activity/InvPrizeQueryRes", "ICzHuodongListener.onQueryInvPrize InvPrizeQueryRes"},
    {28, 32, "", "ICzHuodongListener.onGainInvPrize ConsumeHuodongGainRes"},
    {37, 1, "activity/LTHuodongRes", "ILTHuodongListener.onLTQuery LTHuodongRes"},
    {37, 2, "activity/LTHuodongGainRes", "ILTHuodongListener.handleLTGain LTHuodongGainRes"},
    {37, 3, "", "ILTHuodongListener.onLTUpdate LTHuodongRes"},
    {31, 2, "player/ChengJiuInfo_push", "IChengJiuListener.onUpdateOne ChengJiuInfo"},
};

// Gaining a level prize and buying a VIP libao both send {"level":11}, so 19/2 and 19/4 differ by
// action alone. In 20/12 the caller already passes "huoDongId" as a string, so it keeps its
// position name "t0", unlike 28/2 where an integer is turned into text. The flag in 20/1 is sent
// as a JSON boolean.
inline const std::vector<RequestCase> WELFARE_REQUESTS{
    {19, 1, [](KLClient& k) { k.modLevelPrize().requestQuery(); }, R"({})"},
    {19, 2, [](KLClient& k) { k.modLevelPrize().requestGainPrize(11); }, R"({"level":11})"},
    {19, 3, [](KLClient& k) { k.modLevelPrize().requestVipLibaoQuery(); }, R"({})"},
    {19, 4, [](KLClient& k) { k.modLevelPrize().requestBuyVipLibao(11); }, R"({"level":11})"},
    {20, 1, [](KLClient& k) { k.modFudi().requestQuery(true); }, R"({"isRequestFudis":true})"},
    {20, 2, [](KLClient& k) { k.modFudi().requestGain(11); }, R"({"fudiId":11})"},
    {20, 11, [](KLClient& k) { k.modFudi().requestQueryForContinuousLogin(); }, R"({})"},
    {20, 12, [](KLClient& k) { k.modFudi().requestGainForContinuousLogin("t0", 12); },
     R"({"huoDongId":"t0","pos":12})"},
    {18, 1, [](KLClient& k) { k.modChiji().requestQuery(); }, R"({})"},
    {18, 2, [](KLClient& k) { k.modChiji().requestEat(); }, R"({})"},
    {22, 1, [](KLClient& k) { k.modCanBai().requestQuery(); }, R"({})"},
    {22, 2, [](KLClient& k) { k.modCanBai().requestSign(); }, R"({})"},
};
// Module 20 is the one module in these tables whose replies go to two interfaces: 1 and 2 reach
// IFudiListener, 13 reaches IContinuousLoginListener. A test double for it has to cover both. The
// continuous-login requests use 11 and 12, which have no reply rows. Modules 18, 19 and 22 answer
// each request under its own number, and IlevelPrizeListener is spelled with a small l.
inline const std::vector<ReplyCase> WELFARE_REPLIES{
    {19, 1, "activity/LevelPrizeQueryRes", "IlevelPrizeListener.onQueryResult LevelPrizeQueryRes"},
    {19, 2, "activity/LevelPrizeGainRes", "IlevelPrizeListener.onGainResult LevelPrizeGainRes"},
    {19, 3, "", "IlevelPrizeListener.onQueryVipLibaoResult LevelPrizeQueryRes"},
    {19, 4, "", "IlevelPrizeListener.onBuyVipLibaoResult LevelPrizeGainRes"},
    {20, 1, "activity/FudiQueryResult", "IFudiListener.onQueryResult FudiQueryResult"},
    {20, 2, "activity/FudiGainResult", "IFudiListener.onGainResult FudiGainResult"},
    {20, 13, "", "IContinuousLoginListener.onFirstPageQueryResult ContinuousLoginState"},
    {18, 1, "activity/ChiJiRes", "IChiJiListener.onQueryResult ChiJiRes"},
    {18, 2, "", "IChiJiListener.onEatResult ChiJiRes"},
    {22, 1, "activity/CanBaiQueryResult", "ICanBaiListener.onQueryResult CanBaiQueryResult"},
    {22, 2, "activity/CanBaiSignResult", "ICanBaiListener.onSignResult CanBaiSignResult"},
};

}  // namespace processortables
