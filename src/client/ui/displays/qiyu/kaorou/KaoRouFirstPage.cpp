/*
 * Shows a tip strip over a cell background and a button that opens the crew picker. The
 * constructor builds the whole page inside the given box, and the button leads to the free
 * function openFishingPicker, which needs nothing from the page and can be called without one.
 */
#include "client/ui/displays/qiyu/kaorou/KaoRouFirstPage.h"

#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/displays/kuafu/TeamRoleAddExpPopWindow.h"
#include "client/ui/displays/qiyu/HubParts.h"

namespace client::ui::displays::qiyu::kaorou {

namespace {

constexpr float TIP_TOP = 40;
constexpr float BUTTON_ABOVE_FOOT = 60;

}  // namespace

void openFishingPicker() {
    // The busy overlay goes up before the picker is constructed, and nothing in this function
    // takes it down again.
    components::Loading::showLoading();
    components::KLPopUpManager::addPopUp(std::make_unique<kuafu::TeamRoleAddExpPopWindow>(0, true));
}

KaoRouFirstPage::KaoRouFirstPage(kit::Builder::Atlas atlas, const kit::Box& box) {
    const kit::Builder page(*this, std::move(atlas), _subscriptions, box);
    page.imageOfHeight("cell_bg", page.height(), kit::topCentre());
    const kit::Box tip = parts::wideStrip(page, TIP_TOP);
    page.text(TIP, kit::Box{tip.x + 20, tip.y, tip.width - 40, tip.height},
              parts::stripLine(welcome::UIConfig::COLOR_NEW_WHITE, true));
    _select = &page.button(parts::cellButton(page.atlas(), "btn_select_duiyuan_click", "btn_select_duiyuan_clicked"),
                           kit::bottomCentre(0, -BUTTON_ABOVE_FOOT), [] { openFishingPicker(); });
}

KaoRouFirstPage::~KaoRouFirstPage() = default;

void KaoRouFirstPage::dispose() {
    if (disposed()) return;
    // The subscriptions are dropped before the children they may refer to are removed.
    _subscriptions.clear();
    removeAllChildren();
    Sprite::dispose();
}

}  // namespace client::ui::displays::qiyu::kaorou
