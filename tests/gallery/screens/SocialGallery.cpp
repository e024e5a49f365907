// The mail and the friends as a player meets them: the mail page on each tab with every kind of
// row (fights won and lost, a raid, messages, prizes to claim and claimed, friend requests
// waiting, accepted and refused) and with more mails than a tab looks at; the friends page on
// each tab, full and empty, and in the add-friend mode after a search; the player windows.
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/mail/MailList.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/sns/FriendInfo.h"
#include "client/net/data/sns/FriendInfoRes.h"
#include "client/ui/data/MailDataManager.h"
#include "client/ui/data/PkDataManager.h"
#include "client/ui/displays/friend/AttentionInfoWindow.h"
#include "client/ui/displays/friend/EnYuanPage.h"
#include "client/ui/displays/friend/EnemyInfoWindow.h"
#include "client/ui/displays/friend/FriendInfoWindow.h"
#include "client/ui/displays/mail/MailPage.h"
#include "client/ui/displays/pk/FriendInviteView.h"
#include "engine/ui/TextInput.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

using client::game::dataCenter::ClientDataType;
using client::net::data::sns::FriendInfo;
using client::net::data::sns::FriendInfoRes;
using client::ui::data::MailDataManager;
using client::ui::displays::friends::EnYuanPage;
using client::ui::displays::mail::MailPage;
using Json = engine::codec::Json;

client::croe::GameHandle& hub() { return client::croe::GameHandle::getInstance(); }

// Creates the player for every screen in this file; call it before a page or window is opened.
void player() {
    auto record = std::make_shared<client::net::data::player::PlayerData>();
    record->name = "船长";
    record->level = 30;
    record->tili = 24;
    record->yuanqi = 8;
    record->yuanbao = 120;
    record->yinbi = 5600;
    hub().data().initPlayerData(record);
    // The top bar over the mail page reads the player as a login leaves him.
    hub().data().save(ClientDataType::PLAYER_DATA, record);
}

// Builds one mail record as a reply would carry it. The sender id defaults to 1, which is enough
// where the senders need not be told apart.
Json mail(int type, int status, const char* name, const char* content, int time, int id = 1) {
    return {{"type", type}, {"status", status},   {"serverid", 1001}, {"playerid", id},
            {"name", name}, {"content", content}, {"time", time}};
}

// Every kind of mail row, each status its type knows.
Json everyKind() {
    // Eleven rows: types 1 and 2 with statuses 0 and 1, type 3 with 0, and types 4 and 5 with 0, 1
    // and 2. Type 5 is the friend request and has no text. The times rise from 20 to 259200, so
    // the rows are spread over very different ages. One message contains a <b> tag, to show how
    // markup typed by a player is drawn.
    return Json::array({mail(4, 1, "系统", "补给到港：海鲜饭 ×2", 20, 2), mail(5, 0, "珊瑚女王", "", 40, 800007),
                        mail(5, 1, "老水手", "", 300, 800008), mail(5, 2, "铁锚帮", "", 900, 800006),
                        mail(3, 0, "浪里白条", "船长，明早涨潮，一起出海吗？<b>别迟到</b>", 3600, 800009),
                        mail(1, 0, "海蛇", "11", 7200, 800004), mail(1, 1, "黑胡子", "12", 10800, 800001),
                        mail(2, 0, "红发船长", "怒涛斩", 86400, 800002), mail(2, 1, "白鲸号", "怒涛斩", 90000, 800003),
                        mail(4, 2, "系统", "新手奖励：银币 1000", 172800, 3),
                        mail(4, 0, "系统", "欢迎登船，船长！", 259200, 4)});
}

// Stores the mailbox without touching a page, so it has to run before showPage.
void showMailbox(const Json& mails) {
    auto box = std::make_shared<client::net::data::mail::MailList>();
    box->fromObject({{"mails", mails}});
    hub().data().save(ClientDataType::MAIL_DATA, box);
}

// Turns name, level and type triples into a reply. Ids count up from 800001 and restart in each
// call, so the first player of every list has the same id. An empty list still gives a reply, with
// an empty result array.
std::shared_ptr<FriendInfoRes> players(const std::vector<std::tuple<const char*, int, int>>& list) {
    auto res = std::make_shared<FriendInfoRes>();
    Json result = Json::array();
    int id = 800001;
    for (const auto& [name, level, type] : list)
        result.push_back({{"server_id", 1001}, {"player_id", id++}, {"name", name}, {"level", level}, {"type", type}});
    res->fromObject({{"result", result}});
    return res;
}

// Writes all three lists in both cases. With full false they are stored as empty replies, which
// also clears what an earlier full screen left behind. The enemies cover types 2, 3 and 1, and one
// friend's name has an unclosed <i> tag to show how markup in names is drawn.
void storeFriendLists(bool full) {
    hub().data().save(ClientDataType::FEIRND_DATA,
                      full ? players({{"珊瑚女王", 18, 1}, {"老水手", 16, 1}, {"浪里白条<i>", 14, 1}}) : players({}));
    hub().data().save(ClientDataType::ENRMY_DATA,
                      full ? players({{"海蛇", 24, 2}, {"白鲸号", 26, 3}, {"骷髅旗", 12, 1}}) : players({}));
    hub().data().save(ClientDataType::ATTENTION_DATA, full ? players({{"红发船长", 28, 1}}) : players({}));
}

// The id, server and level are the same whatever name is given; only the name and type vary
// between windows.
FriendInfo one(const char* name, int type = 1) {
    FriendInfo info;
    info.server_id = 1001;
    info.player_id = 800003;
    info.name = name;
    info.level = 26;
    info.type = type;
    return info;
}

}  // namespace

