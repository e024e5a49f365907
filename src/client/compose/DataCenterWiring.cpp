// The data centre's wiring to the features built on it: the data managers it owns and the
// hooks that open their windows. It lives with the other composition roots, so the data
// centre itself includes no screen.
#include "client/game/dataCenter/DataCenter.h"

#include "client/game/Feature.h"
#include "client/game/IPlayerCreateFlow.h"
#include "client/idea/activity/ActivityDataManager.h"
#include "client/idea/activity/monthsign/MonthSignWindow.h"
#include "client/net/data/item/LibaoData.h"
#include "client/net/data/item/ExpCardUseRes.h"
#include "client/net/data/item/ItemData.h"
#include "client/net/data/equip/MergeStoneRes.h"
#include "client/net/data/item/SimpleItemData.h"
#include "client/net/data/player/TiliRecoverRes.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/displays/qiyu/QiYuPage.h"
#include "client/ui/data/CanJuanDataManager.h"
#include "client/ui/data/CashShopDataManager.h"
#include "client/ui/data/CzylDataManager.h"
#include "client/ui/data/ChengHaoManager.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/data/FBDataManager.h"
#include "client/ui/data/FightDataManager.h"
#include "client/ui/data/InfoPopDataManager.h"
#include "client/ui/data/NoticeDataManager.h"
#include "client/ui/data/PkDataManager.h"
#include "client/ui/data/QianDaoManager.h"
#include "client/ui/data/RenDaoManager.h"
#include "client/ui/data/RewardDataManager.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/SkillDataManager.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/data/VipDataManager.h"
#include "client/ui/data/WarDataManager.h"
#include "client/ui/data/XinFaDataManager.h"
#include "client/ui/displays/bag/LiBaoInfoWindow.h"
#include "client/ui/displays/baoshi/GemStoneDataManger.h"
#include "client/ui/displays/chongzhi/ChongZhiCenterPage.h"
#include "client/ui/displays/chongzhi/ChongZhiKaPage.h"
#include "client/ui/displays/pop/ChongZhiConfirmWindow.h"
#include "client/ui/displays/pop/ChongZhiPopWindow.h"
#include "client/ui/displays/pop/YuanBaoNoticeWindow.h"
#include "client/ui/displays/chenghao/ChengHaoUpGrade.h"
#include "client/ui/displays/qiandao/QianDaoPopWindow.h"
#include "client/ui/displays/guide/GuideManager.h"
#include "client/ui/displays/pk/UseItemWindow.h"
#include "client/ui/displays/kuafu/TeamRoleAddExpPopWindow.h"
#include "client/ui/displays/kuafu/TeamRoleAddExpResultPopWindow.h"
#include "client/ui/displays/pop/DisconnectPop.h"
#include "client/ui/displays/pop/InfoPopWindow.h"
#include "client/ui/displays/team/ChuanGongPopWindow.h"
#include "client/ui/displays/store/StorePage.h"
#include "client/ui/displays/team/TeamPage.h"

