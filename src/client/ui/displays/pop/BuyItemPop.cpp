/*
 * Builds the quantity window for one cash-shop article and turns the chosen amount into a purchase
 * request. configUI lays out the prompt, the stepping row, the total and the two closing buttons.
 * A tap goes through onStep to step, which works on its arguments alone; the result is kept in
 * _quantity and drawn by showQuantity. OK chooses the shop request by item type and closes the
 * window without waiting for an answer.
 */
#include "client/ui/displays/pop/BuyItemPop.h"

#include <algorithm>

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/common/dat/rows/VipRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/CashShopDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Image.h"
#include "engine/display/TextMarkup.h"

namespace client::ui::displays::pop {

namespace {

game::dataCenter::DataCenter& dataCenter() { return croe::GameHandle::getInstance().data(); }

data::CashShopDataManager* shop() { return dataCenter().cashShopData.get(); }

}  // namespace

BuyItemPop::BuyItemPop(data::CashArticle article, std::string itemType, bool showResult)
    : KLPopupWindow(true), _article(std::move(article)), _itemType(std::move(itemType)), _showResult(showResult) {
    setDesignHeight(WINDOW_HEIGHT);
    addAtlas(ATLAS);
}

BuyItemPop::~BuyItemPop() = default;

// A step of -10 from 25 gives 15, but from 8 it gives 1. At price 30 with 400 gold, +10 from 5
// asks for 15 units at 450, so it falls back to 400 / 30 = 13; from there +1 would cost 420 and
// leaves 13. Prices of 0 or less return early, so the division cannot meet a zero.
int BuyItemPop::step(int quantity, int delta, int origPrice, long long gold) {
    if (delta < 0) return delta <= -10 ? (quantity > 10 ? quantity - 10 : 1) : (quantity > 1 ? quantity - 1 : quantity);
    if (origPrice <= 0) return quantity + delta;
    // The cast widens the quantity before the multiplication, so a large order is compared in 64
    // bits.
    if ((long long)(quantity + delta) * origPrice <= gold) return quantity + delta;
    return delta >= 10 ? int(std::max<long long>(0, gold / origPrice)) : quantity;
}

bool BuyItemPop::isVipLiBao(long long itemId) { return common::dat::isVipGiftPack(itemId); }

void BuyItemPop::configUI() {
    setTitle(TITLE);
    const std::string& name = _article.name;

    const kit::Builder panel(*this, getAtlas(ATLAS), _subscriptions, contentBox());
    kit::TextStyle prompt = kit::styles::windowBold();
    prompt.hAlign = engine::display::TextField::HAlign::CENTER;
    // The text is markup, so the name is escaped; a '<' in it would otherwise be read as the start
    // of a tag.
    panel.text("您购买\"<font color='#753F27'>" + engine::display::TextMarkup::escape(name) + "</font>\"的数量",
               {20, 120, panel.width() - 40, 50}, prompt);

    auto quantity = panel.row(kit::topCentre(0, 190), 12);
    const bool libao = _itemType == LIBAO;
    // The tap handler outlives this lambda, so it holds its own copy of delta. The disabled
    // picture is the skin name plus "_disabled" unless a name is passed, and is set only when an
    // image is found.
    auto stepButton = [&](const char* skin, int delta, const char* disabled = nullptr) {
        kit::Look look;
        look.up = skin;
        look.down = std::string(skin) + "_down";
        look.skins = getAtlas(ATLAS);
        components::KLButton& button = quantity.button(look, [this, delta] { onStep(delta); });
        const std::string off = disabled ? disabled : std::string(skin) + "_disabled";
        if (auto image = common::KLUtil::getImage(off, getAtlas(ATLAS))) button.setDisabledSkin(std::move(image));
        return &button;
    };
    // The row places items in the order they are added, so the minus buttons come before the count
    // and the plus buttons after it. For a gift pack the four references stay empty and stepButton
    // returns null.
    if (!libao) {
        _cutMax = stepButton("btn_cut_max", -10);
        _cut = stepButton("btn_cut", -1);
    }
    kit::TextStyle number = kit::styles::windowBold();
    number.hAlign = engine::display::TextField::HAlign::CENTER;
    number.vAlign = engine::display::TextField::VAlign::CENTER;
    engine::display::TextField& count = quantity.text("1", {120, 60}, number);
    _count = &count;
    if (!libao) {
        _add = stepButton("btn_add", 1);
        _addMax = stepButton("btn_add_max", 10, "btn_add_max_disbaled");
    }
    // The number box behind the count, where the row has put it.
    const kit::Box placed = panel.boxOf(count);
    const kit::Box at{placed.x, placed.y, 120, 60};
    // The box is added after the count, so it takes over the count's child index to be drawn
    // beneath it.
    if (auto* box = panel.nine(GameUI::atlas_icon2(), "numBg_input", {20, 20, 1, 1}, at))
        setChildIndex(*box, getChildIndex(count));

    auto totalRow = panel.row(kit::topCentre(0, 280), 10);
    totalRow.text("总价：", {90, 40}, kit::styles::windowBold());
    _totalLabel = &totalRow.add(kit::iconLabel({.width = 140, .icon = "gold", .fontSize = FontSize::NORMAL()}));
    showQuantity();

    const kit::Builder frame(*this, _atlas, _subscriptions, contentBox());
    auto buttons = frame.row(kit::bottomCentre(0, -60), 60);
    buttons.button(kit::looks::yellowBig("text_close"), [this] { closeWindow(); });
    _ok = &buttons.button(kit::looks::redBig("text_ok"), [this] { onOk(); });
}

components::KLButton* BuyItemPop::stepButton(int delta) const {
    switch (delta) {
        case -10:
            return _cutMax.get();
        case -1:
            return _cut.get();
        case 1:
            return _add.get();
        case 10:
            return _addMax.get();
        default:
            return nullptr;
    }
}

void BuyItemPop::onStep(int delta) {
    const auto& player = dataCenter().player;
    _quantity = step(_quantity, delta, origPrice(), player ? player->yuanbao : 0);
    showQuantity();
}

// The total is what the purchase costs: the special price when the article has one.
void BuyItemPop::showQuantity() {
    _total = (long long)unitPrice() * _quantity;
    if (auto* count = _count.get()) count->setText(std::to_string(_quantity));
    if (auto* label = _totalLabel.get()) label->setText(std::to_string(_total));
}

void BuyItemPop::onOk() {
    using data::CashShopDataManager;
    const long long itemId = _article.itemId();
    auto* manager = shop();
    if (!manager) return closeWindow();
    // A VIP gift pack is requested by the article's reqVip, another gift pack by the sn of its
    // entry in the gift-pack category. If that entry is not found, nothing is sent and the window
    // still closes.
    if (_itemType == LIBAO) {
        if (isVipLiBao(itemId)) {
            manager->requestBuyVipLibao(_article.reqVip);
        } else if (const auto box = CashShopDataManager::getCashItem(itemId, CashShopDataManager::LIBAO)) {
            manager->requestBuyItem(box->row.sn, _quantity, _showResult);
        }
    } else {
        // The gold check covers one unit at the list price; the server decides the rest.
        manager->buyArticle(itemId, _quantity, _showResult);
    }
    closeWindow();
}

}  // namespace client::ui::displays::pop
