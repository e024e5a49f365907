/*
 * Tells the player why a robbery brought no fragment and offers another fight with the holder
 * remembered in the shared fragment manager. Both buttons close the window, and disposing it
 * clears that remembered holder, so a refight has to take its copy beforehand.
 */
#include "client/ui/displays/qiyu/CanJuanFailPopWindow.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/CanJuanDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::qiyu {

namespace {

using kit::Builder;

constexpr float HEIGHT = 540;

game::dataCenter::DataCenter& dataCentre() { return croe::GameHandle::getInstance().data(); }

}  // namespace

CanJuanFailPopWindow::CanJuanFailPopWindow(net::data::canjuan::CanjuanRobRes res)
    : KLPopupWindow(true, true), _res(std::move(res)) {
    setDesignHeight(HEIGHT);
}

CanJuanFailPopWindow::~CanJuanFailPopWindow() = default;

std::string CanJuanFailPopWindow::textOf(const net::data::canjuan::CanjuanRobRes& res) {
    // A win with fragment id 0 means the opponent was beaten but gave nothing. A win with a real
    // id matches neither case and yields an empty text.
    if (res.win == 1 && res.canjuan_id == 0) return FLED_TEXT;
    if (res.win == 0) return LOST_TEXT;
    return {};
}

void CanJuanFailPopWindow::configUI() {
    setTitle(TITLE);
    const Builder panel(*this, GameUI::atlas_popupwindow(), _subscriptions, panelBox());
    panel.text(textOf(_res), {20, 40, panel.width() - 40, 120}, kit::styles::windowBold());
    // The buttons stand below the inner panel.
    const Builder window(*this, GameUI::atlas_popupwindow(), _subscriptions, contentBox());
    auto buttons = window.row(kit::bottomCentre(0, -40), 60);
    buttons.button(kit::looks::yellowBig("text_close"), [this] { onClose(); });
    buttons.button(kit::looks::redBig("text_refight"), [this] { onRefight(); });
    // The window keeps its own copy of the result, so the shared one can be cleared once the texts
    // are drawn.
    if (auto& canjuan = dataCentre().canjuanData) canjuan->canjuanResult = nullptr;
    flatten();
}

void CanJuanFailPopWindow::onRefight() {
    auto& canjuan = dataCentre().canjuanData;
    // The holder fought last. With none remembered there is no one to fight again: the window
    // closes as its close button does and nothing is sent.
    if (!canjuan || !canjuan->canjuanRobberyTempObject) return onClose();
    // Copied by value, because closing the window resets the remembered target before the request
    // below uses it.
    const data::CanJuanDataManager::RobberyTarget target = *canjuan->canjuanRobberyTempObject;
    // Checked before closing: if it fails, the window stays open and the target is kept.
    if (!data::CanJuanDataManager::energyForRobbery()) return;
    closeWindow();
    canjuan->requestCanjuanRobbery(target.serverId, target.playerId, target.canjuanId);
}

void CanJuanFailPopWindow::onClose() {
    closeWindow();
    components::KLPopUpManager::popDelay();
}

void CanJuanFailPopWindow::dispose() {
    // A repeated call returns here, so it cannot wipe a target remembered since the first one.
    if (disposed()) return;
    if (auto& canjuan = dataCentre().canjuanData) canjuan->canjuanRobberyTempObject.reset();
    KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::qiyu
