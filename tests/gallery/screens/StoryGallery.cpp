// The story map, a chapter page in the states a player meets (a chapter under way with a
// mission expanded, a complete chapter with its meal and story buttons), the story talk and the
// story's windows; the story fight, handed its script as the development run does, in its first
// rounds and at its end.
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/quest/BuyTiliRes.h"
#include "client/net/data/quest/QuestData.h"
#include "client/net/data/quest/RandEventRes.h"
#include "client/net/data/quest/SweepMissionRes.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/data/WarDataManager.h"
#include "client/ui/displays/pop/BuyItemPop.h"
#include "client/ui/displays/pop/TiLiAddPopWindow.h"
#include "client/ui/displays/war/JuQingView.h"
#include "client/ui/displays/war/QuestTimePopWindow.h"
#include "client/ui/displays/war/RandomResPopWindow.h"
#include "client/ui/displays/war/SuZhanPopWindow.h"
#include "client/ui/displays/war/WarListCell.h"
#include "client/ui/displays/war/WarSubPage.h"
#include "client/utils/Constants.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

using namespace client::ui::displays;
using client::game::dataCenter::ClientDataType;
using Json = engine::codec::Json;

client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }

// A player at level 8 with stamina, and his progress: chapter 1 complete with stars 3, 2, 3,
// chapter 2 under way.
void progress(const char* chapters) {
    // The board ends above the bottom bar, as the bar measures it in the game.
    client::utils::Constants::MainBoardHeight = client::utils::Constants::StageHeight - 100;
    auto player = std::make_shared<client::net::data::player::PlayerData>();
    player->level = 8;
    player->tili = 40;
    data().initPlayerData(player);
    auto d = std::make_shared<client::net::data::quest::QuestData>();
    d->fromObject(Json::parse(chapters));
    data().save(ClientDataType::CHAPTER_DATA, d);
}

constexpr const char* UNDER_WAY = R"({"chapters": [
    {"chapter": 1, "eated": false, "missions": [{"chapter": 1, "mission": 0, "star": 3, "challenge": 2},
     {"chapter": 1, "mission": 1, "star": 2, "challenge": 1}, {"chapter": 1, "mission": 2, "star": 3, "challenge": 5}]},
    {"chapter": 2, "eated": false, "missions": [{"chapter": 2, "mission": 0, "star": 1, "challenge": 1}]}]})";

GALLERY_SCREEN(StoryFightPage, playing) { showPage("0702", {{"id", 1}}); }

GALLERY_SCREEN(StoryFightPage, ended) {
    showPage("0702", {{"id", 1}});
    settleFrames(90000);
}

GALLERY_SCREEN(WarPage, secondChapter) {
    progress(UNDER_WAY);
    showPage("03");
}

GALLERY_SCREEN(WarSubPage, expandedMission) {
    progress(UNDER_WAY);
    data().warData->currentChapter = 2;
    data().warData->selectExtendMission = 0;
    showPage("0302");
}

GALLERY_SCREEN(WarSubPage, completeChapter) {
    progress(UNDER_WAY);
    data().warData->currentChapter = 1;
    data().warData->selectExtendMission = 2;
    showPage("0302");
}

GALLERY_SCREEN(WarSubPage, mealAndStory) {
    progress(UNDER_WAY);
    data().warData->currentChapter = 1;
    data().warData->selectExtendMission = -1;
    showPage("0302");
}

GALLERY_SCREEN(JuQingView, firstLine) {
    auto team = std::make_shared<client::net::data::team::TeamRes>();
    team->fromObject(Json::parse(R"({"team": {"members": [{"role": {"role_id": 10000001}}]}})"));
    data().save(ClientDataType::TEAM_RES, team);
    openWindow(std::make_unique<war::JuQingView>(101));
    waitMs(200);
}

GALLERY_SCREEN(TiLiAddPopWindow, noMeals) {
    progress(UNDER_WAY);
    openWindow(std::make_unique<pop::TiLiAddPopWindow>());
}

GALLERY_SCREEN(TiLiAddPopWindow, twoOfSixEaten) {
    progress(UNDER_WAY);
    data().player->vip = 5;
    auto& window = openWindow(std::make_unique<pop::TiLiAddPopWindow>());
    auto meals = std::make_shared<client::net::data::quest::BuyTiliRes>();
    meals->used = 2;
    meals->total = 6;
    data().warData->onBuyTiliResult(meals);
    window.refreshTili();
}

// A mission of chapter 1 whose challenges of the day are used up.
client::ui::data::WarChapterRow usedUp(int id, int used, int resets) {
    client::ui::data::WarChapterRow row;
    row.chapter = 1;
    row.id = id;
    row.challengeTimes = used;
    row.refreshCount = resets;
    return row;
}

GALLERY_SCREEN(QuestTimePopWindow, resetForVipThree) {
    progress(UNDER_WAY);
    data().player->vip = 3;
    openWindow(std::make_unique<war::QuestTimePopWindow>(usedUp(0, 10, 0)));
}

GALLERY_SCREEN(QuestTimePopWindow, resetOffer) {
    progress(UNDER_WAY);
    openWindow(std::make_unique<war::QuestTimePopWindow>(usedUp(2, 5, 1)));
}

GALLERY_SCREEN(SuZhanPopWindow, threeFights) {
    progress(UNDER_WAY);
    auto res = std::make_shared<client::net::data::quest::SweepMissionRes>();
    res->fromObject(Json::parse(R"({"chapter": 1, "mission": 0, "cd": 300, "challenge": 5, "gains": [
        {"weiwang": 20, "yinbi": 100, "expGains": [{"role": 10000001, "exp": 20}, {"role": 10000002, "exp": 20},
                                                    {"role": 10000003, "exp": 20}]},
        {"weiwang": 20, "yinbi": 100, "itemid": 24000001, "quantity": 2, "expGains": [{"role": 10000001, "exp": 20}]},
        {"weiwang": 20, "yinbi": 100, "expGains": []}]})"));
    // The reply opens the window, as in the game.
    data().warData->onSweepMissionRes(res);
    settleFrames();
}

GALLERY_SCREEN(RandomResPopWindow, soul) {
    client::net::data::quest::RandEventRes event;
    event.type = client::net::data::quest::RandEventRes::T_ITEM;
    event.id = 11000002;
    event.num = 3;
    openWindow(std::make_unique<war::RandomResPopWindow>(event));
}

// A master's coaching at level 30: 600 + 600 x 29 x 0.1 experience.
GALLERY_SCREEN(RandomResPopWindow, coaching) {
    progress(UNDER_WAY);
    data().player->level = 30;
    client::net::data::quest::RandEventRes event;
    event.type = client::net::data::quest::RandEventRes::T_ZHIDIAN;
    event.id = 1;
    openWindow(std::make_unique<war::RandomResPopWindow>(event));
}

GALLERY_SCREEN(BuyItemPop, discounted) {
    progress(UNDER_WAY);
    data().player->yuanbao = 200;
    client::ui::data::CashArticle potion;
    potion.name = "体力药水";
    potion.row.fromObject(Json{{"sn", 3}, {"itemid", 24000001}, {"origPrice", 20}, {"discountPrice", 15}});
    openWindow(std::make_unique<pop::BuyItemPop>(potion));
}

}  // namespace
}  // namespace gallery
