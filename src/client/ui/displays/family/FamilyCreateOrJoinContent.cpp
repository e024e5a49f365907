/*
 * Fills the given board with a background, a description and two buttons side by side near the
 * bottom. One button opens the founding window as a pop-up over the page, the other swaps the page
 * for the join page. Everything is built in the constructor.
 */
#include "client/ui/displays/family/FamilyCreateOrJoinContent.h"

#include <utility>

#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/displays/family/FamilyCreatePopWindow.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "engine/display/Image.h"

namespace client::ui::displays::family {

namespace {

// Takes the pictures from the builder's atlas, because the constructor has moved its own atlas
// argument into that builder.
kit::Look own(const kit::Builder& builder, const char* up, const char* down) {
    return {.up = up, .down = down, .skins = builder.atlas()};
}

}  // namespace

FamilyCreateOrJoinContent::FamilyCreateOrJoinContent(const kit::Box& board, kit::Builder::Atlas atlas) {
    const kit::Builder panel(*this, std::move(atlas), _subscriptions, board);
    panel.cover("bg");
    panel.image("desc", kit::topCentre(0, 40));
    auto buttons = panel.row(kit::bottomCentre(0, -60), 60);
    _create = &buttons.button(own(panel, "btn_create_click", "btn_create_clicked"),
                              [] { components::KLPopUpManager::addPopUp(std::make_unique<FamilyCreatePopWindow>()); });
    _join = &buttons.button(own(panel, "btn_join_click", "btn_join_clicked"), [] {
        // The current GameUI is looked up at the tap, not when the panel is built; without one the
        // tap does nothing.
        if (GameUI* ui = GameUI::current()) ui->swapPage(data::FamilyDataManager::JOIN_PAGE);
    });
}

FamilyCreateOrJoinContent::~FamilyCreateOrJoinContent() = default;

}  // namespace client::ui::displays::family
