/*
 * Turns listener callbacks of the client's modules into lines of text, so that a test can compare
 * a whole run with a list of strings. A recorder builds its line from the interface and callback
 * name, followed by what describe makes of the arguments: the class of a record, a number, or a
 * fixed word. The recorders append to one vector owned by the caller, so the order of callbacks
 * across modules is kept, and that vector must outlive them. Impl owns one recorder per listener
 * slot, and install points a client's processors at them. The contents of records are not written,
 * so a line proves the route and the record type, not the decoded values.
 */
#include "RecordingListeners.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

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
#include "client/net/client/listeners/IArenaListener.h"
#include "client/net/client/listeners/IBanghuiListener.h"
#include "client/net/client/listeners/IBattleListener.h"
#include "client/net/client/listeners/ICaiQuanListener.h"
#include "client/net/client/listeners/ICanBaiListener.h"
#include "client/net/client/listeners/ICashShopListener.h"
#include "client/net/client/listeners/IChengJiuListener.h"
#include "client/net/client/listeners/IChiJiListener.h"
#include "client/net/client/listeners/ICollectListener.h"
#include "client/net/client/listeners/IContinuousLoginListener.h"
#include "client/net/client/listeners/ICzHuodongListener.h"
#include "client/net/client/listeners/IDieListener.h"
#include "client/net/client/listeners/IEquipListener.h"
#include "client/net/client/listeners/IFightListener.h"
#include "client/net/client/listeners/IFriendListener.h"
#include "client/net/client/listeners/IFudiListener.h"
#include "client/net/client/listeners/IItemListener.h"
#include "client/net/client/listeners/IJueListener.h"
#include "client/net/client/listeners/ILTHuodongListener.h"
#include "client/net/client/listeners/IMailListener.h"
#include "client/net/client/listeners/IMessageListener.h"
#include "client/net/client/listeners/IPlayerListener.h"
#include "client/net/client/listeners/IQuestListener.h"
#include "client/net/client/listeners/IRoleListener.h"
#include "client/net/client/listeners/ISkillListener.h"
#include "client/net/client/listeners/ISpiritListener.h"
#include "client/net/client/listeners/ITeaListener.h"
#include "client/net/client/listeners/ITeamListener.h"
#include "client/net/client/listeners/IWorldBossListener.h"
#include "client/net/client/listeners/IXuyuanListener.h"
#include "client/net/client/listeners/IZhaoCaiListener.h"
#include "client/net/client/listeners/IZhidianListener.h"
#include "client/net/client/listeners/IlevelPrizeListener.h"
#include "client/net/data/account/ErrorCode.h"
#include "client/net/data/arena/ArenaChallenge.h"
#include "client/net/data/arena/ArenaFightResult.h"
#include "client/net/data/arena/ArenaPanel.h"
#include "client/net/data/arena/ArenaPrize.h"
#include "client/net/data/arena/ArenaScore.h"
#include "client/net/data/arena/Attributes.h"
#include "client/net/data/arena/BuyYiZhiRes.h"
#include "client/net/data/arena/ReportList.h"
#include "client/net/data/arena/WorldPrizeRes.h"
#include "client/net/data/banghui/BangApplyRes.h"
#include "client/net/data/banghui/BangCaiquanResult.h"
#include "client/net/data/banghui/BangCaiquanStatus.h"
#include "client/net/data/banghui/BangContribRes.h"
#include "client/net/data/banghui/BangContribStatus.h"
#include "client/net/data/banghui/BangEvents.h"
#include "client/net/data/banghui/BangPrizes.h"
#include "client/net/data/banghui/BangRes.h"
#include "client/net/data/banghui/BangWarJoinStatus.h"
#include "client/net/data/banghui/BangWarLingStatus.h"
#include "client/net/data/banghui/BangWarMemberList.h"
#include "client/net/data/banghui/BangWarPrize.h"
#include "client/net/data/banghui/BangWarPrizeStatus.h"
#include "client/net/data/banghui/BangWarRankList.h"
#include "client/net/data/banghui/BanghuiDetail.h"
#include "client/net/data/banghui/BanghuiList.h"
#include "client/net/data/banghui/BanghuiMemberList.h"
#include "client/net/data/banghui/BanghuiOpenInfo.h"
#include "client/net/data/banghui/ChangeRankRes.h"
#include "client/net/data/battle/BattleGateInfo.h"
#include "client/net/data/battle/BattleNodeBuff.h"
#include "client/net/data/battle/BattleNodePrize.h"
#include "client/net/data/battle/BattleOpenInfo.h"
#include "client/net/data/battle/BattlePaiHang.h"
#include "client/net/data/battle/BattlePaihangPrize.h"
#include "client/net/data/battle/BattleResult.h"
#include "client/net/data/battle/BattleYestodayBuff.h"
#include "client/net/data/canjuan/CanjuanBag.h"
#include "client/net/data/canjuan/CanjuanMergeRes.h"
#include "client/net/data/canjuan/CanjuanOwnerList.h"
#include "client/net/data/canjuan/CanjuanRobRes.h"
#include "client/net/data/canjuan/CanjuanSkill.h"
#include "client/net/data/cashshop/BuyItemRes.h"
#include "client/net/data/cashshop/RecruitInfoRes.h"
#include "client/net/data/cashshop/RecruitRes.h"
#include "client/net/data/chengjiu/ChengJiuInfo.h"
#include "client/net/data/collect/CollectData.h"
#include "client/net/data/equip/EquipBagData.h"
#include "client/net/data/equip/EquipData.h"
#include "client/net/data/equip/EquipSellRes.h"
#include "client/net/data/equip/EquipSmeltRes.h"
#include "client/net/data/equip/FragmentBagData.h"
#include "client/net/data/equip/MergeStoneRes.h"
#include "client/net/data/equip/StoneBagData.h"
#include "client/net/data/fight/FightReport.h"
#include "client/net/data/huodong/CaiQuanDoResult.h"
#include "client/net/data/huodong/CaiQuanQueryReuslt.h"
#include "client/net/data/huodong/CanBaiQueryResult.h"
#include "client/net/data/huodong/CanBaiSignResult.h"
#include "client/net/data/huodong/ChiJiRes.h"
#include "client/net/data/huodong/ContinuousLoginPrizeResult.h"
#include "client/net/data/huodong/ContinuousLoginQueryResult.h"
#include "client/net/data/huodong/ContinuousLoginState.h"
#include "client/net/data/huodong/Die.h"
#include "client/net/data/huodong/DieGain.h"
#include "client/net/data/huodong/DieOpenRes.h"
#include "client/net/data/huodong/DieRes.h"
#include "client/net/data/huodong/FudiGainResult.h"
#include "client/net/data/huodong/FudiQueryResult.h"
#include "client/net/data/huodong/LevelPrizeGainRes.h"
#include "client/net/data/huodong/LevelPrizeQueryRes.h"
#include "client/net/data/huodong/TeaQueryResult.h"
#include "client/net/data/huodong/XuyuanData.h"
#include "client/net/data/huodong/XuyuanRes.h"
#include "client/net/data/huodong/ZhaoCaiMessege.h"
#include "client/net/data/huodong/ZhaoCaiRes.h"
#include "client/net/data/huodong/ZhaoCaiResult.h"
#include "client/net/data/huodong/ZhidianGainResult.h"
#include "client/net/data/huodong/ZhidianQueryResult.h"
#include "client/net/data/huodong/cz/ConsumeHuodongGainRes.h"
#include "client/net/data/huodong/cz/ConsumeHuodongQueryRes.h"
#include "client/net/data/huodong/cz/ConsumeRankList.h"
#include "client/net/data/huodong/cz/CzHuodongGainRes.h"
#include "client/net/data/huodong/cz/CzHuodongQueryRes.h"
#include "client/net/data/huodong/cz/InvPrizeQueryRes.h"
#include "client/net/data/huodong/cz/MonthCardHuodongGainRes.h"
#include "client/net/data/huodong/cz/MonthCardHuodongQueryRes.h"
#include "client/net/data/huodong/lt/LTHuodongGainRes.h"
#include "client/net/data/huodong/lt/LTHuodongRes.h"
#include "client/net/data/item/ExpCardUseRes.h"
#include "client/net/data/item/ItemBagData.h"
#include "client/net/data/item/ItemData.h"
#include "client/net/data/item/LibaoData.h"
#include "client/net/data/item/SimpleItemData.h"
#include "client/net/data/jue/JueData.h"
#include "client/net/data/jue/JueListData.h"
#include "client/net/data/mail/MailItem.h"
#include "client/net/data/mail/MailLen.h"
#include "client/net/data/mail/MailList.h"
#include "client/net/data/message/MessageChat.h"
#include "client/net/data/message/MessageChatItem.h"
#include "client/net/data/mystery/MysteryData.h"
#include "client/net/data/player/ChargeResult.h"
#include "client/net/data/player/DailyLoginRes.h"
#include "client/net/data/player/FirstChargeRes.h"
#include "client/net/data/player/FirstChargeYuanbaoRes.h"
#include "client/net/data/player/FuseRes.h"
#include "client/net/data/player/HistoryItem.h"
#include "client/net/data/player/HistoryRes.h"
#include "client/net/data/player/LoginGainRes.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/player/RoleBiguanRes.h"
#include "client/net/data/player/TiliRecoverRes.h"
#include "client/net/data/quest/BuyTiliRes.h"
#include "client/net/data/quest/KillSweepCdRes.h"
#include "client/net/data/quest/QuestChapter.h"
#include "client/net/data/quest/QuestChapterEat.h"
#include "client/net/data/quest/QuestData.h"
#include "client/net/data/quest/QuestMission.h"
#include "client/net/data/quest/QuestRefreshRes.h"
#include "client/net/data/quest/RandEventRes.h"
#include "client/net/data/quest/SweepMissionRes.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/net/data/role/RoleData.h"
#include "client/net/data/role/RoleTrainRes.h"
#include "client/net/data/role/RoleTransRes.h"
#include "client/net/data/role/SoulBreakRes.h"
#include "client/net/data/role/SoulData.h"
#include "client/net/data/role/SoulRecruitRes.h"
#include "client/net/data/skill/ProbData.h"
#include "client/net/data/skill/SkillBagData.h"
#include "client/net/data/skill/SkillData.h"
#include "client/net/data/sns/FriendInfo.h"
#include "client/net/data/sns/FriendInfoRes.h"
#include "client/net/data/sns/FriendRemoveInfo.h"
#include "client/net/data/spirit/SpiritData.h"
#include "client/net/data/spirit/SpiritExchangeRes.h"
#include "client/net/data/spirit/SpiritLearnRes.h"
#include "client/net/data/spirit/SpiritMultiLearnRes.h"
#include "client/net/data/spirit/SpiritPanelData.h"
#include "client/net/data/spirit/SpiritSoulRes.h"
#include "client/net/data/team/FormationData.h"
#include "client/net/data/team/RearrangeTeamRes.h"
#include "client/net/data/team/TeamData.h"
#include "client/net/data/team/TeamMember.h"
#include "client/net/data/team/TeamRes.h"
#include "client/net/data/worldboss/WorldBossActivePaiHang.h"
#include "client/net/data/worldboss/WorldBossAttackInfo.h"
#include "client/net/data/worldboss/WorldBossFightPrize.h"
#include "client/net/data/worldboss/WorldBossOpenInfo.h"
#include "client/net/data/worldboss/WorldBossPaiHang.h"
#include "client/net/data/worldboss/WorldBossPaihangPrize.h"
#include "client/net/data/worldboss/WorldBossPlayerInfo.h"
#include "client/net/data/worldboss/WorldBossSummary.h"
#include "client/ui/displays/family/familyFight/FFFightReport.h"
#include "engine/codec/Json.h"
#include "engine/core/Trackable.h"

