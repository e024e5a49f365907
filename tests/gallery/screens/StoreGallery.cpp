// The cash shop, the secret shop and the recharge rebate as a player meets them: the shop's
// recruit tab with a free, a counting and a used-up tier, its item and gift-box tabs, the
// purchase result, the secret shop's offer and the rebate window with its tiers.
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/cashshop/RecruitInfoRes.h"
#include "client/net/data/huodong/LevelPrizeQueryRes.h"
#include "client/net/data/huodong/cz/CzHuodongQueryRes.h"
#include "client/net/data/mystery/MysteryData.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/data/CorvasseDataManager.h"
#include "client/ui/data/CzylDataManager.h"
#include "client/ui/displays/store/CashShopBuyResult.h"
#include "client/ui/displays/store/StorePage.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::displays::store::StorePage;
using Json = engine::codec::Json;

client::croe::GameHandle& hub() { return client::croe::GameHandle::getInstance(); }

// Gives the data center a fresh player record whose purse is the same in each shop scene, 600
// yuanbao and 20000 yinbi, so that only the vip rank and the level vary. Every scene below calls
// it before it opens a page or window, so the player is in place by then.
void player(int vip, int level = 30) {
    auto record = std::make_shared<client::net::data::player::PlayerData>();
    record->name = "船长";
    record->level = level;
    record->yuanbao = 600;
    record->yinbi = 20000;
    record->vip = vip;
    hub().data().initPlayerData(record);
}

// One reply with a tier for each state of the recruit tab. t1 has no wait and 4 of its 5 free
// draws left, t2 still has 3700 seconds to wait, which is 1 h 1 min 40 s, and t3 has no wait but 0
// of 5 left. Keep the three different, or the scene loses a state.
std::shared_ptr<client::net::data::cashshop::RecruitInfoRes> cooldowns() {
    auto res = std::make_shared<client::net::data::cashshop::RecruitInfoRes>();
    res->fromObject(
        {{"t1", {{"cooldown_sec", 0}, {"free_count", 4}, {"free_limit", 5}, {"yuanbao", 50}}},
         {"t2", {{"cooldown_sec", 3700}, {"free_count", 0}, {"free_limit", 1}, {"yuanbao", 280}, {"first_cash", 1}}},
         {"t3", {{"cooldown_sec", 0}, {"free_count", 0}, {"free_limit", 5}, {"yuanbao", 1200}}}});
    return res;
}

// Works on the shop that is already on stage, so showPage must come first. With no shop there it
// selects nothing and returns null.
StorePage* shopOnTab(int tab) {
    StorePage* shop = StorePage::onStage();
    if (shop) shop->selectTab(tab);
    return shop;
}

}  // namespace

GALLERY_SCREEN(StorePage, recruit) {
    player(0);
    showPage("06");
    // The reply goes out after the page is shown, so it reaches a shop that is already open, and
    // the frames that follow let the page take it in.
    hub().sendDataToUI(ClientDataType::RECRUIT_INFO, cooldowns());
    settleFrames();
}

GALLERY_SCREEN(StorePage, items) {
    player(0);
    showPage("06");
    shopOnTab(StorePage::TAB_ITEMS);
    settleFrames();
}

GALLERY_SCREEN(StorePage, giftBoxesAtVip2) {
    player(2);
    auto bought = std::make_shared<client::net::data::huodong::LevelPrizeQueryRes>();
    // Marks gift box 1 as bought. The list is saved before the page opens, so the gift-box tab
    // finds it when it is selected.
    bought->add(1);
    hub().data().save(ClientDataType::LIBAO_LIST_DATA, bought);
    showPage("06");
    shopOnTab(StorePage::TAB_LIBAO);
    settleFrames();
}

GALLERY_SCREEN(CashShopBuyResult, article) {
    player(0);
    openWindow(std::make_unique<client::ui::displays::store::CashShopBuyResult>(24000001, 0));
}

GALLERY_SCREEN(CorvassePage, offer) {
    player(0);
    auto offer = std::make_shared<client::net::data::mystery::MysteryData>();
    // Four goods that differ in what they are and what they cost. Only good 2 has state 1.
    // Negative ids stand where the others have item ids: good 2 costs 800 of -2, good 3 gives 5000
    // of -2 for 20 of -1.
    offer->fromObject(
        {{"yuanBaoNum", 5},
         {"nextFreeTime", 10799500},
         {"constYuanbao", 50},
         {"goods",
          Json::array(
              {{{"id", 1}, {"state", 0}, {"itemId", 28000001}, {"num", 1}, {"costId", 24000090}, {"costNum", 10}},
               {{"id", 2}, {"state", 1}, {"itemId", 24000001}, {"num", 2}, {"costId", -2}, {"costNum", 800}},
               {{"id", 3}, {"state", 0}, {"itemId", -2}, {"num", 5000}, {"costId", -1}, {"costNum", 20}},
               {{"id", 4}, {"state", 0}, {"itemId", 14000001}, {"num", 2}, {"costId", 24000090}, {"costNum", 4}}})}});
    // No showPage here: the page has to come up from the manager's handling of the offer.
    hub().data().manager<client::ui::data::CorvasseDataManager>().onOpenMystery(offer);
    settleFrames();
}

GALLERY_SCREEN(ChongZhiYouLiPopWindow, tiers) {
    player(0, 10);
    auto r = std::make_shared<client::net::data::huodong::cz::CzHuodongQueryRes>();
    // The numbers place the player between the tiers. With 400 charged, total tier 1 at 100 is
    // reached and tier 2 at 1000 is not. The repeating tier at 300 fits once into 400, which
    // agrees with its value of 1. Each index under resultGainInfo names the action with the same
    // key under resource, so a new tier needs an entry in both.
    r->fromObject(
        {{"huoDongId", 3},
         {"chargeTotal", 400},
         {"resultGainInfo",
          {{"total", Json::array({{{"index", 1}, {"value", 2}}, {{"index", 2}, {"value", 0}}})},
           {"every", Json::array({{{"index", 1}, {"value", 1}}})}}},
         {"resource",
          {{"info", {{"beginTime", "2026-12-01 00:00:00"}, {"endTime", "2027-01-31 23:59:59"}, {"desc", "说明"}}},
           {"actions",
            {{"total",
              {{"1",
                {{"cash", 100},
                 {"items", Json::array({{{"id", 0}, {"count", 100}, {"type", "yuanBao"}},
                                        {{"id", 24000001}, {"count", 2}, {"type", "item"}}})}}},
               {"2",
                {{"cash", 1000},
                 {"items", Json::array({{{"id", 0}, {"count", 20000}, {"type", "yinBi"}},
                                        {{"id", 25070001}, {"count", 5}, {"type", "item"}},
                                        {{"id", 22010001}, {"count", 1}, {"type", "item"}}})}}}}},
             {"every",
              {{"1",
                {{"cash", 300},
                 {"items", Json::array({{{"id", 0}, {"count", 5000}, {"type", "yinBi"}},
                                        {{"id", 24000091}, {"count", 1}, {"type", "item"}}})}}}}}}}}}});
    // The result is handed over before the window is opened, so that the window has tiers to show.
    hub().data().manager<client::ui::data::CzylDataManager>().receiveCZYLResult(r);
    hub().data().manager<client::ui::data::CzylDataManager>().openCZYLWindow();
    settleFrames();
}

}  // namespace gallery
