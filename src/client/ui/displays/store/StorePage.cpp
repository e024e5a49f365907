/*
 * Runs the cash shop page: a tab strip, a pay button and one content area that holds the view of
 * the chosen tab. A tab change goes through onTabChange() to showTab(), which builds a view on its
 * first visit and afterwards moves it between the content and the off-stage _parking sprite.
 * Server replies arrive at the setData() overloads, which pass them to the view concerned, whether
 * it is shown or parked. Most methods test their node references first, as these are empty until
 * initUI() has run.
 */
#include "client/ui/displays/store/StorePage.h"

#include "client/common/KLUtil.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/cashshop/RecruitInfoRes.h"
#include "client/net/data/huodong/LevelPrizeQueryRes.h"
#include "client/net/data/player/FirstChargeRes.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLTitlePanel.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/CashShopDataManager.h"
#include "client/ui/data/VipDataManager.h"
#include "client/ui/displays/store/GetPartnerView.h"
#include "client/ui/displays/store/StoreItemView.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/TitledBoard.h"
#include "engine/display/Image.h"

namespace client::ui::displays::store {

namespace {

using game::dataCenter::ClientDataType;
using kit::Builder;

constexpr const char* TAB_CAPTIONS[] = {"txt_storezhaomu", "txt_storebaozang", "txt_storelihe"};
// The tab strip's height: the content starts under it.
constexpr float TAB_STRIP = 73;

game::dataCenter::DataCenter& dataCentre() { return croe::GameHandle::getInstance().data(); }

}  // namespace

StorePage::StorePage() : UIWindow(0), _parking(std::make_unique<engine::display::Sprite>()) {}

StorePage::~StorePage() = default;

components::KLTitlePanel* StorePage::tabBar() const { return _tabs.get(); }
components::KLButton* StorePage::payButton() const { return _pay.get(); }
GetPartnerView* StorePage::recruitView() const { return _recruit.get(); }
StoreItemView* StorePage::itemView() const { return _items.get(); }
StoreItemView* StorePage::libaoView() const { return _libao.get(); }

// Searches from the topmost child down, so the uppermost page that is not disposed is returned.
// Null when there is no current GameUI or no such page.
StorePage* StorePage::onStage() {
    GameUI* ui = GameUI::current();
    if (!ui) return nullptr;
    auto& board = ui->stageView();
    for (int i = board.numChildren() - 1; i >= 0; --i)
        if (auto* page = dynamic_cast<StorePage*>(board.getChildAt(i)); page && !page->disposed()) return page;
    return nullptr;
}

void StorePage::initialize() {
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
    // The recruit and gift-box replies take this overlay down again in setData().
    components::Loading::showLoading();
}

// Either source is enough: a player record with a charge of 0, or a first-charge reply with a
// charge of 0. When neither has been loaded the answer is false, and the button gets its ordinary
// look.
bool StorePage::neverRecharged() {
    const auto& data = dataCentre();
    if (data.player && data.player->yuanbao_charge == 0) return true;
    const auto& first = data.vipData ? data.vipData->firstChargeRes : nullptr;
    return first && first->charge == 0;
}

void StorePage::initUI() {
    UIWindow::initUI();
    // The tab panel stands where the full-screen pages stand their heading panel.
    const Builder stage(*this, getAtlas(ATLAS), _subscriptions);
    const float top = kit::titledPageTopDesign();
    // Made before the tab strip, because the strip is inserted at this sprite's child index to lie
    // under it.
    auto& content = stage.put(std::make_unique<engine::display::Sprite>(), kit::at(0, top + TAB_STRIP));
    _content = &content;

    auto panel = std::make_unique<components::KLTitlePanel>();
    std::vector<components::KLTitlePanel::Item> items;
    for (const char* caption : TAB_CAPTIONS) items.push_back({caption});
    panel->setDataProvider(std::move(items));
    panel->setSelectIndex(TAB_RECRUIT);
    panel->setOnChangeFun([this] { onTabChange(); });
    // The strip lies beneath the content.
    auto& tabs = addChildAt(std::move(panel), getChildIndex(content));
    stage.moveTo(tabs, kit::at(0, top), {});
    // onTabChange() does nothing while _tabs is empty, so a change reported during the set-up
    // above builds no view before the content size is measured.
    _tabs = &tabs;
    _contentSize = {stage.width(), kit::contentHeightOf(tabs)};

    // The pay button at the right end of the tab strip.
    const Builder strip = stage.within(kit::band(top, TAB_STRIP));
    kit::Look pay;
    pay.up = "first_pay";
    pay.down = "first_pay_down";
    pay.skins = getAtlas(ATLAS);
    _pay = &strip.button(pay, kit::centreRight(-20), [] { dataCentre().openChongZhiWindow(); });
    // Must follow the assignment of _pay; without a button skinPay() only records the flag.
    skinPay(neverRecharged());
}

void StorePage::skinPay(bool firstRecharge) {
    _firstPayLook = firstRecharge;
    auto* button = _pay.get();
    if (!button) return;
    const auto& atlas = getAtlas(ATLAS);
    button->setDefaultSkin(common::KLUtil::getImage(firstRecharge ? "first_pay" : "fm_ui_btn_store_payskin", atlas));
    button->setDownSkin(common::KLUtil::getImage(firstRecharge ? "first_pay_down" : "fm_ui_btn_store_payskin1", atlas));
}

// Switches to the ordinary look without asking neverRecharged() again.
void StorePage::refreshFirstPay() { skinPay(false); }

// Gives -1 before the tab strip exists, which matches no tab.
int StorePage::selectedTab() const { return _tabs ? _tabs->selectIndex() : -1; }

// An index outside the range from TAB_RECRUIT to TAB_LIBAO is ignored and the selection stays.
void StorePage::selectTab(int index) {
    if (_tabs && index >= TAB_RECRUIT && index <= TAB_LIBAO) _tabs->setSelectIndex(index);
}

void StorePage::onTabChange() {
    if (_tabs) showTab(_tabs->selectIndex());
}

void StorePage::showTab(int index) {
    engine::display::Sprite* content = _content.get();
    if (!content) return;
    // The other views wait, not disposed, off the stage.
    while (content->numChildren() > 0) _parking->addChild(content->removeChildAt(0));
    // make() runs only when the reference is empty. Going from recruit to items and back therefore
    // reuses the first GetPartnerView, and its constructor does not send a second request.
    auto place = [&](auto& ref, auto make) {
        if (auto* view = ref.get())
            content->addChild(_parking->removeChild(*view));
        else
            ref = &content->addChild(make());
    };
    const auto atlas = getAtlas(ATLAS);
    switch (index) {
        case TAB_RECRUIT: {
            // Read before place(), which fills _recruit. The guide is offered after it, because
            // offerGuide() needs the view to have a parent.
            const bool first = !_recruit;
            place(_recruit, [&] { return std::make_unique<GetPartnerView>(atlas, _contentSize.height); });
            if (first) _recruit->offerGuide();
            break;
        }
        case TAB_ITEMS:
            place(_items, [&] {
                return std::make_unique<StoreItemView>(data::CashShopDataManager::DAOJU, atlas, _contentSize);
            });
            break;
        // Takes the gift-box tab and also an index that matches no case.
        default:
            place(_libao, [&] {
                return std::make_unique<StoreItemView>(data::CashShopDataManager::LIBAO, atlas, _contentSize);
            });
            break;
    }
}

void StorePage::setData(kit::From<ClientDataType::RECRUIT_INFO>,
                        const std::shared_ptr<net::data::cashshop::RecruitInfoRes>& res) {
    // Without a recruit view, or before the atlas is loaded, the reply is not drawn, but the
    // overlay still goes.
    if (auto* view = _recruit.get(); view && atlasLoadComplete()) view->setData(*res);
    components::Loading::hideLoading();
}

void StorePage::setData(kit::From<ClientDataType::LIBAO_LIST_DATA>,
                        const std::shared_ptr<net::data::huodong::LevelPrizeQueryRes>&) {
    // The reply's content is not read here; the view fetches its rows anew from
    // CashShopDataManager.
    if (auto* view = _libao.get()) view->onBoughtBoxes();
    components::Loading::hideLoading();
}

void StorePage::setData(kit::From<ClientDataType::FIRST_PAY_DATA>,
                        const std::shared_ptr<net::data::player::PlayerData>&) {
    refreshFirstPay();
}

void StorePage::addToCache() {
    // Reaches the recruit view even when it is parked, so its countdowns do not run on while the
    // page is cached.
    if (auto* view = _recruit.get()) view->addToCache();
    UIWindow::addToCache();
}

void StorePage::createFromCache() {
    UIWindow::createFromCache();
    // The countdowns were stopped on the way into the cache, so the times left have to be asked
    // for again; the reply restarts them through setData().
    if (selectedTab() == TAB_RECRUIT && dataCentre().cashShopData) dataCentre().cashShopData->requestRecruitCooldown();
}

void StorePage::dispose() {
    // The parked views are not among the page's own children, so they are removed here before the
    // base class disposes of the page.
    _parking->removeAllChildren();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::store
