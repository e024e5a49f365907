/*
 * Builds a popup from a role id and a gained amount: a catch line, the role's head, the gain text
 * and an OK button. configUI creates the texture pool first, because the head cell takes its id,
 * and keeps a reference to the head for the pool's callback. dispose lets go of both before the
 * base window is torn down.
 */
#include "client/ui/displays/qiyu/kaorou/KaoRouKaiChiResultPopWindow.h"

#include "client/ui/GameUI.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/displays/qiyu/kaorou/KaoRouDianCanPage.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::qiyu::kaorou {

namespace {

constexpr float LINE_TOP = 40;
constexpr float HEAD_TOP = 110;
constexpr float HEAD = 100;

}  // namespace

KaoRouKaiChiResultPopWindow::KaoRouKaiChiResultPopWindow(int roleId, int addQianli)
    : KLPopupWindow(true), _roleId(roleId), _addQianli(addQianli) {
    setDesignHeight(HEIGHT);
}

KaoRouKaiChiResultPopWindow::~KaoRouKaiChiResultPopWindow() = default;

void KaoRouKaiChiResultPopWindow::configUI() {
    setTitle(TITLE);
    _pool = ::client::common::image::ResTexturePool::getInstance().addOnePool([this] {
        // The callback is registered before the head exists, and the head can be gone again later,
        // so the reference is checked each time.
        if (auto* head = _head.get()) head->flatten();
    });
    const kit::Builder panel(*this, GameUI::atlas_icon(), _subscriptions, panelBox());
    kit::TextStyle centred = kit::styles::windowBold();
    centred.hAlign = engine::display::TextField::HAlign::CENTER;
    panel.text(CATCH, kit::area(panel.width() - 40, 40).centreX().top(LINE_TOP), centred);
    _head = &panel.add(std::make_unique<components::RoleHeadCell>(_roleId, _pool.id()), kit::topCentre(0, HEAD_TOP));
    // The gain text sits 10 below the head's 100 high slot, at 110 + 100 + 10 = 220.
    panel.text(KaoRouDianCanPage::gainText(_addQianli), kit::area(200, 36).centreX().top(HEAD_TOP + HEAD + 10),
               centred);
    const kit::Builder frame(*this, _atlas, _subscriptions, contentBox());
    frame.button(kit::looks::redBig("text_ok"), kit::bottomCentre(0, -50), [this] { closeWindow(); });
}

void KaoRouKaiChiResultPopWindow::dispose() {
    if (disposed()) return;
    _head = nullptr;
    _pool.reset();
    KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::qiyu::kaorou