// No tab is chosen, so this shows the one the page opens on.
GALLERY_SCREEN(MailPage, everyKind) {
    player();
    showMailbox(everyKind());
    showPage("0107");
    settleFrames();
}

GALLERY_SCREEN(MailPage, fights) {
    player();
    showMailbox(everyKind());
    showPage("0107");
    // The tab can only be chosen once the page exists. If the page is missing the call is skipped
    // and the picture is still taken.
    if (auto* shown = page<MailPage>()) shown->selectTab(MailDataManager::FIGHTS);
    settleFrames();
}

GALLERY_SCREEN(MailPage, friends) {
    player();
    showMailbox(everyKind());
    showPage("0107");
    if (auto* shown = page<MailPage>()) shown->selectTab(MailDataManager::FRIENDS);
    settleFrames();
}

GALLERY_SCREEN(MailPage, system) {
    player();
    showMailbox(everyKind());
    showPage("0107");
    if (auto* shown = page<MailPage>()) shown->selectTab(MailDataManager::SYSTEM);
    settleFrames();
}

GALLERY_SCREEN(MailPage, moreThanThirty) {
    player();
    Json mails = Json::array();
    // 45 mails exceed the thirty in the screen's name. The texts are numbered from 1 to 45 and the
    // times step by 60 from 0 to 2640, so the picture tells which rows were kept and in what
    // order. The temporary string behind c_str() lives until push_back has finished, by which time
    // the record has its own copy.
    for (int i = 0; i < 45; ++i)
        mails.push_back(mail(3, 0, "老水手", ("第" + std::to_string(i + 1) + "封留言").c_str(), 60 * i));
    showMailbox(mails);
    showPage("0107");
    settleFrames();
}

GALLERY_SCREEN(EnYuanPage, friends) {
    player();
    storeFriendLists(true);
    showPage("0109");
    settleFrames();
}

GALLERY_SCREEN(EnYuanPage, enemies) {
    player();
    storeFriendLists(true);
    showPage("0109");
    // Tab 1 holds the enemies and tab 2 the followed players; the friends tab needs no selection.
    if (auto* shown = page<EnYuanPage>()) shown->selectTab(1);
    settleFrames();
}

GALLERY_SCREEN(EnYuanPage, followed) {
    player();
    storeFriendLists(true);
    showPage("0109");
    if (auto* shown = page<EnYuanPage>()) shown->selectTab(2);
    settleFrames();
}

GALLERY_SCREEN(EnYuanPage, emptyFriends) {
    player();
    // Empty lists are stored, not left out, so the page has received its data and shows its empty
    // state.
    storeFriendLists(false);
    showPage("0109");
    settleFrames();
}

GALLERY_SCREEN(EnYuanPage, emptyEnemies) {
    player();
    storeFriendLists(false);
    showPage("0109");
    if (auto* shown = page<EnYuanPage>()) shown->selectTab(1);
    settleFrames();
}

GALLERY_SCREEN(EnYuanPage, emptyFollowed) {
    player();
    storeFriendLists(false);
    showPage("0109");
    if (auto* shown = page<EnYuanPage>()) shown->selectTab(2);
    settleFrames();
}

GALLERY_SCREEN(EnYuanPage, searched) {
    player();
    storeFriendLists(true);
    showPage("0109");
    if (auto* shown = page<EnYuanPage>()) {
        // The page enters the add-friend mode first, then gets the search text, then the result.
        shown->addFriendHandler();
        if (auto* input = shown->input()) input->setText("海");
        // Setting the text does not provide a result, so one is passed directly to the page
        // through the overload for this data kind. Both names contain the searched character, as
        // real matches would.
        shown->setData(client::ui::kit::From<ClientDataType::ADD_FRIEND_DATA>{},
                       players({{"海蛇", 24, 1}, {"海上白帆", 3, 1}}));
    }
    settleFrames();
}

GALLERY_SCREEN(EnemyInfoWindow, arenaEnemy) {
    player();
    // Type 2 is given explicitly, since the default of 1 is what the friend and followed windows
    // use.
    openWindow(std::make_unique<client::ui::displays::friends::EnemyInfoWindow>(one("白鲸号", 2)));
}

GALLERY_SCREEN(FriendInfoWindow, aFriend) {
    player();
    openWindow(std::make_unique<client::ui::displays::friends::FriendInfoWindow>(one("珊瑚女王")));
}

GALLERY_SCREEN(AttentionInfoWindow, followed) {
    player();
    openWindow(std::make_unique<client::ui::displays::friends::AttentionInfoWindow>(one("红发船长")));
}

// The invite flag keeps its default here; the next screen turns it off to show the other form of
// the same window.
GALLERY_SCREEN(FriendInviteView, invite) {
    player();
    client::ui::data::PkDataManager::PlayerPick pick;
    pick.row.serverid = 1001;
    pick.row.playerid = 800004;
    pick.row.name = "海蛇";
    openWindow(std::make_unique<client::ui::displays::pk::FriendInviteView>(pick));
}

GALLERY_SCREEN(FriendInviteView, lineUpOnly) {
    player();
    client::ui::data::PkDataManager::PlayerPick pick;
    pick.row.serverid = 1003;
    pick.row.playerid = 12;
    pick.row.name = "风暴之子";
    // Besides clearing the flag, this pick is from server 1003, while the other players in this
    // file are on 1001.
    pick.invite = false;
    openWindow(std::make_unique<client::ui::displays::pk::FriendInviteView>(pick));
}

}  // namespace gallery
