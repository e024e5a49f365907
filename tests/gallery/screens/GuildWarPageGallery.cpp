// The guild war page in each of its phases (sign-up, tokens, the leader's formation, the wait
// for the fight with its countdown, watching, claiming, the day over), the prize window and the
// standings of today with many guilds and of yesterday; the leader's formation page full and
// with a team picked; the spoils page with its chests, its hand-out log, the member picker and
// the count window.
#include <memory>
#include <string>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/banghui/BangEvents.h"
#include "client/net/data/banghui/BangPrizes.h"
#include "client/net/data/banghui/BangWarJoinStatus.h"
#include "client/net/data/banghui/BangWarLingStatus.h"
#include "client/net/data/banghui/BangWarPrize.h"
#include "client/net/data/banghui/BangWarPrizeStatus.h"
#include "client/net/data/banghui/BangWarMemberList.h"
#include "client/net/data/banghui/BangWarRankList.h"
#include "client/net/data/banghui/BanghuiMemberList.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/displays/family/chuangguan/FamilyBuZhenPage.h"
#include "client/ui/displays/family/chuangguan/FamilyFenPeiPop.h"
#include "client/ui/displays/family/chuangguan/FamilyGuanZhanAndLingJiangPopWindow.h"
#include "client/ui/displays/family/chuangguan/FamilySelectMemberPopWindow.h"
#include "client/ui/displays/family/chuangguan/FamilyZhanLiPinJILuPopWindow.h"
#include "client/ui/displays/family/chuangguan/FamilyZhanKuangPopWindow.h"
#include "engine/codec/Json.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

using Json = engine::codec::Json;
using client::game::dataCenter::ClientDataType;
namespace war = client::ui::displays::family::chuangguan;
namespace banghui = client::net::data::banghui;

// Feeds each scene with made-up server records and then shows the page or window that draws them.
// A scene sets the player's rank, opens its page and sends records through this singleton under
// the key the page takes, while the pop-up windows get theirs in the constructor. GameHandle is
// shared, so a rank or chest count written here belongs to the whole process and not to the scene.
client::croe::GameHandle& hub() { return client::croe::GameHandle::getInstance(); }

// Fills a default-built record through its own fromObject, so a scene's JSON passes through the
// same parsing as the record's other users. A key left out of the JSON is left to fromObject.
template <class Record>
std::shared_ptr<Record> record(const Json& value) {
    auto out = std::make_shared<Record>();
    out->fromObject(value);
    return out;
}

// The three times fall in different units: 30 seconds, 15 minutes, and 4000 seconds, which is 1
// hour 6 minutes 40 seconds. The name with tags shows whether a row draws them as plain text.
Json events() {
    return Json::array({{{"memberName", "黑胡子"}, {"type", 3}, {"seconds", 30}},
                        {{"memberName", "红发船长"}, {"type", 4}, {"value", 6}, {"seconds", 900}},
                        {{"memberName", "<b>白鲸号</b>"}, {"type", 3}, {"seconds", 4000}}});
}

// The status number picks the phase: 0 sign-up, 1 tokens, 2 formation, 3 waiting, 4 fight begun.
// The log and the attrs are the same in each phase, so scenes differ by the status and what they
// send after it.
void joinStatus(int status, const Json& more = Json::object()) {
    Json value = {{"status", status}, {"events", events()}, {"attrs", {3, 1, 0, 2}}};
    // Merged last, so an extra key adds to the defaults or replaces the one of the same name. The
    // waiting scene adds its time this way.
    value.update(more);
    hub().sendDataToUI(ClientDataType::FAMILY_CHUANGGUAN_OPEN, record<banghui::BangWarJoinStatus>(value));
}

// Sent after joinStatus(4), it moves the page on from watching: gained 0 leaves the prize to be
// claimed, 1 ends the day.
void prizeStatus(int gained) {
    hub().sendDataToUI(ClientDataType::FAMILY_GUANZHAN_LINGJIANG_VIEW,
                       record<banghui::BangWarPrizeStatus>({{"round", 3}, {"prizeGained", gained}, {"time", 25}}));
}

// Sets the rank without opening a page. The scenes use 1 for the leader and 4 for a regular
// member.
void warPage(int post = 4) { hub().data().manager<client::ui::data::FamilyDataManager>().myRank = post; }

// The rank goes in first so that it is in place when the page is built. This expands to two
// statements and leaves the last semicolon to the caller, so it can't be the body of an if without
// braces.
#define SHOW_WAR(post) \
    warPage(post);     \
    showPage("0513")

GALLERY_SCREEN(FamilyChuangGuanPage, signUp) {
    SHOW_WAR(4);
    joinStatus(0);
    settleFrames();
}

