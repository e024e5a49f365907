/*
 * Ties the texts under which UI data is pushed to the record types that travel with them, so code
 * that pushes and a screen that listens can name one constant and share both the text and the
 * type. The record types are only forward-declared, which keeps protocol and screen headers out of
 * the code that includes this; code that reads a record's fields includes its definition itself.
 * The keys are compile-time constants with no state and no start-up order. Two parts have to
 * change together: the key declarations, and the closing table, which repeats their texts without
 * the record types.
 */
#pragma once

#include <array>
#include <vector>

#include "client/ui/kit/UiKey.h"
#include "engine/codec/JsonFwd.h"

namespace client::net::data::arena {
// The classes declared here and in the namespaces below serve only as template arguments of the
// keys, so an incomplete type is enough. A record has to be declared in exactly the namespace that
// defines it: in another one the declaration would still compile, but it would introduce a second,
// unrelated type and the key would name that one.
class ArenaChallenge;
class ArenaPanel;
class ArenaScore;
class ReportList;
}  // namespace client::net::data::arena
namespace client::net::data::battle {
class BattleGateInfo;
class BattleNodeBuff;
class BattleNodePrize;
class BattleOpenInfo;
class BattleYestodayBuff;
}  // namespace client::net::data::battle
namespace client::net::data::cashshop {
class RecruitInfoRes;
}  // namespace client::net::data::cashshop
namespace client::net::data::canjuan {
class CanjuanBag;
class CanjuanOwnerList;
class CanjuanSkill;
}  // namespace client::net::data::canjuan
namespace client::net::data::equip {
class EquipBagData;
class EquipData;
class EquipSmeltRes;
class FragmentBagData;
class StoneBagData;
}  // namespace client::net::data::equip
namespace client::net::data::huodong {
class CaiQuanDoResult;
class CaiQuanQueryReuslt;
class CanBaiQueryResult;
class ChiJiRes;
class ContinuousLoginPrizeResult;
class ContinuousLoginQueryResult;
class ContinuousLoginState;
class FudiGainResult;
class FudiQueryResult;
class LevelPrizeGainRes;
class LevelPrizeQueryRes;
class Die;
class DieGain;
class DieOpenRes;
class DieRes;
class TeaQueryResult;
class XuyuanData;
class ZhaoCaiMessege;
class ZhaoCaiRes;
class ZhaoCaiResult;
class ZhidianQueryResult;
}  // namespace client::net::data::huodong
namespace client::net::data::huodong::cz {
// The `cz` and `lt` records sit in namespaces of their own inside `huodong`, so the keys must
// spell the inner name out; `huodong::ConsumeHuodongGainRes` without `cz` would not be found.
class ConsumeHuodongGainRes;
class ConsumeHuodongQueryRes;
class InvPrizeQueryRes;
class MonthCardHuodongGainRes;
class MonthCardHuodongQueryRes;
}  // namespace client::net::data::huodong::cz
namespace client::net::data::huodong::lt {
class LTHuodongGainRes;
class LTHuodongRes;
}  // namespace client::net::data::huodong::lt
namespace client::net::data::item {
class ItemBagData;
}
namespace client::net::data::jue {
class JueListData;
}  // namespace client::net::data::jue
namespace client::net::data::mail {
class MailList;
}
namespace client::net::data::sns {
class FriendInfoRes;
}  // namespace client::net::data::sns
namespace client::net::data::player {
class HistoryRes;
class PlayerData;
class RoleBiguanRes;
}  // namespace client::net::data::player
namespace client::idea::fb::protocol {
// These two live under `client::idea`, not `client::net::data`. The keys write them as
// `idea::fb::protocol::...` because name lookup from `client::game::dataCenter` climbs to `client`
// and finds `idea` there, just as it finds `net` and `ui`.
class FBData;
class FBSubData;
}  // namespace client::idea::fb::protocol
namespace client::net::data::message {
class MessageChatItem;
}
namespace client::net::data::banghui {
class BangApplyRes;
class BangCaiquanResult;
class BangCaiquanStatus;
class BangContribRes;
class BangContribStatus;
class BangEvents;
class BangPrizes;
class BangRes;
class BangWarJoinStatus;
class BangWarLingStatus;
class BangWarMemberList;
class BangWarPrize;
class BangWarPrizeStatus;
class BangWarRankList;
class BanghuiDetail;
class BanghuiList;
class BanghuiMemberList;
class BanghuiOpenInfo;
class ChangeRankRes;
}  // namespace client::net::data::banghui
namespace client::ui::displays::family::familyFight {
// A record from a screen's namespace and not from the protocol data. Naming it by forward
// declaration lets the key refer to it without this header including a display.
class FFFightReport;
}  // namespace client::ui::displays::family::familyFight
namespace client::ui::data {
// Declared `struct` where the neighbours are `class`. To the language the two words name the same
// type, but MSVC encodes the word in mangled names, so it should stay the one the definition uses.
// The same goes for `FishingPick` below.
struct ChatLines;
}  // namespace client::ui::data