namespace client::game::dataCenter {

namespace {

using ui::components::KLPopUpManager;

// The recharge prompts and windows: the gold checks' prompts, the recharge window, and what the
// recharge manager asks of the open payment pages.
void wireRecharge(DataCenter& data) {
    namespace pop = ui::displays::pop;
    namespace chongzhi = ui::displays::chongzhi;
    data.hooks.createYuanBaoNoticeWindow = [] { return std::make_unique<pop::YuanBaoNoticeWindow>(); };
    data.hooks.createChongZhiConfirmWindow = [] { return std::make_unique<pop::ChongZhiConfirmWindow>(); };
    data.hooks.createChongZhiPopWindow = [] { return std::make_unique<pop::ChongZhiPopWindow>(); };
    data.hooks.refreshFirstPay = [] {
        if (auto* shop = ui::displays::store::StorePage::onStage()) shop->refreshFirstPay();
    };
    data.hooks.refreshChongZhiWindow = [] {
        if (auto* window = KLPopUpManager::getPopUpByClassName<pop::ChongZhiPopWindow>()) window->refreshData();
    };
    auto& windows = data.vipData->windows;
    windows.resetChongzhi = [] {
        if (auto* window = KLPopUpManager::getPopUpByClassName<pop::ChongZhiPopWindow>()) window->resetChongzhi();
    };
    windows.closePaymentPages = [](bool success) {
        KLPopUpManager::removePopUpByClassName<chongzhi::ChongZhiKaPage>();
        if (success) KLPopUpManager::removePopUpByClassName<chongzhi::ChongZhiCenterPage>();
    };
    windows.showGoldReceived = [](int gold) {
        net::data::item::SimpleItemData entry;
        entry.itemid = -1;
        entry.quantity = gold;
        KLPopUpManager::addPopUp(std::make_unique<ui::displays::bag::LiBaoInfoWindow>(
            ui::displays::bag::LiBaoInfoWindow::Items{entry}, ui::displays::bag::LiBaoInfoWindow::BAG));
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
      rewardData(std::make_unique<ui::data::RewardDataManager>()),
      chengHaoData(std::make_unique<ui::data::ChengHaoManager>()),
      qiandaoPopData(std::make_unique<ui::data::QianDaoManager>()),
      activityDataM(std::make_unique<idea::activity::ActivityDataManager>()),
      noticeData(std::make_unique<ui::data::NoticeDataManager>()),
      vipData(std::make_unique<ui::data::VipDataManager>()),
      cashShopData(std::make_unique<ui::data::CashShopDataManager>()),
      czylData(std::make_unique<ui::data::CzylDataManager>()),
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
    bagData->hooks.createExpCardPicker = [](int cardId) -> ui::data::BagDataManager::Window {
        return std::make_unique<ui::displays::kuafu::TeamRoleAddExpPopWindow>(cardId);
    };
    bagData->hooks.createExpCardResultWindow =
        [](std::shared_ptr<net::data::item::ExpCardUseRes> res) -> ui::data::BagDataManager::Window {
        if (!res) return nullptr;
        return std::make_unique<ui::displays::kuafu::TeamRoleAddExpResultPopWindow>(*res);
    };
    chengHaoData->windows.upgrade = [](ui::data::crew::ChengHaoInfo info) -> Window {
        return std::make_unique<ui::displays::chenghao::ChengHaoUpGrade>(std::move(info));
    };
    activityDataM->windows.monthSign = [](std::shared_ptr<idea::activity::monthsign::MonthSignData> data) -> Window {
        return std::make_unique<idea::activity::monthsign::MonthSignWindow>(std::move(data));
    };
    activityDataM->windows.gainGoods = [](std::shared_ptr<net::data::item::LibaoData> data) -> Window {
        return std::make_unique<ui::displays::bag::LiBaoInfoWindow>(data->items.value());
    };
    hooks.createQianDaoPopWindow = []() -> Window {
        return std::make_unique<ui::displays::qiandao::QianDaoPopWindow>();
    };
    hooks.createDisconnectPop = [] { return std::make_unique<ui::displays::pop::DisconnectPop>(); };
    wireRecharge(*this);
    // The recharge rebate: its queries, the home page's button and whether it shows.
    hooks.requestOpenCZYLWindow = [this](bool isQueryResource) { czylData->requestOpenCZYLWindow(isQueryResource); };
    hooks.czylOpen = [this] { return czylData->czylOpen; };
    hooks.openCZYLWindowFromHome = [this] { czylData->openFromHome(); };
    hooks.onGuideUserData = [] { ui::displays::guide::GuideManager::getInstance().onUserData(); };
    // The home line-up strip has asked for the line-up page: it opens on the tapped slot.
    hooks.selectTeamRole = [this](int position) {
        roleData->selectRolePos = position;
        ui::displays::team::TeamPage::show(position);
    };
    hooks.createInfoPopWindow = [](const std::shared_ptr<const engine::display::TextureAtlas>& atlas,
                                   std::shared_ptr<net::data::player::TiliRecoverRes> res) -> Window {
        if (!res) return nullptr;
        return std::make_unique<ui::displays::pop::InfoPopWindow>(atlas, *res);
    };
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
