// The guild: page "0506" with the found-or-join panel and with the hub for each post (the
// leader's with the longest name and notice, an elite's of a level-1 guild with many events
// scrolled down to them, the stage challenge shown with the war switch on), the
// founding and notice windows; the chat page on each tab with long lines and in its cooldown,
// the compose and loudspeaker windows.
#include "client/GlobalVars.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/banghui/BanghuiOpenInfo.h"
#include "client/net/data/message/MessageChat.h"
#include "client/net/data/message/MessageChatItem.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/data/MessageDataManager.h"
#include "client/ui/displays/chat/ChatPage.h"
#include "client/ui/displays/chat/SendMessageWindow.h"
#include "client/ui/displays/index/BugLaBaPopWindow.h"
#include "client/ui/displays/family/FamilyCreatePopWindow.h"
#include "client/ui/displays/family/FamilyModifyNoticePopWindow.h"
#include "client/ui/displays/family/FamilyPage.h"
#include "engine/testing/TouchHelpers.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TextInput.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

using Json = engine::codec::Json;
using client::game::dataCenter::ClientDataType;
namespace family = client::ui::displays::family;

client::croe::GameHandle& hub() { return client::croe::GameHandle::getInstance(); }

Json events(int count) {
    Json out = Json::array();
    const Json kinds[] = {
        {{"memberName", "黑胡子"}, {"type", 1}, {"value", 50}, {"seconds", 30}},
        {{"memberName", "红发船长"}, {"type", 4}, {"value", 12}, {"seconds", 600}},
        {{"memberName", "白鲸号"}, {"otherName", "浪里白条"}, {"type", 7}, {"value", 1}, {"seconds", 7200}},
        {{"memberName", "老水手"}, {"type", 5}, {"seconds", 90000}},
        {{"memberName", "海蛇"}, {"type", 8}, {"value", 3}, {"seconds", 300000}},
    };
    for (int i = 0; i < count; ++i) out.push_back(kinds[i % 5]);
    return out;
}

// A player of level 30 with VIP 2 and gold enough to found a guild.
void storePlayer() {
    auto player = std::make_shared<client::net::data::player::PlayerData>();
    player->level = 30;
    player->vip = 2;
    player->yuanbao = 1000;
    hub().data().player = player;
}
#define GUILD_PAGE() \
    storePlayer();   \
    showPage("0506")

// The guild page showing an open reply, with the war switch as given.
void deliverGuild(const Json& info, bool war) {
    auto setting = std::make_shared<client::net::data::SwitchSetting>();
    setting->openBTDZ = war;
    client::GlobalVars::setting() = setting;
    auto record = std::make_shared<client::net::data::banghui::BanghuiOpenInfo>();
    record->fromObject(info);
    hub().sendDataToUI(ClientDataType::FAMILY_OPEN, record);
}
#define SHOW_GUILD(info, war) \
    GUILD_PAGE();             \
    deliverGuild(info, war);  \
    settleFrames()

Json guild(int post, int level, const char* name, const char* notice, int eventCount) {
    return {{"banghui_id", 7},   {"level", level},   {"exp", 2100},    {"name", name},
            {"memberCount", 28}, {"notice", notice}, {"myrank", post}, {"events", events(eventCount)}};
}

GALLERY_SCREEN(FamilyPage, foundOrJoin) { SHOW_GUILD((Json{{"banghui_id", 0}}), false); }

GALLERY_SCREEN(FamilyPage, leader) {
    SHOW_GUILD(guild(1, 3, "黑胡子联盟", "每晚八点闯关，不来的船长扣贡献！全体船员务必准时上线集合出发", 6), true);
}

GALLERY_SCREEN(FamilyPage, viceLeader) { SHOW_GUILD(guild(2, 2, "珊瑚海盟", "", 3), false); }

// A hub of many events runs below the bottom bar: scrolled down to the end of its event box.
GALLERY_SCREEN(FamilyPage, eliteManyEventsScrolledDown) {
    SHOW_GUILD(guild(3, 1, "铁锚帮", "新人欢迎", 20), false);
    engine::testing::validateAll(*stage);
    if (auto* scroller = this->page<family::FamilyPage>() ? this->page<family::FamilyPage>()->scroller() : nullptr)
        scroller->setVerticalScrollPosition(scroller->maxVerticalScrollPosition());
    settleFrames();
}