namespace testsupport {
namespace {

using Json = engine::codec::Json;

// The record's own class name, without its namespaces.
std::string typeName(const std::type_info& type) {
    // The status starts at 0 but is overwritten by the demangler, which sets it to 0 on success
    // and to a negative value on failure. It is what decides below whether the returned text may
    // be read.
    int status = 0;
    // With no buffer passed in, the function allocates the result with malloc and the caller owns
    // it. On failure it returns null.
    char* full = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // A failed demangling falls back to the compiler's own name for the type instead of building a
    // string from null. The text is copied here, so the buffer can be released straight
    // afterwards.
    std::string name = status == 0 ? full : type.name();
    // Memory from the demangler must go back through free, not delete. Freeing null after a
    // failure does nothing.
    std::free(full);
    // Searching from the right keeps just the last part. In
    // "client::net::data::player::PlayerData" the last "::" is at position 25, so the text from 27
    // on is "PlayerData". A name without "::" is returned whole. Two classes of the same name in
    // different namespaces give the same text, so the callback name in the line has to tell them
    // apart.
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Handles records passed by shared pointer, whatever their class, so a recorder needs no code of
// its own for a new record type. Because the template matches the pointer type exactly, it is
// preferred over an overload that would need a conversion.
template <class T>
std::string describe(const std::shared_ptr<T>& record) {
    // The pointer is tested first, since typeid on a dereferenced null pointer throws for a
    // polymorphic class. Dereferencing inside typeid gives the class of the actual object when the
    // declared class is polymorphic: a SkillData delivered as a pointer to ItemData is written as
    // "SkillData", which the item routing test relies on.
    return record ? typeName(typeid(*record)) : "null";
}
// Handles lists passed by value. The word "list" comes first, so an empty list still leaves a mark
// and cannot be mistaken for a null record.
template <class T>
std::string describe(const std::vector<T>& list) {
    std::string text = "list";
    // One type name is added per element, so the line also shows the length: two query results
    // give "list ContinuousLoginQueryResult ContinuousLoginQueryResult", an empty vector gives
    // "list". The elements are stored by value, so their class is the vector's element class.
    for (const auto& e : list) text += " " + typeName(typeid(e));
    return text;
}
// Numbers are the one kind of argument whose value reaches the log. Json converts implicitly from
// int, so without this overload a number would be taken by the Json one and logged as "raw".
std::string describe(int v) { return std::to_string(v); }
// Payloads handed on undecoded have no record class to name, so a fixed word stands for them. The
// parameter is ignored: an object, a list and a Json null are all logged as "raw".
std::string describe(const Json&) { return "raw"; }

// This recorder sets the pattern for the others. It derives publicly, the default for a struct,
// from the tracking base and from the interface it implements, so its address converts to either
// base. The override marks turn a changed callback signature in the interface into a compile error
// here. The interface and callback names in the lines are plain literals, though: a rename there
// has to be repeated by hand in the literal and in the expected strings of the tests.
struct RecPlayerListener : ::engine::core::Trackable, ::client::net::client::listeners::IPlayerListener {
    // A reference, not a copy: a line must land in the caller's vector at once to keep its place
    // among the lines of the other recorders. It also means the recorder has no default
    // constructor and cannot be pointed at another log later.
    std::vector<std::string>& log;
    explicit RecPlayerListener(std::vector<std::string>& l) : log(l) {}
    void onLoadPlayerRes(std::shared_ptr<::client::net::data::player::PlayerData> data) override {
        // The first literal is wrapped in std::string because two string literals cannot be joined
        // with +. From there the line grows left to right: for a PlayerData record it ends up as
        // "IPlayerListener.onLoadPlayerRes PlayerData".
        log.push_back(std::string("IPlayerListener.onLoadPlayerRes") + " " + describe(data));
    }
    // When the team data cannot be decoded, the test expects "TeamRes" here and not "null", after
    // a separate line from the client listener reporting the error. This line alone therefore does
    // not show whether decoding worked.
    void onLoadTeamRes(std::shared_ptr<::client::net::data::team::TeamRes> data) override {
        log.push_back(std::string("IPlayerListener.onLoadTeamRes") + " " + describe(data));
    }
    // The stat update arrives as undecoded Json, like the user data below, so both lines end in
    // "raw" whatever the server sent.
    void onUpdateStat(const Json& data) override {
        log.push_back(std::string("IPlayerListener.onUpdateStat") + " " + describe(data));
    }
    void onPlayerRename(std::shared_ptr<::client::net::data::account::ErrorCode> data) override {
        log.push_back(std::string("IPlayerListener.onPlayerRename") + " " + describe(data));
    }
    void onUserData(const Json& data) override {
        log.push_back(std::string("IPlayerListener.onUserData") + " " + describe(data));
    }
    void onHistoryData(std::shared_ptr<::client::net::data::player::HistoryRes> data) override {
        log.push_back(std::string("IPlayerListener.onHistoryData") + " " + describe(data));
    }
    void onHistoryItemUpdate(std::shared_ptr<::client::net::data::player::HistoryItem> data) override {
        log.push_back(std::string("IPlayerListener.onHistoryItemUpdate") + " " + describe(data));
    }
    // There is no argument to describe, so the line stops after the name without a trailing space.
    // An expected string with a space at the end would not match.
    void onEnterGame() override { log.push_back(std::string("IPlayerListener.onEnterGame")); }
    void onUserChargeResult(std::shared_ptr<::client::net::data::player::ChargeResult> data) override {
        log.push_back(std::string("IPlayerListener.onUserChargeResult") + " " + describe(data));
    }
    void onFirstChargeResult(std::shared_ptr<::client::net::data::player::FirstChargeRes> data) override {
        log.push_back(std::string("IPlayerListener.onFirstChargeResult") + " " + describe(data));
    }
    void onFirstChargeYuanbao(std::shared_ptr<::client::net::data::player::FirstChargeYuanbaoRes> data) override {
        log.push_back(std::string("IPlayerListener.onFirstChargeYuanbao") + " " + describe(data));
    }
    void onTiliRecoverRes(std::shared_ptr<::client::net::data::player::TiliRecoverRes> data) override {
        log.push_back(std::string("IPlayerListener.onTiliRecoverRes") + " " + describe(data));
    }
    void onDailyLoginRes(std::shared_ptr<::client::net::data::player::DailyLoginRes> data) override {
        log.push_back(std::string("IPlayerListener.onDailyLoginRes") + " " + describe(data));
    }
    void onLoginGainRes(std::shared_ptr<::client::net::data::player::LoginGainRes> data) override {
        log.push_back(std::string("IPlayerListener.onLoginGainRes") + " " + describe(data));
    }
    void onFuseRes(std::shared_ptr<::client::net::data::player::FuseRes> data) override {
        log.push_back(std::string("IPlayerListener.onFuseRes") + " " + describe(data));
    }
    // This callback and onRoleChuguanRes below deliver the same class, RoleBiguanRes. If the two
    // were swapped in the routing, the callback name would be the one part of the line that
    // changed.
    void onOpenBiguanRes(std::shared_ptr<::client::net::data::player::RoleBiguanRes> data) override {
        log.push_back(std::string("IPlayerListener.onOpenBiguanRes") + " " + describe(data));
    }
    void onRoleChuguanRes(std::shared_ptr<::client::net::data::player::RoleBiguanRes> data) override {
        log.push_back(std::string("IPlayerListener.onRoleChuguanRes") + " " + describe(data));
    }
};
// The nine callbacks take nine different record classes, so both halves of a line identify the
// route, and a record of the wrong class cannot hide behind a right name. The prefix matters here:
// onUpdateAll and onUpdateMission are also callback names of the dungeon listener, whose test
// recorder writes them without an interface name to the same kind of log.
struct RecQuestListener : ::engine::core::Trackable, ::client::net::client::listeners::IQuestListener {
    std::vector<std::string>& log;
    explicit RecQuestListener(std::vector<std::string>& l) : log(l) {}
    void onUpdateAll(std::shared_ptr<::client::net::data::quest::QuestData> data) override {
        log.push_back(std::string("IQuestListener.onUpdateAll") + " " + describe(data));
    }
    void onUpdateChapter(std::shared_ptr<::client::net::data::quest::QuestChapter> data) override {
        log.push_back(std::string("IQuestListener.onUpdateChapter") + " " + describe(data));
    }
    void onUpdateMission(std::shared_ptr<::client::net::data::quest::QuestMission> data) override {
        log.push_back(std::string("IQuestListener.onUpdateMission") + " " + describe(data));
    }
    void onUpdateChapterEat(std::shared_ptr<::client::net::data::quest::QuestChapterEat> data) override {
        log.push_back(std::string("IQuestListener.onUpdateChapterEat") + " " + describe(data));
    }
    void onRandomEvent(std::shared_ptr<::client::net::data::quest::RandEventRes> data) override {
        log.push_back(std::string("IQuestListener.onRandomEvent") + " " + describe(data));
    }
    void onRefreshMission(std::shared_ptr<::client::net::data::quest::QuestRefreshRes> data) override {
        log.push_back(std::string("IQuestListener.onRefreshMission") + " " + describe(data));
    }
    void onBuyTiliResult(std::shared_ptr<::client::net::data::quest::BuyTiliRes> data) override {
        log.push_back(std::string("IQuestListener.onBuyTiliResult") + " " + describe(data));
    }
    void onSweepMissionRes(std::shared_ptr<::client::net::data::quest::SweepMissionRes> data) override {
        log.push_back(std::string("IQuestListener.onSweepMissionRes") + " " + describe(data));
    }
    void onKillSweepCdRes(std::shared_ptr<::client::net::data::quest::KillSweepCdRes> data) override {
        log.push_back(std::string("IQuestListener.onKillSweepCdRes") + " " + describe(data));
    }
};
// Four callbacks share the class EquipData: the strength result, the info update, and the inlay
// and unlay results. Their lines differ in the callback name alone. The names are written exactly
// as the interface spells them, so an expected string has to say "onReslutJingLIian" and
// "onReslutRecart".
struct RecEquipListener : ::engine::core::Trackable, ::client::net::client::listeners::IEquipListener {
    std::vector<std::string>& log;
    explicit RecEquipListener(std::vector<std::string>& l) : log(l) {}
    void onOpenBag(std::shared_ptr<::client::net::data::equip::EquipBagData> data) override {
        log.push_back(std::string("IEquipListener.onOpenBag") + " " + describe(data));
    }
    void onStrengthResult(std::shared_ptr<::client::net::data::equip::EquipData> data) override {
        log.push_back(std::string("IEquipListener.onStrengthResult") + " " + describe(data));
    }
    void onUpdateEquipInfo(std::shared_ptr<::client::net::data::equip::EquipData> data) override {
        log.push_back(std::string("IEquipListener.onUpdateEquipInfo") + " " + describe(data));
    }
    void onSellEquip(std::shared_ptr<::client::net::data::equip::EquipSellRes> data) override {
        log.push_back(std::string("IEquipListener.onSellEquip") + " " + describe(data));
    }
    void onOpenFragmentBag(std::shared_ptr<::client::net::data::equip::FragmentBagData> data) override {
        log.push_back(std::string("IEquipListener.onOpenFragmentBag") + " " + describe(data));
    }
    // Fragment updates use SoulData from the role namespace, not a class from the equipment one.
    // As namespaces are cut off, the line ends in plain "SoulData", the same ending that
    // IRoleListener.onUpdateSoulInfo produces.
    void onUpdateFragmentInfo(std::shared_ptr<::client::net::data::role::SoulData> data) override {
        log.push_back(std::string("IEquipListener.onUpdateFragmentInfo") + " " + describe(data));
    }
    // The payload is passed on as Json here and in onReslutRecart, so a test can check that the
    // callback ran but not what it carried.
    void onReslutJingLIian(const Json& data) override {
        log.push_back(std::string("IEquipListener.onReslutJingLIian") + " " + describe(data));
    }
    void onOpenStoneBag(std::shared_ptr<::client::net::data::equip::StoneBagData> data) override {
        log.push_back(std::string("IEquipListener.onOpenStoneBag") + " " + describe(data));
    }
    void onMergeStoneRes(std::shared_ptr<::client::net::data::equip::MergeStoneRes> data) override {
        log.push_back(std::string("IEquipListener.onMergeStoneRes") + " " + describe(data));
    }
    void onInlayStoneRes(std::shared_ptr<::client::net::data::equip::EquipData> data) override {
        log.push_back(std::string("IEquipListener.onInlayStoneRes") + " " + describe(data));
    }
    void onUnlayStoneRes(std::shared_ptr<::client::net::data::equip::EquipData> data) override {
        log.push_back(std::string("IEquipListener.onUnlayStoneRes") + " " + describe(data));
    }
    void onSmeltEquip(std::shared_ptr<::client::net::data::equip::EquipSmeltRes> data) override {
        log.push_back(std::string("IEquipListener.onSmeltEquip") + " " + describe(data));
    }
    void onReslutRecart(const Json& data) override {
        log.push_back(std::string("IEquipListener.onReslutRecart") + " " + describe(data));
    }
    // The callback receives a bare number and not a record. The routing test sends {"ret":
    // 9000123} as packet 5/6 and expects "IEquipListener.onShowMerge 9000123", so the value taken
    // out of the object is checked too.
    void onShowMerge(int v) override { log.push_back(std::string("IEquipListener.onShowMerge") + " " + describe(v)); }
};
// Covers the skill callbacks together with the Canjuan ones, whose records come from a namespace
// of their own. SkillData is delivered by both onLevelUp and onSkillInfo. Two further callbacks
// carry item records, ItemData and SimpleItemData, so a class name from the item namespace in a
// line with this prefix is expected and no sign of a wrong route.
struct RecSkillListener : ::engine::core::Trackable, ::client::net::client::listeners::ISkillListener {
    std::vector<std::string>& log;
    explicit RecSkillListener(std::vector<std::string>& l) : log(l) {}
    void onOpenBag(std::shared_ptr<::client::net::data::skill::SkillBagData> data) override {
        log.push_back(std::string("ISkillListener.onOpenBag") + " " + describe(data));
    }
    // A level-up may arrive without a record. Packet 6/2 with null data gives
    // "ISkillListener.onLevelUp null", while an empty object gives "ISkillListener.onLevelUp
    // SkillData". The two lines keep a reply without data apart from one whose fields are simply
    // absent.
    void onLevelUp(std::shared_ptr<::client::net::data::skill::SkillData> data) override {
        log.push_back(std::string("ISkillListener.onLevelUp") + " " + describe(data));
    }
    void onCanjuanList(std::shared_ptr<::client::net::data::canjuan::CanjuanBag> data) override {
        log.push_back(std::string("ISkillListener.onCanjuanList") + " " + describe(data));
    }
    void onCanjuanOwnerList(std::shared_ptr<::client::net::data::canjuan::CanjuanOwnerList> data) override {
        log.push_back(std::string("ISkillListener.onCanjuanOwnerList") + " " + describe(data));
    }
    void onCanjuanMergeRes(std::shared_ptr<::client::net::data::canjuan::CanjuanMergeRes> data) override {
        log.push_back(std::string("ISkillListener.onCanjuanMergeRes") + " " + describe(data));
    }
    void onCanjuanRobberyRes(std::shared_ptr<::client::net::data::canjuan::CanjuanRobRes> data) override {
        log.push_back(std::string("ISkillListener.onCanjuanRobberyRes") + " " + describe(data));
    }
    void onCanjuanSingleSkillData(std::shared_ptr<::client::net::data::canjuan::CanjuanSkill> data) override {
        log.push_back(std::string("ISkillListener.onCanjuanSingleSkillData") + " " + describe(data));
    }
    void onSkillInfo(std::shared_ptr<::client::net::data::skill::SkillData> data) override {
        log.push_back(std::string("ISkillListener.onSkillInfo") + " " + describe(data));
    }
    void onLevelUpProb(std::shared_ptr<::client::net::data::skill::ProbData> data) override {
        log.push_back(std::string("ISkillListener.onLevelUpProb") + " " + describe(data));
    }
    // The number is an int by the time it gets here. The routing test sends {"num": "4"}, with the
    // digit as text, and expects the line to end in 4, so the conversion happens before this call.
    void onCanjuanNum(int v) override { log.push_back(std::string("ISkillListener.onCanjuanNum") + " " + describe(v)); }
    void onUpdateTuoBen(std::shared_ptr<::client::net::data::item::ItemData> data) override {
        log.push_back(std::string("ISkillListener.onUpdateTuoBen") + " " + describe(data));
    }
    void onUpdateSuiPian(std::shared_ptr<::client::net::data::item::SimpleItemData> data) override {
        log.push_back(std::string("ISkillListener.onUpdateSuiPian") + " " + describe(data));
    }
};
// The libao and box callbacks share the class LibaoData and are told apart by name. LibaoData is
// also what the month-sign listener receives in the dungeon and sign-in test, but that listener is
// a separate one and writes its own form of line.
struct RecItemListener : ::engine::core::Trackable, ::client::net::client::listeners::IItemListener {
    std::vector<std::string>& log;
    explicit RecItemListener(std::vector<std::string>& l) : log(l) {}
    void onOpenBag(std::shared_ptr<::client::net::data::item::ItemBagData> data) override {
        log.push_back(std::string("IItemListener.onOpenBag") + " " + describe(data));
    }
    // The parameter is declared as ItemData, yet the line shows the real class of the object. One
    // packet type, 7/3, therefore produces three different lines, ending in SkillData, EquipData
    // or ItemData according to the item id. Null data for the same packet leaves no line at all,
    // so "null" is not expected here.
    void onItemUpdate(std::shared_ptr<::client::net::data::item::ItemData> data) override {
        log.push_back(std::string("IItemListener.onItemUpdate") + " " + describe(data));
    }
    void onOpenLibao(std::shared_ptr<::client::net::data::item::LibaoData> data) override {
        log.push_back(std::string("IItemListener.onOpenLibao") + " " + describe(data));
    }
    void onOpenBoxes(std::shared_ptr<::client::net::data::item::LibaoData> data) override {
        log.push_back(std::string("IItemListener.onOpenBoxes") + " " + describe(data));
    }
    void onUseExpCardRes(std::shared_ptr<::client::net::data::item::ExpCardUseRes> data) override {
        log.push_back(std::string("IItemListener.onUseExpCardRes") + " " + describe(data));
    }
};
// The seven callbacks take seven different classes. The routing test also sends packet 8/3 and
// expects no line with this prefix, so a callback added for that packet would change the outcome
// of that test.
struct RecRoleListener : ::engine::core::Trackable, ::client::net::client::listeners::IRoleListener {
    std::vector<std::string>& log;
    explicit RecRoleListener(std::vector<std::string>& l) : log(l) {}
    void onRoleBagData(std::shared_ptr<::client::net::data::role::RoleBagData> data) override {
        log.push_back(std::string("IRoleListener.onRoleBagData") + " " + describe(data));
    }
    void onRoleTrain(std::shared_ptr<::client::net::data::role::RoleTrainRes> data) override {
        log.push_back(std::string("IRoleListener.onRoleTrain") + " " + describe(data));
    }
    void onUpdateRoleInfo(std::shared_ptr<::client::net::data::role::RoleData> data) override {
        log.push_back(std::string("IRoleListener.onUpdateRoleInfo") + " " + describe(data));
    }
    void onSoulRecruitRes(std::shared_ptr<::client::net::data::role::SoulRecruitRes> data) override {
        log.push_back(std::string("IRoleListener.onSoulRecruitRes") + " " + describe(data));
    }
    void onRoleTransExpRes(std::shared_ptr<::client::net::data::role::RoleTransRes> data) override {
        log.push_back(std::string("IRoleListener.onRoleTransExpRes") + " " + describe(data));
    }
    void onUpdateSoulInfo(std::shared_ptr<::client::net::data::role::SoulData> data) override {
        log.push_back(std::string("IRoleListener.onUpdateSoulInfo") + " " + describe(data));
    }
    void onSoulBreakThrough(std::shared_ptr<::client::net::data::role::SoulBreakRes> data) override {
        log.push_back(std::string("IRoleListener.onSoulBreakThrough") + " " + describe(data));
    }
};
// Null records do reach this listener. Packets 9/1 and 9/5 with null data are expected as
// "onUpdateMember null" and "onShowTeam null", so code behind the same interface has to cope with
// an empty pointer. The spelling onUpdataFormation is the interface's own and is repeated in the
// literal.
struct RecTeamListener : ::engine::core::Trackable, ::client::net::client::listeners::ITeamListener {
    std::vector<std::string>& log;
    explicit RecTeamListener(std::vector<std::string>& l) : log(l) {}
    void onUpdateMember(std::shared_ptr<::client::net::data::team::TeamMember> data) override {
        log.push_back(std::string("ITeamListener.onUpdateMember") + " " + describe(data));
    }
    void onShowTeam(std::shared_ptr<::client::net::data::team::TeamData> data) override {
        log.push_back(std::string("ITeamListener.onShowTeam") + " " + describe(data));
    }
    void onRearrangeTeam(std::shared_ptr<::client::net::data::team::RearrangeTeamRes> data) override {
        log.push_back(std::string("ITeamListener.onRearrangeTeam") + " " + describe(data));
    }
    void onUpdataFormation(std::shared_ptr<::client::net::data::team::FormationData> data) override {
        log.push_back(std::string("ITeamListener.onUpdataFormation") + " " + describe(data));
    }
    // The value comes from inside the packet: {"succ": 1} sent as 9/9 gives a line ending in 1.
    // Another value would be written as it is, so the line shows the number received and not
    // merely that the callback ran.
    void onActivityFormationSucc(int v) override {
        log.push_back(std::string("ITeamListener.onActivityFormationSucc") + " " + describe(v));
    }
};
// Four of the five callbacks deliver a MessageChat, so the record class says nothing about the
// channel and the callback name carries the whole result. The routing test sends six packets of
// the same kind, 10/0, that differ mainly in their position field; four of them lead to a line
// here, one for each of those four callbacks.
struct RecMessageListener : ::engine::core::Trackable, ::client::net::client::listeners::IMessageListener {
    std::vector<std::string>& log;
    explicit RecMessageListener(std::vector<std::string>& l) : log(l) {}
    void onMessageChat(std::shared_ptr<::client::net::data::message::MessageChat> data) override {
        log.push_back(std::string("IMessageListener.onMessageChat") + " " + describe(data));
    }
    void onMessageHint(std::shared_ptr<::client::net::data::message::MessageChat> data) override {
        log.push_back(std::string("IMessageListener.onMessageHint") + " " + describe(data));
    }
    void onMessagePubNotice(std::shared_ptr<::client::net::data::message::MessageChat> data) override {
        log.push_back(std::string("IMessageListener.onMessagePubNotice") + " " + describe(data));
    }
    // The fixture sends its reply batches as the answer to a chat-item request. That alone does
    // not bring a line from here: the packets of the batch decide the callbacks, and the routing
    // tests expect lists without this one.
    void onUpdateMessageItem(std::shared_ptr<::client::net::data::message::MessageChatItem> data) override {
        log.push_back(std::string("IMessageListener.onUpdateMessageItem") + " " + describe(data));
    }
    void onMessageFamilyChat(std::shared_ptr<::client::net::data::message::MessageChat> data) override {
        log.push_back(std::string("IMessageListener.onMessageFamilyChat") + " " + describe(data));
    }
};
struct RecFightListener : ::engine::core::Trackable, ::client::net::client::listeners::IFightListener {
    std::vector<std::string>& log;
    explicit RecFightListener(std::vector<std::string>& l) : log(l) {}
    void onFight(std::shared_ptr<::client::net::data::fight::FightReport> data) override {
        log.push_back(std::string("IFightListener.onFight") + " " + describe(data));
    }
};
// The three callbacks take the same class, CollectData. The last word of the line is therefore the
// same for roles, skills and equipment, and a mix-up between them shows in the callback name only.
struct RecCollectListener : ::engine::core::Trackable, ::client::net::client::listeners::ICollectListener {
    std::vector<std::string>& log;
    explicit RecCollectListener(std::vector<std::string>& l) : log(l) {}
    void onRoleCollections(std::shared_ptr<::client::net::data::collect::CollectData> data) override {
        log.push_back(std::string("ICollectListener.onRoleCollections") + " " + describe(data));
    }
    void onSkillCollections(std::shared_ptr<::client::net::data::collect::CollectData> data) override {
        log.push_back(std::string("ICollectListener.onSkillCollections") + " " + describe(data));
    }
    void onEquipCollections(std::shared_ptr<::client::net::data::collect::CollectData> data) override {
        log.push_back(std::string("ICollectListener.onEquipCollections") + " " + describe(data));
    }
};
// Twelve callbacks share ten record classes: ArenaPanel serves onArenaPanel and
// onOpenWorldPlayers, ArenaScore serves onArenaScore and onArenaPrizePanel. The skip mode of
// fights does not pass through this listener; the arena processor has a separate jumpRound holder
// for that, and values given to it leave no line in the log.
struct RecArenaListener : ::engine::core::Trackable, ::client::net::client::listeners::IArenaListener {
    std::vector<std::string>& log;
    explicit RecArenaListener(std::vector<std::string>& l) : log(l) {}
    void onArenaPanel(std::shared_ptr<::client::net::data::arena::ArenaPanel> data) override {
        log.push_back(std::string("IArenaListener.onArenaPanel") + " " + describe(data));
    }
    void onArenaScore(std::shared_ptr<::client::net::data::arena::ArenaScore> data) override {
        log.push_back(std::string("IArenaListener.onArenaScore") + " " + describe(data));
    }
    void onArenaFightResult(std::shared_ptr<::client::net::data::arena::ArenaFightResult> data) override {
        log.push_back(std::string("IArenaListener.onArenaFightResult") + " " + describe(data));
    }
    void onArenaPrizePanel(std::shared_ptr<::client::net::data::arena::ArenaScore> data) override {
        log.push_back(std::string("IArenaListener.onArenaPrizePanel") + " " + describe(data));
    }
    void onArenaGainPrizeResult(std::shared_ptr<::client::net::data::arena::ArenaPrize> data) override {
        log.push_back(std::string("IArenaListener.onArenaGainPrizeResult") + " " + describe(data));
    }
    void onArenaGainTzfResult(std::shared_ptr<::client::net::data::arena::ArenaChallenge> data) override {
        log.push_back(std::string("IArenaListener.onArenaGainTzfResult") + " " + describe(data));
    }
    void onArenaQueryBuyYiZhiResult(std::shared_ptr<::client::net::data::arena::BuyYiZhiRes> data) override {
        log.push_back(std::string("IArenaListener.onArenaQueryBuyYiZhiResult") + " " + describe(data));
    }
    void onOpenWorldPlayers(std::shared_ptr<::client::net::data::arena::ArenaPanel> data) override {
        log.push_back(std::string("IArenaListener.onOpenWorldPlayers") + " " + describe(data));
    }
    // Its name differs from the next callback by one letter, but the records differ clearly: the
    // plural form delivers a ReportList, the singular one a FightReport. A slip between the two
    // shows in both halves of the line.
    void onOpenWorldReports(std::shared_ptr<::client::net::data::arena::ReportList> data) override {
        log.push_back(std::string("IArenaListener.onOpenWorldReports") + " " + describe(data));
    }
    // The report has the class that IFightListener.onFight delivers as well. The prefix tells a
    // replay opened from the arena from a fight reported by the fight module.
    void onOpenWorldReport(std::shared_ptr<::client::net::data::fight::FightReport> data) override {
        log.push_back(std::string("IArenaListener.onOpenWorldReport") + " " + describe(data));
    }
    void onOpenWorldStatus(std::shared_ptr<::client::net::data::arena::Attributes> data) override {
        log.push_back(std::string("IArenaListener.onOpenWorldStatus") + " " + describe(data));
    }
    void onGainWorldPrizeRes(std::shared_ptr<::client::net::data::arena::WorldPrizeRes> data) override {
        log.push_back(std::string("IArenaListener.onGainWorldPrizeRes") + " " + describe(data));
    }
};
// JueListData and JueData differ in the line just as in the code, so a list sent to the upgrade
// callback, or the reverse, is visible in the class name as well as in the callback name.
struct RecJueListener : ::engine::core::Trackable, ::client::net::client::listeners::IJueListener {
    std::vector<std::string>& log;
    explicit RecJueListener(std::vector<std::string>& l) : log(l) {}
    void onJueInfoList(std::shared_ptr<::client::net::data::jue::JueListData> data) override {
        log.push_back(std::string("IJueListener.onJueInfoList") + " " + describe(data));
    }
    void onUpgradeJue(std::shared_ptr<::client::net::data::jue::JueData> data) override {
        log.push_back(std::string("IJueListener.onUpgradeJue") + " " + describe(data));
    }
};
// The list, a pushed mail and the mail length use three separate classes. As the contents are left
// out, a push of one mail and another push of a different mail give identical lines; repeated
// lines are kept, so the number of pushes can still be checked.
struct RecMailListener : ::engine::core::Trackable, ::client::net::client::listeners::IMailListener {
    std::vector<std::string>& log;
    explicit RecMailListener(std::vector<std::string>& l) : log(l) {}
    void onMailList(std::shared_ptr<::client::net::data::mail::MailList> data) override {
        log.push_back(std::string("IMailListener.onMailList") + " " + describe(data));
    }
    void onPushMail(std::shared_ptr<::client::net::data::mail::MailItem> data) override {
        log.push_back(std::string("IMailListener.onPushMail") + " " + describe(data));
    }
    void onMailLen(std::shared_ptr<::client::net::data::mail::MailLen> data) override {
        log.push_back(std::string("IMailListener.onMailLen") + " " + describe(data));
    }
};
// Recruiting, buying and the mystery shop share one listener. Opening and updating the mystery
// shop both deliver a MysteryData, so those two lines differ in the callback name alone.
struct RecCashShopListener : ::engine::core::Trackable, ::client::net::client::listeners::ICashShopListener {
    std::vector<std::string>& log;
    explicit RecCashShopListener(std::vector<std::string>& l) : log(l) {}
    void onRecruitCooldown(std::shared_ptr<::client::net::data::cashshop::RecruitInfoRes> data) override {
        log.push_back(std::string("ICashShopListener.onRecruitCooldown") + " " + describe(data));
    }
    void onRoleRecruit(std::shared_ptr<::client::net::data::cashshop::RecruitRes> data) override {
        log.push_back(std::string("ICashShopListener.onRoleRecruit") + " " + describe(data));
    }
    void onBuyItem(std::shared_ptr<::client::net::data::cashshop::BuyItemRes> data) override {
        log.push_back(std::string("ICashShopListener.onBuyItem") + " " + describe(data));
    }
    void onOpenMystery(std::shared_ptr<::client::net::data::mystery::MysteryData> data) override {
        log.push_back(std::string("ICashShopListener.onOpenMystery") + " " + describe(data));
    }
    // The callback has no "on" at its start in the interface, and the literal follows it: the
    // expected string is "ICashShopListener.updateMystery MysteryData".
    void updateMystery(std::shared_ptr<::client::net::data::mystery::MysteryData> data) override {
        log.push_back(std::string("ICashShopListener.updateMystery") + " " + describe(data));
    }
};
// Both callbacks take a ChiJiRes, so the answer to a query and the answer to eating look alike
// apart from the name.
struct RecChiJiListener : ::engine::core::Trackable, ::client::net::client::listeners::IChiJiListener {
    std::vector<std::string>& log;
    explicit RecChiJiListener(std::vector<std::string>& l) : log(l) {}
    void onQueryResult(std::shared_ptr<::client::net::data::huodong::ChiJiRes> data) override {
        log.push_back(std::string("IChiJiListener.onQueryResult") + " " + describe(data));
    }
    void onEatResult(std::shared_ptr<::client::net::data::huodong::ChiJiRes> data) override {
        log.push_back(std::string("IChiJiListener.onEatResult") + " " + describe(data));
    }
};
// The interface is spelled with a small l after the I, and the recorder's name and its literals
// keep that. An expected string written "ILevelPrizeListener" would not match. The four callbacks
// use two classes in pairs: the two queries deliver a LevelPrizeQueryRes, the gain and the
// purchase a LevelPrizeGainRes.
struct ReclevelPrizeListener : ::engine::core::Trackable, ::client::net::client::listeners::IlevelPrizeListener {
    std::vector<std::string>& log;
    explicit ReclevelPrizeListener(std::vector<std::string>& l) : log(l) {}
    void onQueryResult(std::shared_ptr<::client::net::data::huodong::LevelPrizeQueryRes> data) override {
        log.push_back(std::string("IlevelPrizeListener.onQueryResult") + " " + describe(data));
    }
    void onGainResult(std::shared_ptr<::client::net::data::huodong::LevelPrizeGainRes> data) override {
        log.push_back(std::string("IlevelPrizeListener.onGainResult") + " " + describe(data));
    }
    void onQueryVipLibaoResult(std::shared_ptr<::client::net::data::huodong::LevelPrizeQueryRes> data) override {
        log.push_back(std::string("IlevelPrizeListener.onQueryVipLibaoResult") + " " + describe(data));
    }
    void onBuyVipLibaoResult(std::shared_ptr<::client::net::data::huodong::LevelPrizeGainRes> data) override {
        log.push_back(std::string("IlevelPrizeListener.onBuyVipLibaoResult") + " " + describe(data));
    }
};
// The Fudi processor has two listener slots, and this recorder fills the one named listener.
// Packet 20/1 ends here, while 20/11, 20/12 and 20/13 go to the login recorder below, although
// they carry the same module number. Both recorders have an onQueryResult and an onGainResult, so
// the interface prefix is what separates them in the log.
struct RecFudiListener : ::engine::core::Trackable, ::client::net::client::listeners::IFudiListener {
    std::vector<std::string>& log;
    explicit RecFudiListener(std::vector<std::string>& l) : log(l) {}
    void onQueryResult(std::shared_ptr<::client::net::data::huodong::FudiQueryResult> data) override {
        log.push_back(std::string("IFudiListener.onQueryResult") + " " + describe(data));
    }
    void onGainResult(std::shared_ptr<::client::net::data::huodong::FudiGainResult> data) override {
        log.push_back(std::string("IFudiListener.onGainResult") + " " + describe(data));
    }
};
// Serves the second slot of the Fudi processor. Unlike the other recorders here, it receives whole
// vectors in two of its callbacks, which is why describe has an overload for lists.
struct RecContinuousLoginListener : ::engine::core::Trackable,
                                    ::client::net::client::listeners::IContinuousLoginListener {
    std::vector<std::string>& log;
    explicit RecContinuousLoginListener(std::vector<std::string>& l) : log(l) {}
    // The vector may be empty: a reply whose one entry is a null new-player streak gives
    // "IContinuousLoginListener.onQueryResult list". The line shows how many entries arrived and
    // of what class, but not which streak is which, so the order inside the list cannot be read
    // from it.
    void onQueryResult(std::vector<::client::net::data::huodong::ContinuousLoginQueryResult> list) override {
        log.push_back(std::string("IContinuousLoginListener.onQueryResult") + " " + describe(list));
    }
    // Runs for a successful gain. When the reply says success 0, the test expects a system notice
    // and no line from here, so a lack of this line is itself part of what is checked.
    void onGainResult(std::vector<::client::net::data::huodong::ContinuousLoginPrizeResult> list) override {
        log.push_back(std::string("IContinuousLoginListener.onGainResult") + " " + describe(list));
    }
    // This callback gets one record by pointer, not a list. Its line has the form of the record
    // callbacks and would read "null" for an empty pointer, where the two above would read "list".
    void onFirstPageQueryResult(std::shared_ptr<::client::net::data::huodong::ContinuousLoginState> data) override {
        log.push_back(std::string("IContinuousLoginListener.onFirstPageQueryResult") + " " + describe(data));
    }
};
// Twelve callbacks work with three classes: FriendInfoRes for the five queries and searches,
// FriendInfo for the four that concern one player, and FriendRemoveInfo for the three removals.
// The class in a line therefore shows the kind of answer, and the callback name has to show
// whether friends, enemies or followed players are meant.
struct RecFriendListener : ::engine::core::Trackable, ::client::net::client::listeners::IFriendListener {
    std::vector<std::string>& log;
    explicit RecFriendListener(std::vector<std::string>& l) : log(l) {}
    void onQueryFriend(std::shared_ptr<::client::net::data::sns::FriendInfoRes> data) override {
        log.push_back(std::string("IFriendListener.onQueryFriend") + " " + describe(data));
    }
    void onQueryEnemy(std::shared_ptr<::client::net::data::sns::FriendInfoRes> data) override {
        log.push_back(std::string("IFriendListener.onQueryEnemy") + " " + describe(data));
    }
    void onQueryFollow(std::shared_ptr<::client::net::data::sns::FriendInfoRes> data) override {
        log.push_back(std::string("IFriendListener.onQueryFollow") + " " + describe(data));
    }
    void onSearchFriend(std::shared_ptr<::client::net::data::sns::FriendInfoRes> data) override {
        log.push_back(std::string("IFriendListener.onSearchFriend") + " " + describe(data));
    }
    // The request, follow, confirm and reject callbacks look the same in the log up to their
    // names. Confirming and rejecting in particular give a FriendInfo each, so the class does not
    // show how the request was answered.
    void onAddFriendRequest(std::shared_ptr<::client::net::data::sns::FriendInfo> data) override {
        log.push_back(std::string("IFriendListener.onAddFriendRequest") + " " + describe(data));
    }
    void onFollowPlayer(std::shared_ptr<::client::net::data::sns::FriendInfo> data) override {
        log.push_back(std::string("IFriendListener.onFollowPlayer") + " " + describe(data));
    }
    void onAddFriendConfirm(std::shared_ptr<::client::net::data::sns::FriendInfo> data) override {
        log.push_back(std::string("IFriendListener.onAddFriendConfirm") + " " + describe(data));
    }
    void onAddFriendReject(std::shared_ptr<::client::net::data::sns::FriendInfo> data) override {
        log.push_back(std::string("IFriendListener.onAddFriendReject") + " " + describe(data));
    }
    // Although its name is close to onAddFriendRequest, this one delivers the FriendInfoRes of the
    // query group and not a single FriendInfo, so the class reveals a mix-up of the two.
    void onQueryFriendRequest(std::shared_ptr<::client::net::data::sns::FriendInfoRes> data) override {
        log.push_back(std::string("IFriendListener.onQueryFriendRequest") + " " + describe(data));
    }
    void onRemoveFriend(std::shared_ptr<::client::net::data::sns::FriendRemoveInfo> data) override {
        log.push_back(std::string("IFriendListener.onRemoveFriend") + " " + describe(data));
    }
    void onRemoveEnemy(std::shared_ptr<::client::net::data::sns::FriendRemoveInfo> data) override {
        log.push_back(std::string("IFriendListener.onRemoveEnemy") + " " + describe(data));
    }
    void onRemoveFollow(std::shared_ptr<::client::net::data::sns::FriendRemoveInfo> data) override {
        log.push_back(std::string("IFriendListener.onRemoveFollow") + " " + describe(data));
    }
};
// Query and sign-in answers have classes of their own. The callback name onQueryResult occurs in
// many of the interfaces recorded here, so a line without the interface name could not be assigned
// to a module.
struct RecCanBaiListener : ::engine::core::Trackable, ::client::net::client::listeners::ICanBaiListener {
    std::vector<std::string>& log;
    explicit RecCanBaiListener(std::vector<std::string>& l) : log(l) {}
    void onQueryResult(std::shared_ptr<::client::net::data::huodong::CanBaiQueryResult> data) override {
        log.push_back(std::string("ICanBaiListener.onQueryResult") + " " + describe(data));
    }
    void onSignResult(std::shared_ptr<::client::net::data::huodong::CanBaiSignResult> data) override {
        log.push_back(std::string("ICanBaiListener.onSignResult") + " " + describe(data));
    }
};
// Has the same two callback names as the Fudi recorder, with classes of its own. If a processor
// were connected to the wrong recorder, the types would not fit and the assignment in install
// would not compile.
struct RecZhidianListener : ::engine::core::Trackable, ::client::net::client::listeners::IZhidianListener {
    std::vector<std::string>& log;
    explicit RecZhidianListener(std::vector<std::string>& l) : log(l) {}
    void onQueryResult(std::shared_ptr<::client::net::data::huodong::ZhidianQueryResult> data) override {
        log.push_back(std::string("IZhidianListener.onQueryResult") + " " + describe(data));
    }
    void onGainResult(std::shared_ptr<::client::net::data::huodong::ZhidianGainResult> data) override {
        log.push_back(std::string("IZhidianListener.onGainResult") + " " + describe(data));
    }
};
// The eight callbacks take eight different classes. Three of their names, onOpenResult, onPaiHang
// and onShowPaihangPrize, occur in the world boss listener too; there the prefix and the class
// both differ. Values for the skip mode of battle fights go to the processor's jumpRound holder
// and are not recorded here.
struct RecBattleListener : ::engine::core::Trackable, ::client::net::client::listeners::IBattleListener {
    std::vector<std::string>& log;
    explicit RecBattleListener(std::vector<std::string>& l) : log(l) {}
    void onOpenResult(std::shared_ptr<::client::net::data::battle::BattleOpenInfo> data) override {
        log.push_back(std::string("IBattleListener.onOpenResult") + " " + describe(data));
    }
    void onShowGate(std::shared_ptr<::client::net::data::battle::BattleGateInfo> data) override {
        log.push_back(std::string("IBattleListener.onShowGate") + " " + describe(data));
    }
    // The class is the general BattleResult, so the fact that the battle was lost is carried by
    // the callback name and not by the record.
    void onBattleFail(std::shared_ptr<::client::net::data::battle::BattleResult> data) override {
        log.push_back(std::string("IBattleListener.onBattleFail") + " " + describe(data));
    }
    void onShowYestodayBuff(std::shared_ptr<::client::net::data::battle::BattleYestodayBuff> data) override {
        log.push_back(std::string("IBattleListener.onShowYestodayBuff") + " " + describe(data));
    }
    void onShowNodeBuff(std::shared_ptr<::client::net::data::battle::BattleNodeBuff> data) override {
        log.push_back(std::string("IBattleListener.onShowNodeBuff") + " " + describe(data));
    }
    void onPaiHang(std::shared_ptr<::client::net::data::battle::BattlePaiHang> data) override {
        log.push_back(std::string("IBattleListener.onPaiHang") + " " + describe(data));
    }
    void onShowNodePrize(std::shared_ptr<::client::net::data::battle::BattleNodePrize> data) override {
        log.push_back(std::string("IBattleListener.onShowNodePrize") + " " + describe(data));
    }
    void onShowPaihangPrize(std::shared_ptr<::client::net::data::battle::BattlePaihangPrize> data) override {
        log.push_back(std::string("IBattleListener.onShowPaihangPrize") + " " + describe(data));
    }
};
// The query delivers a XuyuanData and the wish itself a XuyuanRes. The two short endings are
// easily confused in an expected string, and the comparison is exact.
struct RecXuyuanListener : ::engine::core::Trackable, ::client::net::client::listeners::IXuyuanListener {
    std::vector<std::string>& log;
    explicit RecXuyuanListener(std::vector<std::string>& l) : log(l) {}
    void onQueryResult(std::shared_ptr<::client::net::data::huodong::XuyuanData> data) override {
        log.push_back(std::string("IXuyuanListener.onQueryResult") + " " + describe(data));
    }
    void onXuyuanResult(std::shared_ptr<::client::net::data::huodong::XuyuanRes> data) override {
        log.push_back(std::string("IXuyuanListener.onXuyuanResult") + " " + describe(data));
    }
};
// Three callbacks, three classes. The spelling "Messege" belongs to both the callback and its
// class: in the line the first comes from the literal and the second from the compiler's type
// information, so correcting the class name alone would change the log without any change here.
struct RecZhaoCaiListener : ::engine::core::Trackable, ::client::net::client::listeners::IZhaoCaiListener {
    std::vector<std::string>& log;
    explicit RecZhaoCaiListener(std::vector<std::string>& l) : log(l) {}
    void onQueryResult(std::shared_ptr<::client::net::data::huodong::ZhaoCaiRes> data) override {
        log.push_back(std::string("IZhaoCaiListener.onQueryResult") + " " + describe(data));
    }
    void onZhaoCaiResult(std::shared_ptr<::client::net::data::huodong::ZhaoCaiResult> data) override {
        log.push_back(std::string("IZhaoCaiListener.onZhaoCaiResult") + " " + describe(data));
    }
    void onZhaoCaiMessege(std::shared_ptr<::client::net::data::huodong::ZhaoCaiMessege> data) override {
        log.push_back(std::string("IZhaoCaiListener.onZhaoCaiMessege") + " " + describe(data));
    }
};
// The eight callbacks take eight different classes. WorldBossActivePaiHang and WorldBossPaiHang
// are close in name, as are their callbacks, but because the class is taken from the object, a
// record decoded as the wrong one of the two is noticed.
struct RecWorldBossListener : ::engine::core::Trackable, ::client::net::client::listeners::IWorldBossListener {
    std::vector<std::string>& log;
    explicit RecWorldBossListener(std::vector<std::string>& l) : log(l) {}
    void onOpenResult(std::shared_ptr<::client::net::data::worldboss::WorldBossOpenInfo> data) override {
        log.push_back(std::string("IWorldBossListener.onOpenResult") + " " + describe(data));
    }
    void onEnterFight(std::shared_ptr<::client::net::data::worldboss::WorldBossPlayerInfo> data) override {
        log.push_back(std::string("IWorldBossListener.onEnterFight") + " " + describe(data));
    }
    void onPlayerFight(std::shared_ptr<::client::net::data::worldboss::WorldBossAttackInfo> data) override {
        log.push_back(std::string("IWorldBossListener.onPlayerFight") + " " + describe(data));
    }
    void onActivePaiHang(std::shared_ptr<::client::net::data::worldboss::WorldBossActivePaiHang> data) override {
        log.push_back(std::string("IWorldBossListener.onActivePaiHang") + " " + describe(data));
    }
    void onPaiHang(std::shared_ptr<::client::net::data::worldboss::WorldBossPaiHang> data) override {
        log.push_back(std::string("IWorldBossListener.onPaiHang") + " " + describe(data));
    }
    void onShowFightPrize(std::shared_ptr<::client::net::data::worldboss::WorldBossFightPrize> data) override {
        log.push_back(std::string("IWorldBossListener.onShowFightPrize") + " " + describe(data));
    }
    void onShowPaihangPrize(std::shared_ptr<::client::net::data::worldboss::WorldBossPaihangPrize> data) override {
        log.push_back(std::string("IWorldBossListener.onShowPaihangPrize") + " " + describe(data));
    }
    void onShowSummary(std::shared_ptr<::client::net::data::worldboss::WorldBossSummary> data) override {
        log.push_back(std::string("IWorldBossListener.onShowSummary") + " " + describe(data));
    }
};
// Ten callbacks use eight classes. ConsumeHuodongGainRes is shared by three of them: the amount
// prize, the rank prize and the Inv prize. The doubled "GainGain" in two callback names is part of
// the interface and has to be repeated in the expected strings.
struct RecCzHuodongListener : ::engine::core::Trackable, ::client::net::client::listeners::ICzHuodongListener {
    std::vector<std::string>& log;
    explicit RecCzHuodongListener(std::vector<std::string>& l) : log(l) {}
    void onQueryResult(std::shared_ptr<::client::net::data::huodong::cz::CzHuodongQueryRes> data) override {
        log.push_back(std::string("ICzHuodongListener.onQueryResult") + " " + describe(data));
    }
    void onGainResult(std::shared_ptr<::client::net::data::huodong::cz::CzHuodongGainRes> data) override {
        log.push_back(std::string("ICzHuodongListener.onGainResult") + " " + describe(data));
    }
    void onQueryConsumeHuodongRes(
        std::shared_ptr<::client::net::data::huodong::cz::ConsumeHuodongQueryRes> data) override {
        log.push_back(std::string("ICzHuodongListener.onQueryConsumeHuodongRes") + " " + describe(data));
    }
    void onGainGainConsumeAmountPrizeRes(
        std::shared_ptr<::client::net::data::huodong::cz::ConsumeHuodongGainRes> data) override {
        log.push_back(std::string("ICzHuodongListener.onGainGainConsumeAmountPrizeRes") + " " + describe(data));
    }
    void onQueryConsumeRankListRes(std::shared_ptr<::client::net::data::huodong::cz::ConsumeRankList> data) override {
        log.push_back(std::string("ICzHuodongListener.onQueryConsumeRankListRes") + " " + describe(data));
    }
    void onGainConsumeRankPrizeRes(
        std::shared_ptr<::client::net::data::huodong::cz::ConsumeHuodongGainRes> data) override {
        log.push_back(std::string("ICzHuodongListener.onGainConsumeRankPrizeRes") + " " + describe(data));
    }
    // The routing test reaches this callback with packet 28/22 and an empty object as data. An
    // empty object still yields a record, so the line ends in MonthCardHuodongQueryRes and not in
    // "null".
    void onQueryMonthCardHuodongRes(
        std::shared_ptr<::client::net::data::huodong::cz::MonthCardHuodongQueryRes> data) override {
        log.push_back(std::string("ICzHuodongListener.onQueryMonthCardHuodongRes") + " " + describe(data));
    }
    void onGainGainMonthCardPrizeRes(
        std::shared_ptr<::client::net::data::huodong::cz::MonthCardHuodongGainRes> data) override {
        log.push_back(std::string("ICzHuodongListener.onGainGainMonthCardPrizeRes") + " " + describe(data));
    }
    void onQueryInvPrize(std::shared_ptr<::client::net::data::huodong::cz::InvPrizeQueryRes> data) override {
        log.push_back(std::string("ICzHuodongListener.onQueryInvPrize") + " " + describe(data));
    }
    // The query for this prize has a class of its own, InvPrizeQueryRes, but its gain answer
    // reuses the consume class. A line ending in ConsumeHuodongGainRes is therefore right here.
    void onGainInvPrize(std::shared_ptr<::client::net::data::huodong::cz::ConsumeHuodongGainRes> data) override {
        log.push_back(std::string("ICzHuodongListener.onGainInvPrize") + " " + describe(data));
    }
};
// The query class is spelled CaiQuanQueryReuslt, and the line repeats that because it is read from
// the type. An expected string must use the same spelling until the class itself is renamed.
struct RecCaiQuanListener : ::engine::core::Trackable, ::client::net::client::listeners::ICaiQuanListener {
    std::vector<std::string>& log;
    explicit RecCaiQuanListener(std::vector<std::string>& l) : log(l) {}
    void onQueryResult(std::shared_ptr<::client::net::data::huodong::CaiQuanQueryReuslt> data) override {
        log.push_back(std::string("ICaiQuanListener.onQueryResult") + " " + describe(data));
    }
    void onDoResult(std::shared_ptr<::client::net::data::huodong::CaiQuanDoResult> data) override {
        log.push_back(std::string("ICaiQuanListener.onDoResult") + " " + describe(data));
    }
};
// One of the four record classes is simply called Die, so a correct line can end in that short
// word: "IDieListener.onQueryResult Die". Comparing by substring would also find it inside DieRes,
// DieGain and DieOpenRes; the tests compare whole lines.
struct RecDieListener : ::engine::core::Trackable, ::client::net::client::listeners::IDieListener {
    std::vector<std::string>& log;
    explicit RecDieListener(std::vector<std::string>& l) : log(l) {}
    void onOpenResult(std::shared_ptr<::client::net::data::huodong::DieOpenRes> data) override {
        log.push_back(std::string("IDieListener.onOpenResult") + " " + describe(data));
    }
    void onQueryResult(std::shared_ptr<::client::net::data::huodong::Die> data) override {
        log.push_back(std::string("IDieListener.onQueryResult") + " " + describe(data));
    }
    void onDieResult(std::shared_ptr<::client::net::data::huodong::DieRes> data) override {
        log.push_back(std::string("IDieListener.onDieResult") + " " + describe(data));
    }
    void onGainResult(std::shared_ptr<::client::net::data::huodong::DieGain> data) override {
        log.push_back(std::string("IDieListener.onGainResult") + " " + describe(data));
    }
};
// Updates are recorded one record at a time. Several updates in a batch give the same line several
// times, so the count can be checked but not which entry changed.
struct RecChengJiuListener : ::engine::core::Trackable, ::client::net::client::listeners::IChengJiuListener {
    std::vector<std::string>& log;
    explicit RecChengJiuListener(std::vector<std::string>& l) : log(l) {}
    void onUpdateOne(std::shared_ptr<::client::net::data::chengjiu::ChengJiuInfo> data) override {
        log.push_back(std::string("IChengJiuListener.onUpdateOne") + " " + describe(data));
    }
};
// SpiritData is delivered by both onLevelUp and onUpdateSpiritInfo. SpiritLearnRes and
// SpiritMultiLearnRes keep the single and the multiple learning apart in both halves of the line.
struct RecSpiritListener : ::engine::core::Trackable, ::client::net::client::listeners::ISpiritListener {
    std::vector<std::string>& log;
    explicit RecSpiritListener(std::vector<std::string>& l) : log(l) {}
    void onOpen(std::shared_ptr<::client::net::data::spirit::SpiritPanelData> data) override {
        log.push_back(std::string("ISpiritListener.onOpen") + " " + describe(data));
    }
    // Packet 32/2 shows what counts as no record. Its data may be false or 0, and both are
    // expected as "onLevelUp null", while an empty object gives "onLevelUp SpiritData". The
    // decision is made before this call; the recorder sees an empty pointer in the first two
    // cases.
    void onLevelUp(std::shared_ptr<::client::net::data::spirit::SpiritData> data) override {
        log.push_back(std::string("ISpiritListener.onLevelUp") + " " + describe(data));
    }
    void onQuerySoulRes(std::shared_ptr<::client::net::data::spirit::SpiritSoulRes> data) override {
        log.push_back(std::string("ISpiritListener.onQuerySoulRes") + " " + describe(data));
    }
    void onExchangeSpiritRes(std::shared_ptr<::client::net::data::spirit::SpiritExchangeRes> data) override {
        log.push_back(std::string("ISpiritListener.onExchangeSpiritRes") + " " + describe(data));
    }
    void onSpiritLearnRes(std::shared_ptr<::client::net::data::spirit::SpiritLearnRes> data) override {
        log.push_back(std::string("ISpiritListener.onSpiritLearnRes") + " " + describe(data));
    }
    void onUpdateSpiritInfo(std::shared_ptr<::client::net::data::spirit::SpiritData> data) override {
        log.push_back(std::string("ISpiritListener.onUpdateSpiritInfo") + " " + describe(data));
    }
    void onSpiritMultiLearnRes(std::shared_ptr<::client::net::data::spirit::SpiritMultiLearnRes> data) override {
        log.push_back(std::string("ISpiritListener.onSpiritMultiLearnRes") + " " + describe(data));
    }
};
// All four callbacks deliver a TeaQueryResult: querying, choosing a tea bag, drinking and
// exchanging. The class adds nothing to tell them apart, so the tests depend entirely on the
// callback name here.
struct RecTeaListener : ::engine::core::Trackable, ::client::net::client::listeners::ITeaListener {
    std::vector<std::string>& log;
    explicit RecTeaListener(std::vector<std::string>& l) : log(l) {}
    void onQueryTea(std::shared_ptr<::client::net::data::huodong::TeaQueryResult> data) override {
        log.push_back(std::string("ITeaListener.onQueryTea") + " " + describe(data));
    }
    void onRequestChooseTeaBag(std::shared_ptr<::client::net::data::huodong::TeaQueryResult> data) override {
        log.push_back(std::string("ITeaListener.onRequestChooseTeaBag") + " " + describe(data));
    }
    void onRequestDrink(std::shared_ptr<::client::net::data::huodong::TeaQueryResult> data) override {
        log.push_back(std::string("ITeaListener.onRequestDrink") + " " + describe(data));
    }
    void onRequestExchange(std::shared_ptr<::client::net::data::huodong::TeaQueryResult> data) override {
        log.push_back(std::string("ITeaListener.onRequestExchange") + " " + describe(data));
    }
};
// The largest recorder, with 25 callbacks. Some classes serve more than one of them: BanghuiList
// the list and the search, BanghuiMemberList the members and the applicants, BangEvents the events
// and the prize distribution, and BangRes three simple answers. For these, a wrong route changes
// the name in the line but not the class.
struct RecBanghuiListener : ::engine::core::Trackable, ::client::net::client::listeners::IBanghuiListener {
    std::vector<std::string>& log;
    explicit RecBanghuiListener(std::vector<std::string>& l) : log(l) {}
    void onOpenBanghui(std::shared_ptr<::client::net::data::banghui::BanghuiOpenInfo> data) override {
        log.push_back(std::string("IBanghuiListener.onOpenBanghui") + " " + describe(data));
    }
    void onBanghuiList(std::shared_ptr<::client::net::data::banghui::BanghuiList> data) override {
        log.push_back(std::string("IBanghuiListener.onBanghuiList") + " " + describe(data));
    }
    void onBanghuiSearchRes(std::shared_ptr<::client::net::data::banghui::BanghuiList> data) override {
        log.push_back(std::string("IBanghuiListener.onBanghuiSearchRes") + " " + describe(data));
    }
    void onMemberList(std::shared_ptr<::client::net::data::banghui::BanghuiMemberList> data) override {
        log.push_back(std::string("IBanghuiListener.onMemberList") + " " + describe(data));
    }
    void onBanghuiDetail(std::shared_ptr<::client::net::data::banghui::BanghuiDetail> data) override {
        log.push_back(std::string("IBanghuiListener.onBanghuiDetail") + " " + describe(data));
    }
    void onApplyList(std::shared_ptr<::client::net::data::banghui::BanghuiMemberList> data) override {
        log.push_back(std::string("IBanghuiListener.onApplyList") + " " + describe(data));
    }
    void onContribStatus(std::shared_ptr<::client::net::data::banghui::BangContribStatus> data) override {
        log.push_back(std::string("IBanghuiListener.onContribStatus") + " " + describe(data));
    }
    void onContribRes(std::shared_ptr<::client::net::data::banghui::BangContribRes> data) override {
        log.push_back(std::string("IBanghuiListener.onContribRes") + " " + describe(data));
    }
    void onCaiquanStatus(std::shared_ptr<::client::net::data::banghui::BangCaiquanStatus> data) override {
        log.push_back(std::string("IBanghuiListener.onCaiquanStatus") + " " + describe(data));
    }
    void onCaiquanResult(std::shared_ptr<::client::net::data::banghui::BangCaiquanResult> data) override {
        log.push_back(std::string("IBanghuiListener.onCaiquanResult") + " " + describe(data));
    }
    // The answer to starting a round is a plain BangRes, whereas the status and the result of the
    // game have classes of their own. The same plain class comes with onBanghuiIdRes and
    // onChangeNoticeRes.
    void onStartCaiquanRes(std::shared_ptr<::client::net::data::banghui::BangRes> data) override {
        log.push_back(std::string("IBanghuiListener.onStartCaiquanRes") + " " + describe(data));
    }
    void onBanghuiIdRes(std::shared_ptr<::client::net::data::banghui::BangRes> data) override {
        log.push_back(std::string("IBanghuiListener.onBanghuiIdRes") + " " + describe(data));
    }
    void onBanghuiEvents(std::shared_ptr<::client::net::data::banghui::BangEvents> data) override {
        log.push_back(std::string("IBanghuiListener.onBanghuiEvents") + " " + describe(data));
    }
    void onChangeNoticeRes(std::shared_ptr<::client::net::data::banghui::BangRes> data) override {
        log.push_back(std::string("IBanghuiListener.onChangeNoticeRes") + " " + describe(data));
    }
    void onBanghuiApplyRes(std::shared_ptr<::client::net::data::banghui::BangApplyRes> data) override {
        log.push_back(std::string("IBanghuiListener.onBanghuiApplyRes") + " " + describe(data));
    }
    void onChangeRankRes(std::shared_ptr<::client::net::data::banghui::ChangeRankRes> data) override {
        log.push_back(std::string("IBanghuiListener.onChangeRankRes") + " " + describe(data));
    }
    void onBanghuiWarPrize(std::shared_ptr<::client::net::data::banghui::BangWarPrize> data) override {
        log.push_back(std::string("IBanghuiListener.onBanghuiWarPrize") + " " + describe(data));
    }
    // The replay record comes from the user-interface namespaces and not from the data ones like
    // its neighbours. The line ends in "FFFightReport", which sets it apart from the FightReport
    // of the fight and arena modules.
    void onBanghuiWarReplay(std::shared_ptr<::client::ui::displays::family::familyFight::FFFightReport> data) override {
        log.push_back(std::string("IBanghuiListener.onBanghuiWarReplay") + " " + describe(data));
    }
    void onBanghuiWarPrizeStatus(std::shared_ptr<::client::net::data::banghui::BangWarPrizeStatus> data) override {
        log.push_back(std::string("IBanghuiListener.onBanghuiWarPrizeStatus") + " " + describe(data));
    }
    void onBanghuiWarJoinStatus(std::shared_ptr<::client::net::data::banghui::BangWarJoinStatus> data) override {
        log.push_back(std::string("IBanghuiListener.onBanghuiWarJoinStatus") + " " + describe(data));
    }
    void onBanghuiWarLingStatus(std::shared_ptr<::client::net::data::banghui::BangWarLingStatus> data) override {
        log.push_back(std::string("IBanghuiListener.onBanghuiWarLingStatus") + " " + describe(data));
    }
    void onBanghuiWarRankList(std::shared_ptr<::client::net::data::banghui::BangWarRankList> data) override {
        log.push_back(std::string("IBanghuiListener.onBanghuiWarRankList") + " " + describe(data));
    }
    void onBanghuiWarJoinerList(std::shared_ptr<::client::net::data::banghui::BangWarMemberList> data) override {
        log.push_back(std::string("IBanghuiListener.onBanghuiWarJoinerList") + " " + describe(data));
    }
    void onBanghuiPrizeList(std::shared_ptr<::client::net::data::banghui::BangPrizes> data) override {
        log.push_back(std::string("IBanghuiListener.onBanghuiPrizeList") + " " + describe(data));
    }
    // A distribution list is delivered as BangEvents, the class of the event log, while the prize
    // list above has its own class, BangPrizes. The ending "BangEvents" is thus correct for two
    // different callbacks.
    void onBanghuiPrizeDistributeList(std::shared_ptr<::client::net::data::banghui::BangEvents> data) override {
        log.push_back(std::string("IBanghuiListener.onBanghuiPrizeDistributeList") + " " + describe(data));
    }
};
// The query and the update share the class LTHuodongRes. The two gain callbacks are called handle
// instead of on in the interface, and the literals keep that.
struct RecLTHuodongListener : ::engine::core::Trackable, ::client::net::client::listeners::ILTHuodongListener {
    std::vector<std::string>& log;
    explicit RecLTHuodongListener(std::vector<std::string>& l) : log(l) {}
    void onLTQuery(std::shared_ptr<::client::net::data::huodong::lt::LTHuodongRes> data) override {
        log.push_back(std::string("ILTHuodongListener.onLTQuery") + " " + describe(data));
    }
    void onLTUpdate(std::shared_ptr<::client::net::data::huodong::lt::LTHuodongRes> data) override {
        log.push_back(std::string("ILTHuodongListener.onLTUpdate") + " " + describe(data));
    }
    void handleLTGain(std::shared_ptr<::client::net::data::huodong::lt::LTHuodongGainRes> data) override {
        log.push_back(std::string("ILTHuodongListener.handleLTGain") + " " + describe(data));
    }
    // The one callback here with two arguments. Both are written in parameter order with a space
    // between them: {"num": 2, "open": 1} in packet 37/4 gives "ILTHuodongListener.handleLTGainNum
    // 2 1". Unequal values in the test make a swap of the two visible, as it would read "1 2".
    void handleLTGainNum(int num, int open) override {
        log.push_back(std::string("ILTHuodongListener.handleLTGainNum") + " " + describe(num) + " " + describe(open));
    }
};

}  // namespace

// Holds the recorders by value, so one allocation covers them and their addresses stay fixed as
// long as this object lives; install hands those addresses out. A further recorder needs three
// entries: a member, its place in the initialiser list, and a line in install. Forgetting the
// second does not compile, because the recorders have no default constructor. Forgetting the third
// does compile, and the callbacks then leave no lines.
struct RecordingListeners::Impl {
    RecPlayerListener lPlayerListener;
    RecQuestListener lQuestListener;
    RecEquipListener lEquipListener;
    RecSkillListener lSkillListener;
    RecItemListener lItemListener;
    RecRoleListener lRoleListener;
    RecTeamListener lTeamListener;
    RecMessageListener lMessageListener;
    RecFightListener lFightListener;
    RecCollectListener lCollectListener;
    RecArenaListener lArenaListener;
    RecJueListener lJueListener;
    RecMailListener lMailListener;
    RecCashShopListener lCashShopListener;
    RecChiJiListener lChiJiListener;
    ReclevelPrizeListener llevelPrizeListener;
    RecFudiListener lFudiListener;
    // The suffix names the slot this recorder is meant for. The Fudi processor takes it as
    // loginListener, next to the ordinary listener.
    RecContinuousLoginListener lContinuousLoginListener_loginListener;
    RecFriendListener lFriendListener;
    RecCanBaiListener lCanBaiListener;
    RecZhidianListener lZhidianListener;
    RecBattleListener lBattleListener;
    RecXuyuanListener lXuyuanListener;
    RecZhaoCaiListener lZhaoCaiListener;
    RecWorldBossListener lWorldBossListener;
    RecCzHuodongListener lCzHuodongListener;
    RecCaiQuanListener lCaiQuanListener;
    RecDieListener lDieListener;
    RecChengJiuListener lChengJiuListener;
    RecSpiritListener lSpiritListener;
    RecTeaListener lTeaListener;
    RecBanghuiListener lBanghuiListener;
    RecLTHuodongListener lLTHuodongListener;
    // Gives the same vector to each recorder, which is what makes one ordered log out of many
    // listeners. Members are initialised in the order of their declaration; the list follows that
    // order, and as they merely bind the reference, none depends on another.
    explicit Impl(std::vector<std::string>& log)
        : lPlayerListener(log),
          lQuestListener(log),
          lEquipListener(log),
          lSkillListener(log),
          lItemListener(log),
          lRoleListener(log),
          lTeamListener(log),
          lMessageListener(log),
          lFightListener(log),
          lCollectListener(log),
          lArenaListener(log),
          lJueListener(log),
          lMailListener(log),
          lCashShopListener(log),
          lChiJiListener(log),
          llevelPrizeListener(log),
          lFudiListener(log),
          lContinuousLoginListener_loginListener(log),
          lFriendListener(log),
          lCanBaiListener(log),
          lZhidianListener(log),
          lBattleListener(log),
          lXuyuanListener(log),
          lZhaoCaiListener(log),
          lWorldBossListener(log),
          lCzHuodongListener(log),
          lCaiQuanListener(log),
          lDieListener(log),
          lChengJiuListener(log),
          lSpiritListener(log),
          lTeaListener(log),
          lBanghuiListener(log),
          lLTHuodongListener(log) {}
};

// The vector is bound by reference and not copied, so it has to be constructed before this object
// and destroyed after it. The test fixture declares its log ahead of the recorders for that
// reason.
RecordingListeners::RecordingListeners(std::vector<std::string>& log) : impl_(new Impl(log)) {}

// Deleting Impl here, below its definition, lets its destructor and those of the recorders run
// properly; where the type is merely declared that would not be possible. The processors were
// given addresses inside this object, so a client should be gone or stop receiving replies before
// this point. The test fixture drops its client first.
RecordingListeners::~RecordingListeners() { delete impl_; }

// Points one listener slot after another at its recorder and keeps ownership here; the client just
// receives addresses. It must run before the first reply that a test wants to see. A listener set
// earlier in one of these slots is replaced, and a test may in turn replace one afterwards. The
// fbProcessor and modActivity slots are not touched, so a test for those modules brings its own
// listeners.
void RecordingListeners::install(::client::net::client::KLClient& k) {
    k.modPlayer().listener = &impl_->lPlayerListener;
    k.modQuest().listener = &impl_->lQuestListener;
    k.modEquip().listener = &impl_->lEquipListener;
    k.modSkill().listener = &impl_->lSkillListener;
    k.modItem().listener = &impl_->lItemListener;
    k.modRole().listener = &impl_->lRoleListener;
    k.modTeam().listener = &impl_->lTeamListener;
    k.modMessage().listener = &impl_->lMessageListener;
    k.modFight().listener = &impl_->lFightListener;
    k.modCollect().listener = &impl_->lCollectListener;
    k.modArena().listener = &impl_->lArenaListener;
    k.modJue().listener = &impl_->lJueListener;
    k.modMail().listener = &impl_->lMailListener;
    k.modCashShop().listener = &impl_->lCashShopListener;
    k.modChiji().listener = &impl_->lChiJiListener;
    k.modLevelPrize().listener = &impl_->llevelPrizeListener;
    // The Fudi processor is the one that takes two recorders. Setting just one of them would lose
    // the lines for either the ordinary Fudi replies or the login streaks, since both arrive under
    // the same module.
    k.modFudi().listener = &impl_->lFudiListener;
    k.modFudi().loginListener = &impl_->lContinuousLoginListener_loginListener;
    k.modFriend().listener = &impl_->lFriendListener;
    k.modCanBai().listener = &impl_->lCanBaiListener;
    k.modZhidian().listener = &impl_->lZhidianListener;
    k.modBattle().listener = &impl_->lBattleListener;
    k.modXuyuan().listener = &impl_->lXuyuanListener;
    k.modZhaocai().listener = &impl_->lZhaoCaiListener;
    k.modWorldBoss().listener = &impl_->lWorldBossListener;
    k.modCZHuoDong().listener = &impl_->lCzHuodongListener;
    k.modCaiquan().listener = &impl_->lCaiQuanListener;
    // This accessor begins with a capital M, unlike the others used here.
    k.ModDie().listener = &impl_->lDieListener;
    k.modChengJiu().listener = &impl_->lChengJiuListener;
    k.modSpirit().listener = &impl_->lSpiritListener;
    k.modTea().listener = &impl_->lTeaListener;
    k.modBanghui().listener = &impl_->lBanghuiListener;
    k.modLTHuodong().listener = &impl_->lLTHuodongListener;
}

}  // namespace testsupport
