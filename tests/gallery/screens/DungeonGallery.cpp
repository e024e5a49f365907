// The dungeon list with the first two dungeons open, a dungeon's enter window, a dungeon's
// missions with one won, and the handbook with met and owned entries in each tab.
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/idea/fb/EnterFBWindow.h"
#include "client/idea/fb/FBSubPage.h"
#include "client/idea/fb/protocol/FBData.h"
#include "client/idea/fb/protocol/FBSubData.h"
#include "client/net/data/player/HistoryRes.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/components/KLTitlePanel.h"
#include "client/ui/data/FBDataManager.h"
#include "client/ui/data/PageClass.h"
#include "client/ui/displays/warbook/WarBookPage.h"
#include "client/ui/GameUI.h"
#include "client/utils/Constants.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

using client::game::dataCenter::ClientDataType;
using Json = engine::codec::Json;

// Returns a reference to the shared data centre, so what one screen stores stays there until
// another overwrites it.
client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }

// Sets up all that the dungeon screens share, and has to run before showPage. Player and list are
// new objects on each call, so no progress is carried from screen to screen.
void dungeonPlayer() {
    // A static that layout code elsewhere can read, so it is set before any page is built: 100
    // less than the stage height.
    client::utils::Constants::MainBoardHeight = client::utils::Constants::StageHeight - 100;
    auto player = std::make_shared<client::net::data::player::PlayerData>();
    player->level = 12;
    player->tili = 40;
    data().initPlayerData(player);
    auto list = std::make_shared<client::idea::fb::protocol::FBData>();
    // Dungeons 1 and 2 carry the "a" key, with true and false, while 3 to 6 have none. The count
    // of 6 agrees with the entries; change them together.
    list->fromObject(Json::parse(R"({"count": 6, "fbs": [{"id": 1, "reTimes": 1, "a": true}, {"id": 2, "a": false},
        {"id": 3}, {"id": 4}, {"id": 5}, {"id": 6}]})"));
    data().fbDataM->fbData = list;
}

GALLERY_SCREEN(FBPage, twoOpen) {
    dungeonPlayer();
    showPage("9901");
}

GALLERY_SCREEN(EnterFBWindow, oneReset) {
    dungeonPlayer();
    showPage("9901");
    // The values follow the first dungeon of the list behind the window: id 1, and a last value of
    // 1 like its reTimes.
    openWindow(std::make_unique<client::idea::fb::EnterFBWindow>(
        client::idea::fb::EnterFBWindow::Data{1, "沉船湾", "有几率获得装备和技能：沉船湾的宝藏。", 1}, true));
}

GALLERY_SCREEN(FBSubPage, oneWon) {
    dungeonPlayer();
    auto sub = std::make_shared<client::idea::fb::protocol::FBSubData>();
    sub->fromObject(
        Json::parse(R"({"id": 1, "chapters": [{"missions": [{"mission": 0, "star": 2, "challenge": 1}]}]})"));
    // Put straight into the manager before the page opens, as showPage takes no mission data. It
    // holds one chapter with mission 0, won with 2 stars.
    data().fbDataM->fbSubData = sub;
    showPage("9902");
}

// Crew: one owned, two met, the rest never met; the other tabs alike.
void collections() {
    // Paired by position with the keys below: at i = 1 the list with id 1 goes under
    // HISTORY_RES_EQUIP. Reordering one array means reordering the other.
    const char* lists[] = {R"({"id": 0, "self": [10000001], "others": [10000002, 10000101]})",
                           R"({"id": 1, "self": [22010001], "others": [22020001, 22010002]})",
                           R"({"id": 2, "self": [21010001], "others": [21020001]})"};
    const ClientDataType::UiKey<client::net::data::player::HistoryRes>* keys[] = {
        &ClientDataType::HISTORY_RES_ROLE, &ClientDataType::HISTORY_RES_EQUIP, &ClientDataType::HISTORY_RES_SKILL};
    for (int i = 0; i < 3; ++i) {
        // A new record on each turn, so that no two tabs share an object.
        auto record = std::make_shared<client::net::data::player::HistoryRes>();
        record->fromObject(Json::parse(lists[i]));
        data().save(*keys[i], record);
    }
}

// Gives null when there is no UI, or when the page on stage is missing or of another class, so
// callers test the result.
client::ui::displays::warbook::WarBookPage* book() {
    auto* ui = client::ui::GameUI::current();
    return ui ? dynamic_cast<client::ui::displays::warbook::WarBookPage*>(
                    ui->getUiFromStage(client::ui::data::PageClass::of<client::ui::displays::warbook::WarBookPage>("")))
              : nullptr;
}

GALLERY_SCREEN(WarBookPage, crew) {
    collections();
    showPage("0106");
}

GALLERY_SCREEN(WarBookPage, equipment) {
    collections();
    showPage("0106");
    // The crew screen selects no tab and shows the one the book opens on; this one has to switch,
    // then let the frames run so the new tab is drawn.
    if (auto* page = book()) page->tabPanel()->setSelectIndex(client::ui::displays::warbook::WarBookPage::TAB_EQUIP);
    settleFrames();
}

}  // namespace
}  // namespace gallery
