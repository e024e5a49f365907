/*
 * Shows what a random event brought, either a soul or a master's coaching. content() turns the
 * event into a set of ready texts and a role for the head, and configUI lays these out from top to
 * bottom, each part placed against the one before it. An event that yields no content closes the
 * window again.
 */
#include "client/ui/displays/war/RandomResPopWindow.h"

#include <algorithm>

#include "client/common/dat/rows/RoleRow.h"
#include "client/common/dat/rows/ZhidianRow.h"
#include "client/common/enum/ItemType.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Skin.h"
#include "client/ui/kit/Styles.h"
#include "engine/codec/Json.h"

namespace client::ui::displays::war {

namespace {

namespace dat = common::dat;
using net::data::quest::RandEventRes;

}  // namespace

// Flattens the window again once the pool's pictures have arrived, so that the head picture is
// included in it.
RandomResPopWindow::RandomResPopWindow(const RandEventRes& event)
    : KLPopupWindow(true),
      _event(event),
      _pool(common::image::ResTexturePool::getInstance().addOnePool([this] { flatten(); })) {}

RandomResPopWindow::~RandomResPopWindow() = default;

// Each level above the first adds a tenth of the base: base 100 at level 11 gives 100 + 100 x 10 x
// 0.1 = 200. The sum is done in doubles to keep fractions, so base 15 at level 2 gives 16.5.
std::string RandomResPopWindow::coachingExp(int base, int level) {
    return engine::codec::numberToText(double(base) + double(base) * double(level - 1) * 0.1);
}

// The id's kind is tested before the event's type, so a soul id is shown as a soul whatever the
// type says. The values of Content are given by position and must keep the order of its fields.
std::optional<RandomResPopWindow::Content> RandomResPopWindow::content() const {
    const auto kind = common::enum_::ItemType::getDatTypeByItemid(_event.id);
    if (kind == common::enum_::ItemType::Soul()) {
        // A soul's id is its role's id plus 1000000, so soul 11000005 belongs to role 10000005.
        const long long role = _event.id - 1000000;
        const auto* row = dat::row(dat::ROLE_SHEET, role);
        const std::string name = dat::text(row, &dat::RoleRow::name);
        return Content{
            "获得灵魂",
            role,
            "恭喜船长,您获得<font color='#FF0000'>" + std::to_string(_event.num) + "</font>个" + name + "灵魂!",
            name,
            std::to_string(_event.num),
            dat::text(row, &dat::RoleRow::desc),
            "到灵魂列表中，查看所有灵魂"};
    }
    if (_event.type != RandEventRes::T_ZHIDIAN) return std::nullopt;
    const auto* row = dat::row(dat::ZHIDIAN_SHEET, _event.id);
    // A coaching whose master is not in the sheet has no face or text to show and counts as no
    // content.
    if (!row) return std::nullopt;
    const auto& player = croe::GameHandle::getInstance().data().player;
    // Without player data level 1 is assumed, which gives the plain base value.
    const std::string exp = coachingExp(row->exp, player ? player->level : 1);
    return Content{"高人指点",
                   row->face % 52000000 + 10000000,
                   "你的船员天赋不错，就让我来指点他们一段时间吧！",
                   row->name.value_or(""),
                   std::to_string(_event.num),
                   "指点结束后，拜谢前辈，即可让所有上阵船员获得" + exp + "点经验",
                   ""};
}

void RandomResPopWindow::configUI() {
    setTitle("获得物品");
    const auto shown = content();
    if (!shown) {
        // The close is handed to callater and not made here, while configUI is still running.
        callater([this] { closeWindow(); });
        return;
    }
    setTitle(shown->title);
    // Everything but the button stands in the inner panel, top to bottom: the top line (as tall
    // as it wraps), the head cell under it at the left with the name and count beside it, the
    // framed description, and the bottom line at the panel's foot, right above the button.
    const kit::Builder panel(*this, _atlas, _subscriptions, panelBox());
    const kit::TextStyle topStyle = kit::styles::windowCentred();
    // Measured at the panel's width less 40, which matches the margin of 20 on both sides in the
    // next step. If one changes, the other must too, or the wrapped text will not fit its height.
    // A short text still gets 40.
    const float topHeight = std::max(40.0f, kit::Builder::textHeight(shown->top, panel.width() - 40, topStyle));
    auto& top = panel.text(shown->top, kit::area(0, topHeight).across(20).top(20), topStyle);
    _top = &top;
    // The head is 30 from the panel's left edge and 10 below the top line, so a longer top line
    // pushes it down, and the name and description with it.
    auto& head = panel.add(
        std::make_unique<components::RoleHeadCell>(shown->headRole, _pool.id()),
        kit::Place{.anchorX = 0, .anchorY = 1, .dx = 30, .dy = 10, .selfX = 0, .selfY = 0, .onX = {}, .onY = top});
    auto& name =
        panel.text(shown->name, kit::area(0, 40).rightOf(head, 10).right(10).below(top, 20), kit::styles::windowBold());
    panel.text(shown->count, kit::area(0, 40).rightOf(head, 10).right(10).below(name), kit::styles::windowBody());
    // The box is worked out once and used for both the frame and the text, which is set 15 inside
    // it.
    const kit::Box descBox = panel.box(kit::area(0, 170).across(20).below(head, 10));
    panel.skin(kit::nine(GameUI::atlas_icon2(), "descBg2", {20, 20, 1, 1}), descBox);
    _desc = &panel.text(shown->desc, kit::inset(descBox, {15, 15, 15, 15}), kit::styles::windowBody());
    kit::TextStyle bottom = kit::styles::windowBold();
    bottom.hAlign = engine::display::TextField::HAlign::CENTER;
    panel.text(shown->bottom, kit::area(0, 40).across(20).bottom(20), bottom);
    // The button is placed in the content box and not in the inner panel that holds the texts.
    const kit::Builder window(*this, _atlas, _subscriptions, contentBox());
    window.button(kit::looks::redBig("text_ok"), kit::bottomCentre(0, -60), [this] { closeWindow(); });
}

}  // namespace client::ui::displays::war
