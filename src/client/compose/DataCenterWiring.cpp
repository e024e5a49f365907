// The data centre's wiring to the features built on it: the data managers it owns and the
// hooks that open their windows. It lives with the other composition roots, so the data
// centre itself includes no screen.
#include "client/game/dataCenter/DataCenter.h"

#include "client/croe/GameHandle.h"
#include "client/game/Feature.h"
#include "client/game/IPlayerCreateFlow.h"
#include "client/net/data/item/LibaoData.h"
#include "client/net/data/item/ExpCardUseRes.h"
#include "client/net/data/item/ItemData.h"
#include "client/net/data/equip/MergeStoneRes.h"
#include "client/net/data/item/SimpleItemData.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/displays/fire/FirePage.h"
#include "client/ui/displays/qiyu/QiYuPage.h"
#include "client/ui/displays/qiyu/XueZhanCell.h"
#include "client/net/data/huodong/CaiQuanDoResult.h"
#include "client/net/data/huodong/CaiQuanQueryReuslt.h"
#include "client/net/data/huodong/XuyuanRes.h"
#include "client/ui/data/CaiQuanDataManager.h"
#include "client/ui/data/CanJuanDataManager.h"
#include "client/ui/data/QiYuDataManager.h"
#include "client/ui/data/CashShopDataManager.h"
#include "client/ui/data/DruskManager.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/data/FBDataManager.h"
#include "client/ui/data/FightDataManager.h"
#include "client/ui/data/InfoPopDataManager.h"
#include "client/ui/data/NoticeDataManager.h"
#include "client/ui/data/PkDataManager.h"
#include "client/ui/data/RenDaoManager.h"
#include "client/net/data/spirit/SpiritData.h"
#include "client/net/data/worldboss/WorldBossFightPrize.h"
#include "client/net/data/worldboss/WorldBossPaiHang.h"
#include "client/net/data/worldboss/WorldBossPaihangPrize.h"
#include "client/net/data/worldboss/WorldBossSummary.h"
#include "client/fight/FightPage2.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/PageClass.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/SkillDataManager.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/data/VipDataManager.h"
#include "client/ui/data/WarDataManager.h"
#include "client/ui/data/XinFaDataManager.h"
#include "client/ui/data/XueZhanDataManager.h"
#include "client/ui/displays/bag/LiBaoInfoWindow.h"
#include "client/ui/displays/baoshi/GemStoneDataManger.h"
#include "client/ui/displays/chongzhi/ChongZhiCenterPage.h"
#include "client/ui/displays/chongzhi/ChongZhiKaPage.h"
#include "client/ui/displays/pop/ChongZhiPopWindow.h"
#include "client/ui/displays/guide/GuideManager.h"
#include "client/ui/displays/index/FirstPage.h"
#include "client/ui/displays/pk/UseItemWindow.h"
#include "client/ui/displays/team/ChuanGongPopWindow.h"