namespace client::net::data::quest {
class QuestData;
}
namespace client::net::data::role {
class RoleBagData;
class RoleData;
class RoleTrainRes;
class SoulBreakRes;
}  // namespace client::net::data::role
namespace client::net::data::skill {
class ProbData;
class SkillBagData;
class SkillData;
}  // namespace client::net::data::skill
namespace client::net::data::spirit {
class SpiritData;
class SpiritExchangeRes;
class SpiritLearnRes;
class SpiritMultiLearnRes;
class SpiritPanelData;
class SpiritSoulRes;
}  // namespace client::net::data::spirit
namespace client::net::data::team {
class TeamMember;
class TeamRes;
}  // namespace client::net::data::team
namespace client::net::data::worldboss {
class WorldBossActivePaiHang;
class WorldBossAttackInfo;
class WorldBossOpenInfo;
class WorldBossPlayerInfo;
}  // namespace client::net::data::worldboss
namespace client::ui::data::crew {
struct FishingPick;
}  // namespace client::ui::data::crew

namespace client::game::dataCenter {

// The UI data keys: the texts under which data is pushed to the screens through the hub, each
// with the record type pushed under it. The texts are fixed (servers' and other classes'
// spellings included); a constant's name does not always match its text. A key of a feature
// not built yet names no record (Unassigned) until the feature that pushes it gives it one.
class ClientDataType {
public:
    // Shortens the declarations below and lets other code write `ClientDataType::UiKey`. The key
    // template itself must be complete here, since constants of it are defined in the class,
    // whereas `Record` may stay incomplete.
    template <class Record>
    using UiKey = ui::kit::UiKey<Record>;
    using Unassigned = ui::kit::Unassigned;

    // Rules out default construction: an instance would carry nothing, as the keys and the table
    // are static and are reached through the class name.
    ClientDataType() = delete;