GALLERY_SCREEN(FamilyChuangGuanPage, spendingTokens) {
    SHOW_WAR(4);
    joinStatus(1);
    // The token counts travel in a record of their own, after the status that opens this phase.
    // The zero for def shows a kind with no tokens beside three that have some.
    hub().sendDataToUI(ClientDataType::FAMILY_ADDBUFF_VIEW,
                       record<banghui::BangWarLingStatus>({{"hp", 3}, {"atk", 2}, {"def", 0}, {"mp", 1}}));
    settleFrames();
}

GALLERY_SCREEN(FamilyChuangGuanPage, leaderArranges) {
    SHOW_WAR(1);
    joinStatus(2);
    settleFrames();
}

GALLERY_SCREEN(FamilyChuangGuanPage, waitingForTheFight) {
    SHOW_WAR(4);
    // 1830 seconds make a countdown that starts at 30 minutes 30 seconds.
    joinStatus(3, {{"time", 1830}});
    settleFrames();
}

GALLERY_SCREEN(FamilyChuangGuanPage, fightBegun) {
    SHOW_WAR(4);
    joinStatus(4);
    settleFrames();
}

GALLERY_SCREEN(FamilyChuangGuanPage, claimThePrize) {
    SHOW_WAR(4);
    joinStatus(4);
    prizeStatus(0);
    settleFrames();
}

GALLERY_SCREEN(FamilyChuangGuanPage, dayOver) {
    SHOW_WAR(4);
    joinStatus(4);
    prizeStatus(1);
    settleFrames();
}

GALLERY_SCREEN(FamilyGuanZhanAndLingJiangPopWindow, prize) {
    SHOW_WAR(4);
    joinStatus(4);
    // The window takes the prize itself, so nothing is sent through the hub for it.
    banghui::BangWarPrize prize;
    prize.fromObject(Json{{"total", 8}, {"gain", 1}, {"yinbi", 3500}, {"itemCount", 3}});
    openWindow(std::make_unique<war::FamilyGuanZhanAndLingJiangPopWindow>(prize));
}

// Figures fall with the index, which bounds the counts: a guild's ling is 60 - 4i, negative from
// the 17th guild on, and a joiner's is 20 - 3i, negative from the 8th. Twelve guilds run from 60
// down to 16, and five joiners from 20 to 8.
Json standings(int guilds, int joiners) {
    const char* names[] = {"黑胡子联盟", "珊瑚海盟", "铁锚帮", "新盟", "七海风暴远航联盟", "<b>黑</b>帆"};
    Json top = Json::array();
    for (int i = 0; i < guilds; ++i)
        top.push_back({{"bangName", names[i % 6]},
                       {"level", 5 - i % 5},
                       {"rank", i + 1},
                       {"round", 5 - i / 3},
                       {"ling", 60 - i * 4}});
    const char* members[] = {"盟主船长", "红发船长", "白鲸号的大副长官", "海蛇", "老水手"};
    Json list = Json::array();
    for (int i = 0; i < joiners; ++i)
        list.push_back({{"name", members[i % 5]}, {"level", 30 - i * 3}, {"ling", 20 - i * 3}});
    // Rank 4 and round 4 agree with the fourth row, where i is 3 and the round is 5 - 3 / 3 = 4.
    // Keep them in step if the row formulas change.
    return {{"myrank", 4},
            {"myround", 4},
            {"top", top},
            {"mybang", {{"historyRound", 5}, {"hp", 12}, {"atk", 9}, {"def", 4}, {"mp", 2}, {"joiners", list}}}};
}

// Twelve rows go through the six names twice. The window's first argument is 0 for today and 1 for
// yesterday.
GALLERY_SCREEN(FamilyZhanKuangPopWindow, todayManyGuilds) {
    SHOW_WAR(4);
    banghui::BangWarRankList ranks;
    ranks.fromObject(standings(12, 5));
    openWindow(std::make_unique<war::FamilyZhanKuangPopWindow>(0, ranks));
}

GALLERY_SCREEN(FamilyZhanKuangPopWindow, yesterday) {
    SHOW_WAR(4);
    banghui::BangWarRankList ranks;
    // With three guilds listed, the player's own rank of 4 lies below the last row.
    ranks.fromObject(standings(3, 2));
    openWindow(std::make_unique<war::FamilyZhanKuangPopWindow>(1, ranks));
}

