// The guild hub's affair pages: applications as the leader with many applicants and as a
// member who pressed reject all; construction before and after today's; rock-paper-scissors
// with the seat free, held by another and held by the player mid-round, the hand window near
// its limit, the result won and lost, the record; the ranking with a row opened.
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/banghui/BangCaiquanResult.h"
#include "client/net/data/banghui/BangCaiquanStatus.h"
#include "client/net/data/banghui/BangContribStatus.h"
#include "client/net/data/banghui/BangEvents.h"
#include "client/net/data/banghui/BanghuiList.h"
#include "client/net/data/banghui/BanghuiMemberList.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/displays/family/FamilyCaiQuanPage.h"
#include "client/ui/displays/family/FamilyCaiQuanPopWindow.h"
#include "client/ui/displays/family/FamilyCaiQuanResultPopWindow.h"
#include "client/ui/displays/family/FamilyCaiQuanZhanJiPopWindow.h"
#include "client/ui/displays/family/FamilyRankPage.h"
#include "client/ui/displays/family/FamilyShenQingPage.h"
#include "client/ui/GameUI.h"
#include "gallery/GalleryFixture.h"
#include "support/StageSearch.h"

namespace gallery {
namespace {

using Json = engine::codec::Json;
using client::game::dataCenter::ClientDataType;
namespace family = client::ui::displays::family;
namespace banghui = client::net::data::banghui;

// Brings up the guild's affair pages with invented replies. Small builders make the JSON, record()
// turns it into the typed record and sendDataToUI delivers it under the data type for that page.
// The page is opened before its reply is sent, and frames settle afterwards so the reply can take
// effect. Screens that need a press then find the live page with shown() and call its method
// directly. Windows are opened last, over the game page.
client::croe::GameHandle& hub() { return client::croe::GameHandle::getInstance(); }

template <class Record>
std::shared_ptr<Record> record(const Json& value) {
    auto out = std::make_shared<Record>();
    out->fromObject(value);
    return out;
}

// Gives null when there is no current UI or the page isn't on it. Callers test for that and skip
// their press.
template <class Page>
Page* shown() {
    auto* ui = client::ui::GameUI::current();
    return ui ? testsupport::findOn<Page>(*ui) : nullptr;
}

Json applicants(int count) {
    const char* names[] = {"海鸥", "飞鱼号船长大人", "北风", "蓝鳍", "夜航者", "<b>黑</b>帆"};
    Json out = Json::array();
    // Names repeat after six while player_id stays unique. Levels stay within 10 to 49 and arena
    // ranks within 3 to 92: index 6 has the first name again, level 10 + 42 % 40 = 12 and rank 3 +
    // 78 = 81.
    for (int i = 0; i < count; ++i)
        out.push_back({{"server_id", 1001},
                       {"player_id", 800100 + i},
                       {"name", names[i % 6]},
                       {"level", 10 + (i * 7) % 40},
                       {"arena_rank", 3 + (i * 13) % 90}});
    return out;
}

void showApplicants(int post) {
    // The post is stored before the list is sent, so it is already known when the applicants
    // arrive. Post 1 gets 12 applicants, any other post gets 4.
    hub().data().manager<client::ui::data::FamilyDataManager>().myRank = post;
    hub().sendDataToUI(ClientDataType::FAMILY_SHENGQING,
                       record<banghui::BanghuiMemberList>({{"members", applicants(post == 1 ? 12 : 4)}}));
}

GALLERY_SCREEN(FamilyShenQingPage, leaderManyApplicants) {
    showPage("0508");
    showApplicants(1);
    settleFrames();
}

GALLERY_SCREEN(FamilyShenQingPage, memberSeesTheNotice) {
    showPage("0508");
    showApplicants(4);
    settleFrames();
    if (auto* page = shown<family::FamilyShenQingPage>()) page->rejectAll();
    settleFrames(300);
}

// seconds never falls going down the list, from the latest event to the oldest. With today set
// there are eight entries, led by the player's own 100, and without it seven. The type 5 entry has
// neither value nor otherName.
Json buildEvents(bool today) {
    Json out = Json::array();
    if (today) out.push_back({{"memberName", "联盟船长"}, {"type", 1}, {"value", 100}, {"seconds", 4}});
    out.push_back({{"memberName", "红发船长"}, {"type", 2}, {"value", 300}, {"seconds", 1800}});
    out.push_back({{"memberName", "白鲸号"}, {"otherName", "海蛇"}, {"type", 7}, {"value", 1}, {"seconds", 7200}});
    out.push_back({{"memberName", "<b>老水</b>"}, {"type", 5}, {"seconds", 90000}});
    for (int i = 0; i < 4; ++i)
        out.push_back({{"memberName", "海蛇"}, {"type", 1}, {"value", 100}, {"seconds", 200000}});
    return out;
}

GALLERY_SCREEN(FamilyJianShePage, beforeToday) {
    showPage("0511");
    hub().sendDataToUI(ClientDataType::FAMILY_JIANSHE,
                       record<banghui::BangContribStatus>({{"contrib", 0}, {"events", buildEvents(false)}}));
    settleFrames();
}

GALLERY_SCREEN(FamilyJianShePage, afterToday) {
    showPage("0511");
    hub().sendDataToUI(ClientDataType::FAMILY_JIANSHE,
                       record<banghui::BangContribStatus>({{"contrib", 100}, {"events", buildEvents(true)}}));
    settleFrames();
}

Json results() {
    return Json::array(
        {{{"memberName", "白鲸号"}, {"otherName", "海蛇王"}, {"type", 7}, {"value", 1}, {"seconds", 300}},
         {{"memberName", "红发船长"}, {"otherName", "<b>黑</b>"}, {"type", 7}, {"value", 0}, {"seconds", 7300}}});
}

Json seat(int playerId, const char* name, int level, int vip) {
    return {{"server_id", 1001}, {"player_id", playerId}, {"name", name}, {"level", level}, {"vip", vip}};
}

void deliverGame(const Json& status) {
    hub().sendDataToUI(ClientDataType::FAMILY_CAIQUAN_OPEN, record<banghui::BangCaiquanStatus>(status));
}
// A braced Json argument needs parentheses of its own, since the preprocessor splits at commas
// that only braces enclose. The macro expands to three statements, so it belongs in a braced body.
#define SHOW_GAME(status) \
    showPage("0512");     \
    deliverGame(status);  \
    settleFrames()

GALLERY_SCREEN(FamilyCaiQuanPage, seatFree) {
    SHOW_GAME((Json{{"delay", 0}, {"caiquan_count", 1}, {"events", results()}}));
}

GALLERY_SCREEN(FamilyCaiQuanPage, heldByAnother) {
    SHOW_GAME((Json{{"delay", 2400},
                    {"caiquan_count", 2},
                    {"defender", seat(800002, "红发船长", 28, 3)},
                    {"attacker", seat(800004, "海蛇", 24, 1)},
                    {"events", results()}}));
}

GALLERY_SCREEN(FamilyCaiQuanPage, heldByThePlayer) {
    // The defender's id is read from the DataCenter, which makes the holder the player whatever id
    // is stored there. No attacker is given, so nobody faces the holder yet.
    SHOW_GAME((Json{{"delay", 1750},
                    {"caiquan_count", 1},
                    {"defender", seat(hub().data().playerId, "联盟船长", 30, 2)},
                    {"events", results()}}));
}

GALLERY_SCREEN(FamilyCaiQuanPopWindow, nearItsLimit) {
    SHOW_GAME((Json{{"delay", 0}, {"caiquan_count", 1}}));
    openWindow(std::make_unique<family::FamilyCaiQuanPopWindow>(true));
    // This state comes from time passing and not from data: the long settle carries the open
    // window close to its limit.
    settleFrames(26000);
}

GALLERY_SCREEN(FamilyCaiQuanResultPopWindow, won) {
    SHOW_GAME((Json{{"delay", 0}, {"caiquan_count", 2}}));
    banghui::BangCaiquanResult win;
    win.prizeType = 3;
    // prizesOf turns the result record into the item list the window takes. The losing screen
    // passes an empty list instead.
    openWindow(std::make_unique<family::FamilyCaiQuanResultPopWindow>(
        family::FamilyCaiQuanResultPopWindow::WIN, family::FamilyCaiQuanPage::prizesOf(win), "布", "石头", "红发船长"));
}

GALLERY_SCREEN(FamilyCaiQuanResultPopWindow, lost) {
    SHOW_GAME((Json{{"delay", 0}, {"caiquan_count", 2}}));
    openWindow(std::make_unique<family::FamilyCaiQuanResultPopWindow>(family::FamilyCaiQuanResultPopWindow::LOST,
                                                                      family::FamilyCaiQuanResultPopWindow::Items{},
                                                                      "石头", "剪刀", "<b>红发</b>船长"));
}

GALLERY_SCREEN(FamilyCaiQuanZhanJiPopWindow, record) {
    SHOW_GAME((Json{{"delay", 0}, {"caiquan_count", 2}}));
    Json events = results();
    // Adds twelve rows to the two from results(), 14 in all. value alternates between 0 and 1, and
    // seconds climbs by 4000 from 0 to 44000, so both outcomes and many ages occur.
    for (int i = 0; i < 12; ++i)
        events.push_back({{"memberName", "浪里白条"},
                          {"otherName", "骷髅旗"},
                          {"type", 7},
                          {"value", i % 2},
                          {"seconds", 4000 * i}});
    openWindow(
        std::make_unique<family::FamilyCaiQuanZhanJiPopWindow>(record<banghui::BangEvents>({{"events", events}})));
}

// The rank also makes the ids: rank 2 gives guild 2, led by player 800002. Two entries with the
// same rank therefore count as the same guild.
Json rankedGuild(int rank, const char* name, const char* leader, int level, int members) {
    return {{"banghui_id", rank},
            {"rank", rank},
            {"name", name},
            {"leader_name", leader},
            {"level", level},
            {"memberCount", members},
            {"leader_server_id", 1001},
            {"leader_player_id", 800000 + rank}};
}

GALLERY_SCREEN(FamilyRankPage, ownStripAndARowOpened) {
    showPage("0509");
    // Rank 4 appears twice, first at the head of the list for the own guild's strip and again in
    // its place among ranks 1 to 5. Six entries thus stand for five guilds.
    Json list = Json::array({rankedGuild(4, "新盟", "联盟船长", 2, 3), rankedGuild(1, "黑胡子联盟", "黑胡子", 3, 6),
                             rankedGuild(2, "珊瑚海盟", "珊瑚女王", 2, 3), rankedGuild(3, "铁锚帮", "铁锚帮", 1, 1),
                             rankedGuild(4, "新盟", "联盟船长", 2, 3), rankedGuild(5, "<b>海</b>", "骷髅旗", 1, 2)});
    hub().sendDataToUI(ClientDataType::FAMILY_RANK_LIST, record<banghui::BanghuiList>({{"banghuis", list}}));
    settleFrames();
    // The list has been delivered and settled by now, so there are rows to open.
    if (auto* page = shown<family::FamilyRankPage>()) page->openRow(1);
    settleFrames();
}

}  // namespace
}  // namespace gallery