    // Adding a key takes three edits: the declaration, its name at the same place in `ALL`, and
    // the array size. With the size at 129, a 130th name does not compile, but a key that is
    // declared and not listed compiles and is simply absent from the table. Raising the size to
    // 130 without adding the name leaves a null pointer as the last entry.
    static constexpr UiKey<net::data::player::PlayerData> PLAYER_DATA{"playerData"};
    // The player's first recharge came (the cash-shop page drops its first-recharge look), and
    // the VIP state changed (the open recharge window redraws): the player record, at once.
    static constexpr UiKey<net::data::player::PlayerData> FIRST_PAY_DATA{"firstPayData"};
    // Has the same record type as `PLAYER_DATA` and `FIRST_PAY_DATA`, so the type cannot reveal a
    // mix-up of the three; only the text tells the events apart.
    static constexpr UiKey<net::data::player::PlayerData> VIP_CHANGED_DATA{"vipChangedData"};
    static constexpr UiKey<net::data::team::TeamRes> TEAM_RES{"teamRes"};
    // Carries a `QuestData` record, while `WARSUB_DATA` at the end of the list carries just a
    // chapter's id as an int.
    static constexpr UiKey<net::data::quest::QuestData> CHAPTER_DATA{"ChapterData"};
    static constexpr UiKey<net::data::role::RoleBagData> ROLE_BAG_DATA{"RoleBagData"};
    static constexpr UiKey<net::data::skill::SkillBagData> SKILL_BAG_DATA{"SkillBagData"};
    static constexpr UiKey<net::data::equip::EquipBagData> EQUIP_BAG_DATA{"EquipBagData"};
    static constexpr UiKey<net::data::team::TeamMember> TEAM_MEMBER_DATA{"TeamMemberData"};
    // The text begins with `Arean`, not `Arena`; anything that spells the text out by hand must
    // match `AreanPanelData` letter for letter. `KUAFU_PK_PLAYER` carries the same record type
    // under its own text.
    static constexpr UiKey<net::data::arena::ArenaPanel> ARENA_PANEL_DATA{"AreanPanelData"};
    static constexpr UiKey<net::data::skill::SkillData> SKILL_DATA{"SkillData"};
    static constexpr UiKey<net::data::item::ItemBagData> BAG_DATA{"BagData"};
    static constexpr UiKey<net::data::mail::MailList> MAIL_DATA{"MailData"};
    // `EquipData` is also the record of `BAOSHI_XIANGQIAN_RES` and `BAOSHI_CHAIQU_RES`, so a
    // change to that record reaches the listeners of all three keys.
    static constexpr UiKey<net::data::equip::EquipData> EQUIP_STRENGTH_DATA{"EquipStrengthData"};
    // Same record type as `SKILL_DATA` but a separate text, so a screen can react to one without
    // reacting to the other.
    static constexpr UiKey<net::data::skill::SkillData> SKILL_LEVEL_UP_DATA{"SkillLevelUpData"};
    // The text is the record's class name and not a form of the constant's name, so a search for
    // one does not lead to the other.
    static constexpr UiKey<net::data::role::RoleTrainRes> ROLE_TRAN_RESULT_DATA{"RoleTrainRes"};
    // The social lists the friends manager keeps and edits in place: friends, enemies, followed
    // players, and the last search's players.
    static constexpr UiKey<net::data::sns::FriendInfoRes> FEIRND_DATA{"FriendData"};
    // Shares `FriendInfoRes` with the three other social lists. Pushing the enemies under
    // `FEIRND_DATA` would therefore satisfy the type just as well and show up only on the screen.
    static constexpr UiKey<net::data::sns::FriendInfoRes> ENRMY_DATA{"EnemyData"};
    static constexpr UiKey<net::data::sns::FriendInfoRes> ATTENTION_DATA{"AttentionData"};
    static constexpr UiKey<net::data::sns::FriendInfoRes> ADD_FRIEND_DATA{"AddFriendData"};
    static constexpr UiKey<net::data::role::SoulBreakRes> SOUL_BREAK_DATA{"SoulBreakData"};
    static constexpr UiKey<net::data::jue::JueListData> XIN_FA_LIST_DATA{"XinFaListData"};
    static constexpr UiKey<net::data::cashshop::RecruitInfoRes> RECRUIT_INFO{"RecruitInfoRes"};
    static constexpr UiKey<net::data::canjuan::CanjuanBag> CAN_JUAN_BAG_DATA{"CanjuanBag"};
    static constexpr UiKey<net::data::canjuan::CanjuanOwnerList> CAN_JUAN_OWNER_LIST{"CanjuanOwnerList"};
    // Unlike the social lists, the five `XUE_ZHAN` keys name five different `battle` records, so
    // the record type alone distinguishes them.
    static constexpr UiKey<net::data::battle::BattleOpenInfo> XUE_ZHAN_INDEX{"xueZhanIndex"};
    static constexpr UiKey<net::data::battle::BattleYestodayBuff> XUE_ZHAN_YESTERDAY_BUFFER{"xueZhanYesterdayBuffer"};
    static constexpr UiKey<net::data::battle::BattleNodeBuff> XUE_ZHAN_NODE_BUFFER{"xueZhanNodeBuffer"};
    static constexpr UiKey<net::data::battle::BattleNodePrize> XUE_ZHAN_NODE_PRIZE{"xueZhanNodePrize"};
    static constexpr UiKey<net::data::battle::BattleGateInfo> XUE_ZHAN_GATE_INFO{"xueZhanGateInfo"};
    // The text `CanjuanSkill` is the record's class name; this key carries a single record, apart
    // from the bag and owner list keys above.
    static constexpr UiKey<net::data::canjuan::CanjuanSkill> CAN_JUAN_SINGLE_DATA{"CanjuanSkill"};
    static constexpr UiKey<net::data::huodong::ChiJiRes> LA_MIAN_DATA{"laMian"};
    static constexpr UiKey<net::data::huodong::XuyuanData> XU_YUAN_DATA{"xuYuan"};
    static constexpr UiKey<net::data::arena::ArenaScore> ARENA_SCORE{"ArenaScore"};
    // Despite `COUNT` in the name, the payload is an `ArenaChallenge` record. The keys that carry
    // a bare int are `MAIL_NEW_MESSEGE`, `CAN_JUAN_NUM` and `WARSUB_DATA`.
    static constexpr UiKey<net::data::arena::ArenaChallenge> ARENA_JINJI_COUNT{"ArenaJinJiCount"};
    // One of four keys with raw `Json` as the record, along with `EQUIP_JINGLIAN`,
    // `CHONGZHU_PAGE_RES` and `REWARD_ITEMS_UPDATE`. The type says nothing about the members
    // inside, so the pushing code and the screen must agree on them by themselves, and the
    // compiler does not notice when one side changes.
    static constexpr UiKey<engine::codec::Json> USER_DATA{"UserData"};
    static constexpr UiKey<net::data::huodong::ZhidianQueryResult> ZHIDIAN_DATA{"ZhiDianData"};
    // The three history keys share one record type, and their texts differ only in the last digit:
    // 0 for role, 1 for equip, 2 for skill. Renumbering one would send its data to another key's
    // listeners.
    static constexpr UiKey<net::data::player::HistoryRes> HISTORY_RES_ROLE{"HistoryRes0"};
    static constexpr UiKey<net::data::player::HistoryRes> HISTORY_RES_EQUIP{"HistoryRes1"};
    static constexpr UiKey<net::data::player::HistoryRes> HISTORY_RES_SKILL{"HistoryRes2"};
    static constexpr UiKey<net::data::skill::ProbData> SKILL_THINK_PRO_DATA{"Skill_ProbData"};
    static constexpr UiKey<net::data::huodong::LevelPrizeQueryRes> LEVEL_PRIZE_DATA{"LevelPrizeData"};
    static constexpr UiKey<net::data::huodong::LevelPrizeGainRes> LEVEL_GAIN_RES{"LevelPrizeGainRes"};
    static constexpr UiKey<net::data::role::RoleData> ROLE_SINGLE_DATA{"RoleData"};
    // Easily confused with `LEVEL_PRIZE_DATA`: both carry `LevelPrizeQueryRes`, but the text that
    // equals the class name belongs to this key, and the other one's text is `LevelPrizeData`.
    static constexpr UiKey<net::data::huodong::LevelPrizeQueryRes> LIBAO_LIST_DATA{"LevelPrizeQueryRes"};
    static constexpr UiKey<net::data::huodong::CanBaiQueryResult> CANBAI_QUERY_RESULT{"CanBaiQueryResult"};
    static constexpr UiKey<int> MAIL_NEW_MESSEGE{"mailNewMessege"};
    static constexpr UiKey<net::data::message::MessageChatItem> CHAT_ITEM{"MessageChatItem"};
    // Carries the UI-side `ChatLines`, whereas `CHAT_ITEM` carries one protocol `MessageChatItem`;
    // the two are not interchangeable.
    static constexpr UiKey<ui::data::ChatLines> CHAT_LIST{"ChatListData"};
    static constexpr UiKey<net::data::huodong::ZhaoCaiRes> ZHAOCAI_QUERY{"zhaocaiQuery"};
    static constexpr UiKey<net::data::huodong::ZhaoCaiResult> ZHAOCAI_RESULT{"zhaocaiResult"};
    static constexpr UiKey<net::data::huodong::ZhaoCaiMessege> ZHAOCAI_MSG{"zhaocaiMsg"};
    static constexpr UiKey<net::data::equip::FragmentBagData> EQUIP_FRAGMENT_BAG_DATA{"FragmentBagData"};
    static constexpr UiKey<net::data::huodong::FudiQueryResult> LANGHUANFUDI_QUERY{"langhuanfudiQuery"};
    static constexpr UiKey<net::data::huodong::FudiGainResult> LANGHUANFUDI_RESULT{"langhuanfudiResult"};
    static constexpr UiKey<engine::codec::Json> EQUIP_JINGLIAN{"equipJingLian"};
    static constexpr UiKey<net::data::huodong::DieOpenRes> TANBAO_OPEN{"tanBaoOpen"};
    static constexpr UiKey<net::data::huodong::Die> TANBAO_REQUEST{"tanBaoRequest"};
    // Carries `DieRes`, although the constant ends in `DIE`; the record called `Die` travels under
    // `TANBAO_REQUEST`. The four `TANBAO` keys have four different record types.
    static constexpr UiKey<net::data::huodong::DieRes> TANBAO_DIE{"tanBaoDie"};
    static constexpr UiKey<net::data::huodong::DieGain> TANBAO_GAIN{"tanBaoGain"};
    static constexpr UiKey<net::data::worldboss::WorldBossOpenInfo> DRUSKLAIXI_OPEN{"druskLaiXiOpen"};
    static constexpr UiKey<net::data::worldboss::WorldBossPlayerInfo> DRUSKLAIXI_ENTERFIGHT{"druskLaiXiEnterFight"};
    static constexpr UiKey<net::data::worldboss::WorldBossActivePaiHang> DRUSKLAIXI_ACTIVEPAIHANG{
        "druskLaiXiActivePaiHang"};
    // The names cross over here: this key carries `WorldBossAttackInfo`, while
    // `WorldBossPlayerInfo` goes under `DRUSKLAIXI_ENTERFIGHT`. Choose the record by the template
    // argument, not by the constant's name.
    static constexpr UiKey<net::data::worldboss::WorldBossAttackInfo> DRUSKLAIXI_PLAYERINFO{"druskLaiXiPlayerInfo"};
    static constexpr UiKey<net::data::huodong::CaiQuanQueryReuslt> CAI_QUAN_DATA{"caiQuan"};
    static constexpr UiKey<net::data::huodong::CaiQuanDoResult> CAI_QUAN_RESULT{"caiQuanResult"};
    static constexpr UiKey<net::data::spirit::SpiritPanelData> OPEN_RENDAO_PAGE{"openRenDaoPage"};
    static constexpr UiKey<net::data::spirit::SpiritSoulRes> REQUEST_JINGQI_RENDAO_PAGE{"requestJingQiRenDaoPage"};
    static constexpr UiKey<net::data::spirit::SpiritExchangeRes> DUIHUAN_JINGQI_SUCCESS{"duihuanJingQiSuccess"};
    static constexpr UiKey<net::data::spirit::SpiritData> SHENGJI_RENDAO_SUCCESS{"shengJiRenDaoSuccess"};
    static constexpr UiKey<net::data::spirit::SpiritLearnRes> XIUXI_RENDAO_SUCCESS{"xiuXiRenDaoSuccess"};
    // Takes `SpiritMultiLearnRes`, not the `SpiritLearnRes` of the key above, so a listener for
    // both needs a separate handler or branch for each record.
    static constexpr UiKey<net::data::spirit::SpiritMultiLearnRes> XIUXI_RENDAO_TEN_SUCCESS{"xiuXiRenDaoTenSuccess"};
    // The one key here that still names no record.
    static constexpr UiKey<Unassigned> KAOROU_FIRST_PAGE{"kaorouFirstPage"};
    // The payload is a UI-side `FishingPick`; the matching `_RES` key below carries a
    // `TeaQueryResult`, so the two halves of this pair have different types.
    static constexpr UiKey<ui::data::crew::FishingPick> KAOROU_DIANCAN{"kaorouDianCan"};
    static constexpr UiKey<net::data::huodong::TeaQueryResult> KAOROU_DIANCAN_RES{"kaorouDianCanRes"};
    // Together with `KAOROU_DIANCAN_RES`, `KAOROU_DUIHUAN_RES` and `KAOROU_KAICHI_RES` this shares
    // `TeaQueryResult`. Here even the key without `_RES` carries that record, so the suffix is no
    // guide to the type.
    static constexpr UiKey<net::data::huodong::TeaQueryResult> KAOROU_DUIHUAN{"kaorouDuiHuan"};
    static constexpr UiKey<net::data::huodong::TeaQueryResult> KAOROU_DUIHUAN_RES{"kaorouDuiHuanRes"};
    static constexpr UiKey<net::data::huodong::TeaQueryResult> KAOROU_KAICHI_RES{"kaorouKaiChiRes"};
    static constexpr UiKey<net::data::banghui::BanghuiOpenInfo> FAMILY_OPEN{"familyopen"};
    static constexpr UiKey<net::data::banghui::BanghuiList> FAMILY_RANK_LIST{"familyRankList"};
    // The text is `familyGuanli`, which has nothing in common with `SHENGQING`. The record type is
    // also that of `FAMILY_MEMBER`, so only the key separates the two member lists.
    static constexpr UiKey<net::data::banghui::BanghuiMemberList> FAMILY_SHENGQING{"familyGuanli"};
    static constexpr UiKey<net::data::banghui::BanghuiMemberList> FAMILY_MEMBER{"familyMember"};
    static constexpr UiKey<net::data::banghui::ChangeRankRes> FAMILY_MEMBER_RES{"familyMemberRes"};
    static constexpr UiKey<net::data::banghui::BangContribStatus> FAMILY_JIANSHE{"familyJianShe"};
    static constexpr UiKey<net::data::banghui::BangContribRes> FAMILY_JIANSHE_RES{"familyJianSheRes"};
    // A search result arrives in the same `BanghuiList` type as `FAMILY_RANK_LIST`; the separate
    // text keeps it from being taken for the ranking.
    static constexpr UiKey<net::data::banghui::BanghuiList> FAMILY_JOIN_SEARCH_RES{"familyJoinSearchRes"};
    static constexpr UiKey<net::data::banghui::BanghuiDetail> FAMILY_DETAIL{"familyDetail"};
    static constexpr UiKey<net::data::banghui::BangCaiquanStatus> FAMILY_CAIQUAN_OPEN{"familyCaiQuanOpen"};
    // `BangRes` is shared with `FAMILY_CHANGE_NOTICE_RES`, so a handler given only the record
    // cannot tell which of the two requests was answered.
    static constexpr UiKey<net::data::banghui::BangRes> FAMILY_START_CAIQUAN{"familyStartCaiQuan"};
    static constexpr UiKey<net::data::banghui::BangCaiquanResult> FAMILY_CAIQUAN_PRIZE{"familyCaiQuanPrize"};
    static constexpr UiKey<net::data::banghui::BangEvents> FAMILY_CAIQUAN_ZHANJI{"familyCaiQuanZhanJi"};
    static constexpr UiKey<net::data::banghui::BangRes> FAMILY_CHANGE_NOTICE_RES{"familyChangeNoticeRes"};
    // The text starts with a capital `F`, unlike the other family texts, and `FAMILY_OPEN` is
    // lower case throughout. A comparison that respects case needs them exactly as written.
    static constexpr UiKey<net::data::banghui::BangApplyRes> FAMILY_APPLY_RES{"FamilyApplyRes"};
    static constexpr UiKey<net::data::arena::ArenaPanel> KUAFU_PK_PLAYER{"kuaFuPkPlayer"};
    static constexpr UiKey<net::data::arena::ReportList> KUAFU_PK_ZHANBAO{"kuaFuPkZhanBao"};
    // All three `XIULIAN` keys carry `RoleBiguanRes`; opening, choosing a role and the result are
    // told apart by the key alone.
    static constexpr UiKey<net::data::player::RoleBiguanRes> XIULIAN_OPEN{"xiulianOpen"};
    static constexpr UiKey<net::data::player::RoleBiguanRes> XIULIAN_SELECT_ROLE{"xiulianSelectRole"};
    static constexpr UiKey<net::data::player::RoleBiguanRes> XIULIAN_RESULT{"xiulianResult"};
    // The payload is a whole list. Naming `std::vector` of an incomplete class does not
    // instantiate it, so the forward declaration suffices here, but code that builds or walks the
    // list needs the full definition. The text says `Login` where the constant says `LANDING`.
    static constexpr UiKey<std::vector<net::data::huodong::ContinuousLoginQueryResult>> CONTINUOUS_LANDING_RESULT{
        "continuousLoginResult"};
    static constexpr UiKey<std::vector<net::data::huodong::ContinuousLoginPrizeResult>> CONTINUOUS_PRIZE_RESULT{
        "continuousPrizeResult"};
    // A single record, unlike the two list keys above.
    static constexpr UiKey<net::data::huodong::ContinuousLoginState> CONTINUOUS_LANDING_STATE{"continuousLoginState"};
    static constexpr UiKey<net::data::equip::StoneBagData> BAOSHI_OPEN_RES{"baoshiOpenRes"};
    static constexpr UiKey<net::data::equip::EquipData> BAOSHI_XIANGQIAN_RES{"baoshiXiangQianRes"};
    // The text ends in `ChaiChuRes` while the constant says `CHAIQU`; the text is what has to stay
    // unchanged.
    static constexpr UiKey<net::data::equip::EquipData> BAOSHI_CHAIQU_RES{"baoshiChaiChuRes"};
    static constexpr UiKey<net::data::huodong::cz::ConsumeHuodongQueryRes> CONSUME_REBATE_QUERY{"consumeRebateQuery"};
    static constexpr UiKey<net::data::huodong::cz::ConsumeHuodongGainRes> CONSUME_REBATE_GAIN{"consumeRebateGain"};
    static constexpr UiKey<net::data::huodong::cz::MonthCardHuodongQueryRes> MONTH_CARD_QUERY{"monthCardQuery"};
    static constexpr UiKey<net::data::huodong::cz::MonthCardHuodongGainRes> MONTH_CARD_GAIN{"monthCardGain"};
    static constexpr UiKey<net::data::huodong::cz::InvPrizeQueryRes> INVITATION_CODE_QUERY{"InvitationCodeQuery"};
    // Reuses `ConsumeHuodongGainRes`, the record of `CONSUME_REBATE_GAIN`, although the query key
    // above has a record of its own. A field added for one of the two features also appears in the
    // other.
    static constexpr UiKey<net::data::huodong::cz::ConsumeHuodongGainRes> INVITATION_CODE_GAIN{"InvitationCodeGain"};
    static constexpr UiKey<engine::codec::Json> CHONGZHU_PAGE_RES{"chongZhuRes"};
    static constexpr UiKey<net::data::equip::EquipSmeltRes> EQUIP_FENJIE_RES{"equipFenJieRes"};
    static constexpr UiKey<idea::fb::protocol::FBData> FB_DATA{"FBData"};
    static constexpr UiKey<idea::fb::protocol::FBSubData> FBSUB_DATA{"FBSubData"};
    static constexpr UiKey<net::data::huodong::lt::LTHuodongRes> REWARD_PAGE{"rewardPage"};
    static constexpr UiKey<net::data::huodong::lt::LTHuodongGainRes> REWARD_GET_GAIN{"rewardGetGain"};
    // Same record type as `REWARD_PAGE`. Its text, like that of the next key, is written with
    // underscores, unlike the camel case of `rewardPage`.
    static constexpr UiKey<net::data::huodong::lt::LTHuodongRes> REWARD_UPDATE{"reward_update"};
    static constexpr UiKey<engine::codec::Json> REWARD_ITEMS_UPDATE{"reward_items_update"};
    static constexpr UiKey<int> CAN_JUAN_NUM{"CanjuanNum"};
    static constexpr UiKey<net::data::banghui::BangWarJoinStatus> FAMILY_CHUANGGUAN_OPEN{"familyChuangGuanOpen"};
    static constexpr UiKey<net::data::banghui::BangWarLingStatus> FAMILY_ADDBUFF_VIEW{"familyAddBuffView"};
    static constexpr UiKey<net::data::banghui::BangWarPrizeStatus> FAMILY_GUANZHAN_LINGJIANG_VIEW{
        "familyGuanZhanOrLingJiangView"};
    static constexpr UiKey<net::data::banghui::BangWarMemberList> FAMILY_BUZHEN_OPEN{"familyBuZhenOpen"};
    static constexpr UiKey<ui::displays::family::familyFight::FFFightReport> FAMILY_GUANZHAN_RES{"familyGuanZhanRes"};
    // Differs from `FAMILY_GUANZHAN_LINGJIANG_VIEW` by little more than `AND`, but carries
    // `BangWarPrize` where that one carries `BangWarPrizeStatus`.
    static constexpr UiKey<net::data::banghui::BangWarPrize> FAMILY_GUANZHAN_AND_LINGJIANG{
        "familyGuanZhanAndLingJiang"};
    static constexpr UiKey<net::data::banghui::BangPrizes> FAMILY_ZHANLI_PIN_OPEN{"familyZhanLiPinOpen"};
    // Shares `BangEvents` with `FAMILY_CAIQUAN_ZHANJI`. The constant has two underscores before
    // `FENPEI`, and the table below repeats it that way.
    static constexpr UiKey<net::data::banghui::BangEvents> FAMILY_ZHANLI_PIN__FENPEI_JILU{"familyZhanLiPinFenPeiJiLu"};
    // The text reads `ZhanKuang` where the constant reads `ZHANKONG`. New keys belong above the
    // table that follows: the initialiser of a static member sees only the members declared before
    // it, so a key placed after `ALL` could not be listed there.
    static constexpr UiKey<net::data::banghui::BangWarRankList> FAMILY_ZHANKONG_RES{"familyZhanKuangRes"};
    // The chapter the chapter page is to show, by its id.
    static constexpr UiKey<int> WARSUB_DATA{"WarSubData"};