Json teams() {
    const char* names[] = {"盟主船长", "红发船长", "白鲸号的大副长官", "海蛇", "老水手", "<b>黑</b>帆", "珊瑚", "铁锚"};
    Json members = Json::array();
    // The index goes into names without wrapping, so the bound must not exceed its eight entries.
    // The last member gets level 27, ling 6 and arena rank 271.
    for (int i = 0; i < 8; ++i)
        members.push_back({{"server_id", 1},
                           {"player_id", 100 + i},
                           {"face", 1 + i},
                           {"name", names[i]},
                           {"arena_rank", 12 + i * 37},
                           {"level", 48 - i * 3},
                           {"ling", 20 - i * 2}});
    return {{"members", members}};
}

void formation() {
    hub().sendDataToUI(ClientDataType::FAMILY_BUZHEN_OPEN, record<banghui::BangWarMemberList>(teams()));
}

// Goes through the war page as the leader before opening the formation page, and sends the teams
// last, when the page is up to receive them.
#define SHOW_FORMATION() \
    SHOW_WAR(1);         \
    showPage("0514");    \
    formation()

GALLERY_SCREEN(FamilyBuZhenPage, fullFormation) {
    SHOW_FORMATION();
    settleFrames();
}

GALLERY_SCREEN(FamilyBuZhenPage, teamPicked) {
    SHOW_FORMATION();
    settleFrames();
    // Picked after the first settling, once the delivered teams have had frames to be laid out;
    // the second settling draws the change. If the page isn't up, the pick is skipped.
    if (auto* shown = page<war::FamilyBuZhenPage>()) shown->selectFun(1);
    settleFrames();
}

void chests(int count) {
    hub().sendDataToUI(ClientDataType::FAMILY_ZHANLI_PIN_OPEN, record<banghui::BangPrizes>({{"warPrizeCount", count}}));
}

// The chest count is sent once the spoils page is shown. The leader and member scenes both pass
// 12, so the post alone accounts for their differences.
#define SHOW_SPOILS(post, count) \
    SHOW_WAR(post);              \
    showPage("0516");            \
    chests(count)

GALLERY_SCREEN(FamilyZhanLiPinPage, leaderWithChests) {
    SHOW_SPOILS(1, 12);
    settleFrames();
}

GALLERY_SCREEN(FamilyZhanLiPinPage, memberWithChests) {
    SHOW_SPOILS(4, 12);
    settleFrames();
}

GALLERY_SCREEN(FamilyZhanLiPinPage, noChests) {
    SHOW_SPOILS(1, 0);
    settleFrames();
}

GALLERY_SCREEN(FamilyZhanLiPinJILuPopWindow, handOuts) {
    SHOW_SPOILS(4, 12);
    // Hides the events() function above within this scene, so the window gets this longer log.
    Json events = Json::array();
    const char* names[] = {"Ann", "红发船长", "<b>白鲸号</b>", "老水手"};
    // Steps of 3700 seconds spread the log from 30 seconds to 48130, a little over 13 hours, while
    // the values run from 1 to 14.
    for (int i = 0; i < 14; ++i)
        events.push_back({{"memberName", names[i % 4]}, {"type", 8}, {"value", 1 + i}, {"seconds", 30 + i * 3700}});
    openWindow(std::make_unique<war::FamilyZhanLiPinJILuPopWindow>(record<banghui::BangEvents>({{"events", events}})));
}

// The first member is the leader and the other five have rank 4. The bound matches the six names,
// since the index isn't wrapped.
Json guildMembers() {
    const char* names[] = {"盟主船长", "红发船长", "白鲸号的大副长官", "海蛇", "老水手", "<b>黑</b>帆"};
    Json members = Json::array();
    for (int i = 0; i < 6; ++i)
        members.push_back({{"server_id", 1},
                           {"player_id", 200 + i},
                           {"name", names[i]},
                           {"rank", i == 0 ? 1 : 4},
                           {"level", 50 - i * 4},
                           {"total_contrib", 9000 - i * 1300},
                           {"last_login", 1000 - i}});
    return {{"members", members}};
}

GALLERY_SCREEN(FamilySelectMemberPopWindow, members) {
    SHOW_SPOILS(1, 12);
    openWindow(std::make_unique<war::FamilySelectMemberPopWindow>(record<banghui::BanghuiMemberList>(guildMembers())));
}

GALLERY_SCREEN(FamilyFenPeiPop, count) {
    SHOW_SPOILS(1, 25);
    // Set by hand to the same 25 that was sent to the page, and before the window is built, so the
    // window finds it there.
    hub().data().manager<client::ui::data::FamilyDataManager>().baoxiangNum = 25;
    auto& window = openWindow(std::make_unique<war::FamilyFenPeiPop>());
    // One step of ten and one of one move the count by 11, which stays within the 25 chests.
    window.onStep(10);
    window.onStep(1);
    settleFrames();
}

}  // namespace
}  // namespace gallery
