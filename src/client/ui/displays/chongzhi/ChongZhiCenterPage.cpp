/*
 * Shows the account and its balance above a grid of payment tiles and sends each tap down one of
 * three paths. onTile works from the tile's place in the table: tiles with a card code go to the
 * card page, the first tile to the platform's wallet and the remaining one to a web payment
 * address. Balance and order are read from the shared data centre when needed, while the price
 * given at construction is passed on to the balance query and the card page. The page joins the
 * return queue when it is built and must leave it before it goes away.
 */
#include "client/ui/displays/chongzhi/ChongZhiCenterPage.h"

#include "client/common/LocalParams.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/platforms/IPlatform.h"
#include "client/platforms/PlatformConfig.h"
#include "client/ui/GameUI.h"
#include "client/ui/common/ReturnPanelHandler.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/VipDataManager.h"
#include "client/ui/displays/chongzhi/ChongZhiKaPage.h"
#include "client/ui/displays/pop/URLPopWindow.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::chongzhi {

namespace {

// The layout in configUI divides the panel by 8, twice this number, so the two must change
// together.
constexpr int TILES_PER_ROW = 4;
constexpr float TILE_ROW_GAP = 160;
constexpr std::uint32_t RED = 0xff0000;

game::dataCenter::DataCenter& dataCenter() { return croe::GameHandle::getInstance().data(); }
data::VipDataManager& vip() { return *dataCenter().vipData; }

kit::TextStyle red() {
    kit::TextStyle style = kit::styles::windowBold();
    style.color = RED;
    style.markup = false;
    return style;
}

}  // namespace

// Order matters here: onTile treats place 0 as the wallet, and any other row with an empty code as
// web payment. The table is static, so references to its rows stay valid while callbacks hold just
// an index.
const std::vector<ChongZhiCenterPage::Tile>& ChongZhiCenterPage::tiles() {
    static const std::vector<Tile> table = {
        {"icon_zhifubao", "支付宝", ""},           {"icon_yinlian", "易宝银联支付", ""},
        {"icon_yidong", "移动充值卡", "SZX"},      {"icon_liantong", "联通充值卡", "UNICOM"},
        {"icon_dianxin", "电信充值卡", "TELECOM"}, {"icon_qq", "Q币卡", "QQCARD"},
        {"icon_snda", "盛大卡", "SNDACARD"},       {"icon_wangyi", "网易卡", "NETEASE"},
        {"icon_sohu", "搜狐卡", "SOHU"},           {"icon_juren", "征途卡", "ZHENGTU"},
        {"icon_wanmei", "完美卡", "WANMEI"},       {"icon_junwang", "骏网一卡通", "JUNNET"},
    };
    return table;
}

// The second argument is accepted but not used. The queue is given the page by reference, so the
// page has to be taken out again; dispose and the destructor both see to that.
ChongZhiCenterPage::ChongZhiCenterPage(int price, int /*bonus*/) : KLPopupWindow(false, false), _price(price) {
    setDesignHeightOfStage();
    addAtlas(ATLAS);
    common::ReturnPanelHandler::inst().addToQueue(*this);
}

ChongZhiCenterPage::~ChongZhiCenterPage() { common::ReturnPanelHandler::forget(*this); }

