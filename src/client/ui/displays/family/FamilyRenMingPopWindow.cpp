/*
 * Stacks one button for each post a member can be given, with a close button under them. A tap on
 * a post sends a single rank-change request for the server and player ids given at construction,
 * then closes the window without waiting for an answer. The column is chained: each button is
 * placed relative to the one before it.
 */
#include "client/ui/displays/family/FamilyRenMingPopWindow.h"

#include <utility>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Place.h"

namespace client::ui::displays::family {

FamilyRenMingPopWindow::FamilyRenMingPopWindow(std::string name, int serverId, int playerId)
    : KLPopupWindow(true), _name(std::move(name)), _serverId(serverId), _playerId(playerId) {
    setDesignHeight(HEIGHT);
    addAtlas(ATLAS);
}

FamilyRenMingPopWindow::~FamilyRenMingPopWindow() = default;

void FamilyRenMingPopWindow::configUI() {
    setTitle("任命" + _name);
    using data::FamilyDataManager;
    // One under the other, each centred on the content frame, the column inside it.
    const kit::Builder panel(*this, getAtlas(ATLAS), _subscriptions, panelBox());
    // The order here fixes what _posts and postButton() return for an index. The loop runs over
    // _posts, so this table needs as many entries as that array, three.
    const std::pair<const char*, int> posts[] = {{"btn_fzz", FamilyDataManager::MEMBER_POST_FUZUZHANG},
                                                 {"btn_jy", FamilyDataManager::MEMBER_POST_JINGYING},
                                                 {"btn_cy", FamilyDataManager::MEMBER_POST_PUTONG}};
    components::KLButton* above = nullptr;
    for (std::size_t i = 0; i < _posts.size(); ++i) {
        const auto& [name, post] = posts[i];
        const kit::Look look{
            .up = std::string(name) + "_click", .down = std::string(name) + "_clicked", .skins = panel.atlas()};
        // Nothing stands above the first button, so it hangs GAP below the top; the others follow
        // the button before them.
        const kit::Place place = above ? kit::below(*above, GAP) : kit::topCentre(0, GAP);
        // The post number is captured by value because the table is gone when a tap comes.
        above = &panel.button(look, place, [this, post = post] { appoint(post); });
        _posts[i] = above;
    }
    // The caption picture comes from the shared popup atlas, not from this window's own.
    kit::Look close = kit::looks::skinned("btn_upSkin2", "btn_upSkin2_down", "text_close");
    close.icons = GameUI::atlas_popupwindow();
    panel.button(close, kit::below(*above, GAP), [this] { closeWindow(); });
}

void FamilyRenMingPopWindow::appoint(int post) {
    croe::GameHandle::getInstance().data().manager<data::FamilyDataManager>().requestChangeRank(_serverId, _playerId,
                                                                                                post);
    closeWindow();
}

}  // namespace client::ui::displays::family
