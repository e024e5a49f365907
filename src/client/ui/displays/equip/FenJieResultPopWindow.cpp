/*
 * Formats the outcome of a decomposition and shows it in a popup. The constructor takes over the
 * result, and configUI lays out its text once above the button that closes the window. The text
 * comes from a static method that reads nothing but its argument, so the wording needs no open
 * popup.
 */
#include "client/ui/displays/equip/FenJieResultPopWindow.h"

#include <utility>

#include "client/Lang.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::equip {

namespace {

std::string itemName(long long id) {
    // An id without a row gives an empty name, so its entry still appears, as ":5 " for five
    // units.
    const auto* row = common::dat::itemRow(id);
    return row ? row->infoName() : std::string();
}

}  // namespace

FenJieResultPopWindow::FenJieResultPopWindow(net::data::equip::EquipSmeltRes res)
    : components::KLPopupWindow(true), _res(std::move(res)) {}

FenJieResultPopWindow::~FenJieResultPopWindow() = default;

std::string FenJieResultPopWindow::resultText(const net::data::equip::EquipSmeltRes& res) {
    std::string text = Lang::substitute("分解装备{0}件\n\n获得：", static_cast<int>(res.equips.size()));
    int shown = 0;
    for (const auto& item : res.items) {
        text += itemName(item.itemid) + ":" + std::to_string(item.quantity) + " ";
        // The counter rises before the test, so the break follows the third item, not the first.
        // With exactly three items the break after the loop then leaves a blank line above the
        // silver.
        if (++shown % 3 == 0) text += "\n";
    }
    text += "\n";
    text += data::EquipDataManager::SILVER_LABEL;
    text += "：" + std::to_string(res.yinbi);
    return text;
}

// The window names no atlas of its own: it builds at once.
void FenJieResultPopWindow::configUI() {
    setTitle(TITLE);
    const kit::Builder window(*this, _atlas, _subscriptions, contentBox());
    kit::TextStyle body = kit::styles::windowBody();
    body.markup = false;
    window.text(resultText(_res), window.fill({.top = 100, .right = 30, .bottom = 160, .left = 30}), body);
    kit::Look ok = kit::looks::redBig("text_ok");
    ok.icons = GameUI::atlas_popupwindow();
    window.button(ok, kit::bottomCentre(0, -60), [this] { closeWindow(); });
}

}  // namespace client::ui::displays::equip