void ChongZhiCenterPage::configUI() {
    const Atlas atlas = getAtlas(ATLAS);
    const kit::Builder page(*this, atlas, _subscriptions);
    page.skin(kit::picture("bg"), page.fill());
    page.image("title", kit::topCentre(0, 20));
    kit::Look back = kit::looks::skinned("btn_back", "btn_back_down");
    back.skins = GameUI::atlas_icon3();
    page.button(back, kit::at(20, 20), [this] { returnToLastPnl(); });

    const std::string account =
        client::common::LocalParams::getInstance().readString(client::common::LocalParams::PARAM_ACCOUNT).value_or("");
    auto accountLine = page.row(kit::at(40, 110), 0);
    accountLine.text("当前帐户：", {160, 40}, kit::styles::windowBold());
    accountLine.text(account, {360, 40}, red());
    auto goldLine = page.row(kit::at(40, 155), 0);
    goldLine.text("帐户余额：", {160, 40}, kit::styles::windowBold());
    _gold = &goldLine.text("", {140, 40}, red());
    goldLine.text("个元宝", {120, 40}, kit::styles::windowBold());
    // The gold field is created empty and filled here by the same function that refresh uses.
    redrawGold();
    page.button(kit::looks::redBig("text_refresh"), kit::at(40, 205), [this] { refresh(); });

    const kit::Builder panel = page.within(page.fill({.top = 300, .right = 30, .bottom = 40, .left = 30}));
    panel.nine(GameUI::atlas_icon2(), "descBg", {20, 20, 1, 1}, panel.fill());
    panel.text("请选择支付方式", {0, 15, panel.width(), 40}, kit::styles::windowCentred());
    // Four tiles to a row, each picture centred on an eighth line of the panel.
    for (std::size_t i = 0; i < tiles().size(); ++i) {
        const Tile& tile = tiles()[i];
        const kit::Size picture = panel.regionSize(tile.picture);
        // In a panel 800 wide the four centres lie at 100, 300, 500 and 700. Tile 5 is the second
        // in the second row: its centre is 300 and its top is 70 + 160 = 230.
        const float centre = panel.width() * static_cast<float>(2 * (i % TILES_PER_ROW) + 1) / 8;
        const float top = 70 + static_cast<float>(i / TILES_PER_ROW) * TILE_ROW_GAP;
        // The same picture serves for both the normal and the pressed state.
        kit::Look look = kit::looks::skinned(tile.picture, tile.picture);
        look.skins = atlas;
        panel.button(look, kit::at(centre - picture.width / 2, top), [this, i] { onTile(i); });
        kit::TextStyle caption = kit::styles::rowText();
        caption.hAlign = engine::display::TextField::HAlign::CENTER;
        panel.text(tile.caption, {centre - 70, top + picture.height + 5, 140, 36}, caption);
    }
}

// Shows 0 while there is no player record, and does nothing if the field is not there.
void ChongZhiCenterPage::redrawGold() {
    const auto& player = dataCenter().player;
    if (auto* gold = _gold.get()) gold->setText(std::to_string(player ? player->yuanbao : 0));
}

void ChongZhiCenterPage::refresh() {
    // The number passed to the callback is ignored; the balance is read afresh from the player
    // record.
    _refresh = vip().requestQueryPlatformBi([this](int) { redrawGold(); }, _price);
}

void ChongZhiCenterPage::onTile(std::size_t place) {
    if (place >= tiles().size()) return;
    const Tile& tile = tiles()[place];
    // Tests the first character of the code, so a tile without a card needs an empty string and
    // not a null pointer.
    if (*tile.cardKind) return onCardKind(tile.cardKind);
    if (place == 0) {
        platforms::IPlatform& platform = platforms::PlatformConfig::platform();
        // Without a wallet of the channel the tap would do nothing at all: the player is told.
        if (!platform.hasWalletPayment())
            croe::GameHandle::getInstance().addSystemNotice(WALLET_UNAVAILABLE);
        else if (const auto& order = vip().chongzhiData)
            platform.pay(*order);
        return;
    }
    // The callback captures nothing from the page, so opening the address does not depend on the
    // page's state.
    _webPay = vip().requestWebPay([](const std::string& url) {
        components::KLPopUpManager::addPopUp(std::make_unique<pop::URLPopWindow>(url, WEB_TITLE, false));
    });
}

// The limit is checked against productPrice in the cached order, not against _price. A price equal
// to the limit passes, and without an order or that field there is nothing to compare, so the card
// page opens.
void ChongZhiCenterPage::onCardKind(const std::string& code) {
    const auto& order = vip().chongzhiData;
    const auto price = order && order->is_object() && order->contains("productPrice")
                           ? data::VipDataManager::fenOf((*order)["productPrice"])
                           : std::nullopt;
    if (price && *price > CARD_LIMIT_FEN) {
        croe::GameHandle::getInstance().addSystemNotice(CARD_LIMIT_NOTICE);
        return;
    }
    components::KLPopUpManager::addPopUp(std::make_unique<ChongZhiKaPage>(code, _price));
    closeWindow();
}

void ChongZhiCenterPage::returnToLastPnl() { closeWindow(); }

void ChongZhiCenterPage::dispose() {
    if (disposed()) return;
    // The page leaves the return queue before the base class disposes of it, so the queue does not
    // keep a page already taken down. The check above makes a second call harmless.
    common::ReturnPanelHandler::inst().removeFromQueue(*this);
    KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::chongzhi
