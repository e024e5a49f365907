/*
 * Shows what a recharge will cost and sends it on confirmation. configUI reads the account from
 * the local parameters and the balance from the player data once, so the lines do not follow later
 * changes. OK closes the page and then asks the VIP data manager for the direct recharge, while
 * Cancel just closes.
 */
#include "client/ui/displays/chongzhi/ChongZhiPage.h"

#include "client/common/LocalParams.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/data/VipDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::chongzhi {

namespace {
game::dataCenter::DataCenter& dataCenter() { return croe::GameHandle::getInstance().data(); }
}  // namespace

// The design height is 535 * 1.2 = 642.
ChongZhiPage::ChongZhiPage(int price, int bonus) : KLPopupWindow(false, false), _price(price), _bonus(bonus) {
    setDesignHeight(HEIGHT * SCALE);
    addAtlas(ATLAS);
}

ChongZhiPage::~ChongZhiPage() = default;

void ChongZhiPage::configUI() {
    const kit::Builder page(*this, getAtlas(ATLAS), _subscriptions, contentBox());
    page.image("ship", kit::topCentre(0, 40));
    const auto& player = dataCenter().player;
    const std::string account =
        client::common::LocalParams::getInstance().readString(client::common::LocalParams::PARAM_ACCOUNT).value_or("");
    // The order here is the order on screen and the order lineValues returns. Without player data
    // the balance reads 0, and without a stored account that line is empty.
    const std::pair<const char*, std::string> lines[] = {
        {"text_account", account},
        {"text_balance", std::to_string(player ? player->lehuibi : 0)},
        {"text_product", productOf(_price)},
        {"text_price", std::to_string(_price)},
    };
    auto captions = page.column(kit::at(40, 230), 18);
    auto values = page.column(kit::at(200, 230), 18);
    kit::TextStyle style = kit::styles::windowBold();
    style.markup = false;  // the account name is the player's own text
    for (const auto& [caption, value] : lines) {
        captions.image(caption);
        _values.emplace_back(&values.text(value, {page.width() - 240, 40}, style));
    }
    auto buttons = page.row(kit::bottomCentre(0, -60), 40);
    _cancel = &buttons.button(kit::looks::yellowBig("text_cancel"), [this] { onCancel(); });
    _ok = &buttons.button(kit::looks::redBig("text_ok"), [this] { onOk(); });
}

// Widened before the multiplication: a price of 300000000 gives 3000000000, which a 32-bit int
// cannot hold.
std::string ChongZhiPage::productOf(int price) { return std::to_string(static_cast<long long>(price) * 10) + "元宝"; }

// Fields that no longer exist are skipped, so the list can be shorter than the four lines.
std::vector<std::string> ChongZhiPage::lineValues() const {
    std::vector<std::string> texts;
    for (const auto& value : _values)
        if (const engine::display::TextField* field = value.get()) texts.push_back(field->text());
    return texts;
}

void ChongZhiPage::onOk() {
    // One request per page, however often OK is tapped before the page is gone.
    if (_sent) return;
    // Set before closing, so a further tap that arrives while the page is going finds it already
    // set.
    _sent = true;
    // Closed first: closing takes the busy overlay down, and the recharge shows its own.
    closeWindow();
    dataCenter().vipData->requestChongZhi(_price, _bonus);
}

void ChongZhiPage::onCancel() { closeWindow(); }

}  // namespace client::ui::displays::chongzhi
