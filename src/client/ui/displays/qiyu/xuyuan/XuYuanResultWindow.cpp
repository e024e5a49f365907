/*
 * Shows one prayer's result, with the whole content built in configUI from the result stored by
 * the constructor. The role's row supplies the name and description, and the result supplies the
 * count and the role's id. The window has no later update path except the pool's callback, which
 * flattens the head again.
 */
#include "client/ui/displays/qiyu/xuyuan/XuYuanResultWindow.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/displays/qiyu/HubParts.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/TextBounds.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::qiyu::xuyuan {

namespace {

constexpr float LINE_TOP = 40;
constexpr float HEAD_TOP = 110;
constexpr float HEAD_LEFT = 60;
constexpr float HEAD = 100;
constexpr float BADGE_HEIGHT = 24;

}  // namespace

// The result is copied into the window, so the caller's object need not outlive this call.
XuYuanResultWindow::XuYuanResultWindow(const net::data::huodong::XuyuanRes& result)
    : KLPopupWindow(true), _result(result) {
    setDesignHeight(HEIGHT);
}

XuYuanResultWindow::~XuYuanResultWindow() = default;

std::string XuYuanResultWindow::gainLine(int count, const std::string& name) {
    return "恭喜船长，您获得" + std::to_string(count) + "个\u201d" + name + "\u201c灵魂";
}

void XuYuanResultWindow::configUI() {
    setTitle(TITLE);
    // The pool must exist before the head, which takes its id. The callback goes through the node
    // reference because the head may not be there when it runs.
    _pool = ::client::common::image::ResTexturePool::getInstance().addOnePool([this] {
        if (auto* head = _head.get()) head->flatten();
    });
    const auto& crew = croe::GameHandle::getInstance().data().roleData;
    // Missing crew data, a missing row or a row without a name all lead to an empty name; the
    // window still opens with the count.
    const auto* row = crew ? crew->roleRow(_result.souleGet) : nullptr;
    const std::string name = row && row->name ? *row->name : std::string();
    const kit::Builder panel(*this, GameUI::atlas_icon(), _subscriptions, panelBox());
    kit::TextStyle line = kit::styles::windowBold();
    // Markup is off because the line contains a name from the table, which is to be read as plain
    // text.
    line.markup = false;
    line.hAlign = engine::display::TextField::HAlign::CENTER;
    panel.text(gainLine(_result.count, name), kit::area(panel.width() - 40, 40).centreX().top(LINE_TOP), line);

    auto& head = panel.add(std::make_unique<components::RoleHeadCell>(_result.souleGet, _pool.id()),
                           kit::at(HEAD_LEFT, HEAD_TOP));
    _head = &head;
    panel.image("icon_soul", kit::at(HEAD_LEFT, HEAD_TOP + HEAD - 30));
    const std::string count = std::to_string(_result.count);
    const kit::TextStyle white = parts::boldLine(welcome::UIConfig::COLOR_NEW_WHITE);
    // The plate is as wide as the count reads, and 5 more.
    auto& measure = panel.text(count, kit::Box{0, 0, 200, BADGE_HEIGHT}, parts::boldLine(0xffffff, false));
    // The width comes from a temporary field with the same text, which is removed before the plate
    // and the visible count are added.
    const float badgeWidth = kit::textBounds(measure).width + 5;
    measure.removeFromParent(true);
    // Aligned to the head's lower right corner at (160, 210): a text 22 wide gives a badge width
    // of 27, so x = 160 - 27 = 133 and y = 210 - 24 = 186.
    const kit::Box badge{HEAD_LEFT + HEAD - badgeWidth, HEAD_TOP + HEAD - BADGE_HEIGHT, badgeWidth, BADGE_HEIGHT};
    panel.nine(GameUI::atlas_icon(), "bg_point", {0, 0, 1, 24}, badge);
    panel.text(count, badge, white);

    // The texts start at 60 + 100 + 20 = 180 and stop 30 short of the right edge, so a panel 600
    // wide leaves them 390.
    const float textLeft = HEAD_LEFT + HEAD + 20;
    kit::TextStyle title = kit::styles::windowBold();
    title.markup = false;
    panel.text(name + "灵魂", kit::area(panel.width() - textLeft - 30, 36).left(textLeft).top(HEAD_TOP), title);
    kit::TextStyle desc = kit::styles::windowBody();
    desc.markup = false;
    panel.text(row && row->desc ? *row->desc : std::string(),
               kit::area(panel.width() - textLeft - 30, 120).left(textLeft).top(HEAD_TOP + 40), desc);

    // A second builder, because the button is placed against the foot of the content box and not
    // against the panel used above.
    const kit::Builder frame(*this, _atlas, _subscriptions, contentBox());
    frame.button(kit::looks::redBig("text_ok"), kit::bottomCentre(0, -50), [this] { closeWindow(); });
}

void XuYuanResultWindow::dispose() {
    if (disposed()) return;
    // Cleared before the pool is released, so a callback running during the teardown finds no head
    // to touch.
    _head = nullptr;
    _pool.reset();
    KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::qiyu::xuyuan