namespace client::game::dataCenter {

namespace {

using ui::components::KLPopUpManager;

// The recharge prompts and windows: the gold checks' prompts, the recharge window, and what the
// recharge manager asks of the open payment pages.
void wireRecharge(DataCenter& data) {
    namespace pop = ui::displays::pop;
    namespace chongzhi = ui::displays::chongzhi;
    auto& windows = data.vipData->windows;
    windows.resetChongzhi = [] {
        if (auto* window = KLPopUpManager::getPopUpByClassName<pop::ChongZhiPopWindow>()) window->resetChongzhi();
    };
    windows.closePaymentPages = [](bool success) {
        KLPopUpManager::removePopUpByClassName<chongzhi::ChongZhiKaPage>();
        if (success) KLPopUpManager::removePopUpByClassName<chongzhi::ChongZhiCenterPage>();
    };
}

// The stakes game's model takes its two replies; the prayer's outcome goes to the hub's model,
// and the prayer effect counts with the atlas the first prayer cell handed to it.
void wireChanceTraining(DataCenter& centre) {
    centre.hooks.caiQuanOnUpdateQueryResult =
        [&centre](std::shared_ptr<net::data::huodong::CaiQuanQueryReuslt> result) {
            centre.manager<ui::data::CaiQuanDataManager>().onUpdateQueryResult(std::move(result));
        };
    centre.hooks.caiQuanOnCaiQuanResult = [&centre](std::shared_ptr<net::data::huodong::CaiQuanDoResult> result) {
        centre.manager<ui::data::CaiQuanDataManager>().onCaiQuanResult(std::move(result));
    };
    centre.hooks.qiyuOnXuyuanResult = [&centre](std::shared_ptr<net::data::huodong::XuyuanRes> res) {
        centre.manager<ui::data::QiYuDataManager>().onXuyuanResult(std::move(res));
    };
    centre.hooks.xuyuanCountAtlas = [&centre] {
        return centre.manager<ui::data::QiYuDataManager>().xuyuan_count_atals;
    };
}

// The world boss: its replies and prizes reach its manager, the end of a world-boss playback
// shows the pending prize, and the manager stops a playback on stage through the fight page.
void wireWorldBoss(DataCenter& data) {
    using namespace net::data::worldboss;
    auto& drusk = data.manager<ui::data::DruskManager>();
    data.hooks.druskOnPaiHang = [&drusk](std::shared_ptr<WorldBossPaiHang> r) { drusk.onPaiHang(std::move(r)); };
    data.hooks.druskShowFightPrize = [&drusk](std::shared_ptr<WorldBossFightPrize> r) {
        drusk.showFightPrize(std::move(r));
    };
    data.hooks.druskShowPaihangPrize = [&drusk](std::shared_ptr<WorldBossPaihangPrize> r) {
        drusk.showPaihangPrize(std::move(r));
    };
    data.hooks.druskShowSummary = [&drusk](std::shared_ptr<WorldBossSummary> r) { drusk.showSummary(std::move(r)); };
    data.hooks.showDruskPrizeNow = [&drusk] { drusk.showPrizeNow(); };
    drusk.hooks.stopFightPlayback = [] {
        ui::GameUI* root = ui::GameUI::current();
        auto* playback = root ? dynamic_cast<client::fight::FightPage2*>(root->getUiFromStage(
                                    ui::data::PageClass::of<client::fight::FightPage2>("FightPage2")))
                              : nullptr;
        if (playback) playback->skipFightScene();
        return playback != nullptr;
    };
}

// The blood battle: its replies reach its manager, leaving a blood-battle fight's result asks for
// the run's next step, and the pages coming back from the cache take the manager's mark.
void wireBloodBattle(DataCenter& data) {
    auto& xueZhan = data.manager<ui::data::XueZhanDataManager>();
    data.hooks.xueZhanData = [&xueZhan] { return &xueZhan; };
    data.hooks.takeXueZhanInBattle = [&xueZhan] { return xueZhan.takeInBattle(); };
    data.hooks.onBattleTowerEnd = [&xueZhan](bool won) { xueZhan.onBattleEnd(won); };
    // The blood battle's cell is the page "09" shows now.
    xueZhan.hooks.bloodBattleCellCurrent = [] {
        static const auto fire = ui::data::PageClass::of<ui::displays::fire::FirePage>("FirePage");
        const auto* page =
            dynamic_cast<const ui::displays::fire::FirePage*>(croe::GameHandle::getInstance().getUiFromStage(fire));
        return page && dynamic_cast<const ui::displays::qiyu::XueZhanCell*>(page->curentPageView()) != nullptr;
    };
}

}  // namespace

DataCenter::DataCenter()
    : bagData(std::make_unique<ui::data::BagDataManager>()),
      infoPopData(std::make_unique<ui::data::InfoPopDataManager>()),
      fightData(std::make_unique<ui::data::FightDataManager>()),
      warData(std::make_unique<ui::data::WarDataManager>()),
      pkData(std::make_unique<ui::data::PkDataManager>()),
      fbDataM(std::make_unique<ui::data::FBDataManager>()),
      noticeData(std::make_unique<ui::data::NoticeDataManager>()),
      vipData(std::make_unique<ui::data::VipDataManager>()),
      cashShopData(std::make_unique<ui::data::CashShopDataManager>()),
      equipData(std::make_unique<ui::data::EquipDataManager>()),
      gemStoneData(std::make_unique<ui::displays::baoshi::GemStoneDataManger>()),
      skillData(std::make_unique<ui::data::SkillDataManager>()),
      canjuanData(std::make_unique<ui::data::CanJuanDataManager>()),
      roleData(std::make_unique<ui::data::RoleDataManger>()),
      teamData(std::make_unique<ui::data::TeamDataManager>()),
      xinFaData(std::make_unique<ui::data::XinFaDataManager>()),
      rendaoData(std::make_unique<ui::data::RenDaoManager>()) {
    for (int i = 0; i < static_cast<int>(listRankConfig.size()); ++i) listRankConfig[i].type = i;
    for (const Feature& feature : features())
        for (const Feature::Manager& manager : feature.managers()) _managers.emplace_back(manager.type, manager.make());
    bagData->hooks.qiYuItemDataChanged = [] {
        if (auto* page = ui::displays::qiyu::QiYuPage::current()) page->onItemDataChanged();
    };
    bagData->hooks.useItemWindowUpdate = [](const net::data::item::ItemData& item) {
        if (auto* window = ui::displays::pk::UseItemWindow::open()) window->updateItemCount(item);
    };
    wireRecharge(*this);
    wireChanceTraining(*this);
    wireWorldBoss(*this);
    wireBloodBattle(*this);
    hooks.onRobberyFightOver = [this] { canjuanData->onRobberyFightOver(); };
    hooks.onUpdateSpiritInfo = [this](std::shared_ptr<net::data::spirit::SpiritData> spirit) {
        rendaoData->onUpdateSpiritInfo(spirit);
    };
    hooks.homeOnStage = [] {
        static const auto home = ui::data::PageClass::of<ui::displays::index::FirstPage>("FirstPage");
        return croe::GameHandle::getInstance().getUiFromStage(home) != nullptr;
    };
    hooks.onGuideUserData = [] { ui::displays::guide::GuideManager::getInstance().onUserData(); };
    hooks.onPlayerCreated = [] { ui::displays::guide::GuideManager::getInstance().onCreatePlayerSuccess(); };
    hooks.onMergeStoneRes = [this](const net::data::equip::MergeStoneRes& res) {
        gemStoneData->updateStoneLevelUpPop(res);
    };
    // The transfer's stone window, while it is open, follows the bag's counts.
    bagData->hooks.stonePickerSetData = [this](const std::shared_ptr<net::data::item::ItemBagData>& bag) {
        if (auto* window = dynamic_cast<ui::displays::team::ChuanGongPopWindow*>(roleData->chuangongPop.get()))
            window->setData(bag);
    };
}

DataCenter::~DataCenter() = default;

}  // namespace client::game::dataCenter