GALLERY_SCREEN(FamilyPage, member) {
    SHOW_GUILD(guild(4, 2, "<b>海</b>", "<font color='#ff0000'>红字</font>", 2), false);
}

GALLERY_SCREEN(FamilyPage, trainee) { SHOW_GUILD(guild(0, 1, "海盗联盟", "", 1), false); }

GALLERY_SCREEN(FamilyCreatePopWindow, empty) {
    GUILD_PAGE();
    openWindow(std::make_unique<family::FamilyCreatePopWindow>());
}

GALLERY_SCREEN(FamilyCreatePopWindow, longestName) {
    GUILD_PAGE();
    auto& window = openWindow(std::make_unique<family::FamilyCreatePopWindow>());
    window.nameInput()->setText("海盗联盟五");
    settleFrames();
}

GALLERY_SCREEN(FamilyModifyNoticePopWindow, longest) {
    GUILD_PAGE();
    auto& window = openWindow(std::make_unique<family::FamilyModifyNoticePopWindow>());
    window.noticeArea()->setText("每晚八点闯关，不来的船长扣贡献！全体船员务必准时上线集合出发，一起");
    settleFrames();
}

GALLERY_SCREEN(FamilyModifyNoticePopWindow, hint) {
    GUILD_PAGE();
    openWindow(std::make_unique<family::FamilyModifyNoticePopWindow>());
}

}  // namespace
}  // namespace gallery

namespace gallery {
namespace {

namespace chat = client::ui::displays::chat;

// Lines of both channels, the longest a line may be (60 characters) and a VIP speaker among them.
void storeChat() {
    auto& msg = hub().data().manager<client::ui::data::MessageDataManager>();
    const std::string longest =
        "船长们注意了，今晚八点在启航港集合，一起去打海怪，掉落的宝箱大家平分，迟到的人要请全船喝朗姆酒，不见不散！";
    const struct {
        const char* name;
        int vip;
        std::string text;
    } lines[] = {
        {"黑胡子", 3, longest}, {"红发船长", 0, "收到"}, {"<b>白鲸号</b>", 12, "<font color='#ff0000'>我也去</font>"}};
    for (const auto& line : lines) {
        auto record = std::make_shared<client::net::data::message::MessageChat>();
        record->fromObject({{"position", 2}, {"name", line.name}, {"vip", line.vip}, {"message", line.text}});
        msg.onMessageChat(record);
        auto guild = std::make_shared<client::net::data::message::MessageChat>();
        guild->fromObject({{"position", 3}, {"name", line.name}, {"vip", line.vip}, {"message", line.text}});
        msg.onMessageFamilyChat(guild);
    }
}

std::shared_ptr<client::net::data::message::MessageChatItem> loudspeakers(int quantity) {
    auto item = std::make_shared<client::net::data::message::MessageChatItem>();
    item->itemid = 24000101;
    item->quantity = quantity;
    return item;
}

GALLERY_SCREEN(ChatPage, world) {
    storeChat();
    showPage("0110");
    hub().sendDataToUI(ClientDataType::CHAT_ITEM, loudspeakers(3));
    settleFrames();
}

GALLERY_SCREEN(ChatPage, guildFromHub) {
    storeChat();
    hub().data().familyId = 7;
    hub().data().manager<client::ui::data::MessageDataManager>().chatIndex =
        client::ui::data::MessageDataManager::FAMILY;
    showPage("0110");
}

GALLERY_SCREEN(ChatPage, cooldown) {
    storeChat();
    showPage("0110");
    if (auto* page = this->page<chat::ChatPage>()) page->timeGo();
    settleFrames(1200);
}

GALLERY_SCREEN(SendMessageWindow, longest) {
    showPage("0110");
    auto& window = openWindow(std::make_unique<chat::SendMessageWindow>(0));
    window.textArea()->setText("船长们注意了，今晚八点在启航港集合，一起去打海怪，掉落的宝箱大家平分哦");
    settleFrames();
}

GALLERY_SCREEN(SendMessageWindow, hint) {
    showPage("0110");
    openWindow(std::make_unique<chat::SendMessageWindow>(1));
}

GALLERY_SCREEN(BugLaBaPopWindow, none) {
    showPage("0110");
    openWindow(std::make_unique<client::ui::displays::index::BugLaBaPopWindow>(*loudspeakers(0)));
}

}  // namespace
}  // namespace gallery