    // Every key, in the order above.
    static constexpr std::array<const char*, 129> ALL = {
        PLAYER_DATA,
        FIRST_PAY_DATA,
        VIP_CHANGED_DATA,
        TEAM_RES,
        CHAPTER_DATA,
        ROLE_BAG_DATA,
        SKILL_BAG_DATA,
        EQUIP_BAG_DATA,
        TEAM_MEMBER_DATA,
        ARENA_PANEL_DATA,
        SKILL_DATA,
        BAG_DATA,
        MAIL_DATA,
        EQUIP_STRENGTH_DATA,
        SKILL_LEVEL_UP_DATA,
        ROLE_TRAN_RESULT_DATA,
        FEIRND_DATA,
        ENRMY_DATA,
        ATTENTION_DATA,
        ADD_FRIEND_DATA,
        SOUL_BREAK_DATA,
        XIN_FA_LIST_DATA,
        RECRUIT_INFO,
        CAN_JUAN_BAG_DATA,
        CAN_JUAN_OWNER_LIST,
        XUE_ZHAN_INDEX,
        XUE_ZHAN_YESTERDAY_BUFFER,
        XUE_ZHAN_NODE_BUFFER,
        XUE_ZHAN_NODE_PRIZE,
        XUE_ZHAN_GATE_INFO,
        CAN_JUAN_SINGLE_DATA,
        LA_MIAN_DATA,
        XU_YUAN_DATA,
        ARENA_SCORE,
        ARENA_JINJI_COUNT,
        USER_DATA,
        ZHIDIAN_DATA,
        HISTORY_RES_ROLE,
        HISTORY_RES_EQUIP,
        HISTORY_RES_SKILL,
        SKILL_THINK_PRO_DATA,
        LEVEL_PRIZE_DATA,
        LEVEL_GAIN_RES,
        ROLE_SINGLE_DATA,
        LIBAO_LIST_DATA,
        CANBAI_QUERY_RESULT,
        MAIL_NEW_MESSEGE,
        CHAT_ITEM,
        CHAT_LIST,
        ZHAOCAI_QUERY,
        ZHAOCAI_RESULT,
        ZHAOCAI_MSG,
        EQUIP_FRAGMENT_BAG_DATA,
        LANGHUANFUDI_QUERY,
        LANGHUANFUDI_RESULT,
        EQUIP_JINGLIAN,
        TANBAO_OPEN,
        TANBAO_REQUEST,
        TANBAO_DIE,
        TANBAO_GAIN,
        DRUSKLAIXI_OPEN,
        DRUSKLAIXI_ENTERFIGHT,
        DRUSKLAIXI_ACTIVEPAIHANG,
        DRUSKLAIXI_PLAYERINFO,
        CAI_QUAN_DATA,
        CAI_QUAN_RESULT,
        OPEN_RENDAO_PAGE,
        REQUEST_JINGQI_RENDAO_PAGE,
        DUIHUAN_JINGQI_SUCCESS,
        SHENGJI_RENDAO_SUCCESS,
        XIUXI_RENDAO_SUCCESS,
        XIUXI_RENDAO_TEN_SUCCESS,
        KAOROU_FIRST_PAGE,
        KAOROU_DIANCAN,
        KAOROU_DIANCAN_RES,
        KAOROU_DUIHUAN,
        KAOROU_DUIHUAN_RES,
        KAOROU_KAICHI_RES,
        FAMILY_OPEN,
        FAMILY_RANK_LIST,
        FAMILY_SHENGQING,
        FAMILY_MEMBER,
        FAMILY_MEMBER_RES,
        FAMILY_JIANSHE,
        FAMILY_JIANSHE_RES,
        FAMILY_JOIN_SEARCH_RES,
        FAMILY_DETAIL,
        FAMILY_CAIQUAN_OPEN,
        FAMILY_START_CAIQUAN,
        FAMILY_CAIQUAN_PRIZE,
        FAMILY_CAIQUAN_ZHANJI,
        FAMILY_CHANGE_NOTICE_RES,
        FAMILY_APPLY_RES,
        KUAFU_PK_PLAYER,
        KUAFU_PK_ZHANBAO,
        XIULIAN_OPEN,
        XIULIAN_SELECT_ROLE,
        XIULIAN_RESULT,
        CONTINUOUS_LANDING_RESULT,
        CONTINUOUS_PRIZE_RESULT,
        CONTINUOUS_LANDING_STATE,
        BAOSHI_OPEN_RES,
        BAOSHI_XIANGQIAN_RES,
        BAOSHI_CHAIQU_RES,
        CONSUME_REBATE_QUERY,
        CONSUME_REBATE_GAIN,
        MONTH_CARD_QUERY,
        MONTH_CARD_GAIN,
        INVITATION_CODE_QUERY,
        INVITATION_CODE_GAIN,
        CHONGZHU_PAGE_RES,
        EQUIP_FENJIE_RES,
        FB_DATA,
        FBSUB_DATA,
        REWARD_PAGE,
        REWARD_GET_GAIN,
        REWARD_UPDATE,
        REWARD_ITEMS_UPDATE,
        CAN_JUAN_NUM,
        FAMILY_CHUANGGUAN_OPEN,
        FAMILY_ADDBUFF_VIEW,
        FAMILY_GUANZHAN_LINGJIANG_VIEW,
        FAMILY_BUZHEN_OPEN,
        FAMILY_GUANZHAN_RES,
        FAMILY_GUANZHAN_AND_LINGJIANG,
        FAMILY_ZHANLI_PIN_OPEN,
        FAMILY_ZHANLI_PIN__FENPEI_JILU,
        FAMILY_ZHANKONG_RES,
        WARSUB_DATA,
    };
};

}  // namespace client::game::dataCenter
