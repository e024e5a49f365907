/*
 * Draws one row of the friends page into a cell that the list hands over. The name and level are
 * laid out first, and the row's kind then decides the button, the extra text and the window a tap
 * opens. Requests go out through the shared player actions, and the only state changed here is the
 * invited flag of a found player's row.
 */
#include "client/ui/displays/friend/EnYuanItemRenderer.h"

#include <memory>

#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/EnYuanDataManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/displays/friend/AttentionInfoWindow.h"
#include "client/ui/displays/friend/EnemyInfoWindow.h"
#include "client/ui/displays/friend/FriendInfoWindow.h"
#include "client/ui/displays/friend/PlayerActions.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::friends {

namespace {

using net::data::sns::FriendInfo;
using Kind = EnYuanItemRenderer::Kind;
using FightBack = EnYuanItemRenderer::FightBack;

constexpr float NAME_SHARE = 0.4f;

kit::Look red(const char* up = "", const char* down = "") {
    kit::Look look = kit::looks::red(up);
    look.downIcon = down;
    return look;
}

// The window is built from the player at the moment of the tap, and the popup manager takes
// ownership of it.
template <class Window>
void open(const FriendInfo& player) {
    components::KLPopUpManager::addPopUp(std::make_unique<Window>(player), true);
}

}  // namespace

// A type that is neither constant falls through to NONE, so an unknown kind of enemy still gets a
// row.
FightBack EnYuanItemRenderer::fightBackOf(int type) {
    if (type == FriendInfo::ARENA) return FightBack::ARENA;
    if (type == FriendInfo::OTHER) return FightBack::CHALLENGE;
    return FightBack::NONE;
}

const char* EnYuanItemRenderer::kindText(int type) { return type == FriendInfo::ARENA ? ARENA_ENEMY : ""; }

void EnYuanItemRenderer::fill(kit::Cell& cell, kit::List<Row>& list, const Row& row) {
    const FriendInfo& player = row.player;
    cell.nine(GameUI::atlas_icon2(), "listBg_none", {34, 34, 1, 1});
    kit::TextStyle name = kit::styles::rowTitle();
    name.hAlign = engine::display::TextField::HAlign::CENTER;
    name.vAlign = engine::display::TextField::VAlign::CENTER;
    name.markup = false;  // another player's name, shown as it is
    // The name's share also places the enemy's kind text: in a cell 500 wide the name takes 200,
    // and both the level and the kind text start at 210.
    const float nameWidth = cell.width() * NAME_SHARE;
    auto& shownName = cell.text(player.name.value_or(""), kit::area(nameWidth, 40).left(0).centreY(-10), name);
    auto& level =
        cell.build().put(kit::iconLabel({.width = 120, .icon = "level", .text = std::to_string(player.level)}),
                         kit::rightOf(shownName, 10));
    const auto ref = actions::refOf(player);
    switch (row.kind) {
        case Kind::FOLLOWED:
            // The tap handler holds a copy of the player, so it doesn't rely on the row passed to
            // this call.
            cell.onTap([player] { open<AttentionInfoWindow>(player); });
            break;
        case Kind::FRIEND:
            cell.button(red("btn_liuyan_upSkin", "btn_liuyan_downSkin"), kit::centreRight(-20), actions::message(ref));
            cell.onTap([player] { open<FriendInfoWindow>(player); });
            break;
        case Kind::ENEMY: {
            kit::TextStyle kind = kit::styles::rowText();
            kind.color = kit::styles::rowLabel().color;
            cell.text(kindText(player.type), kit::area(160, 28).below(level, 2).left(nameWidth + 10), kind);
            switch (fightBackOf(player.type)) {
                case FightBack::NONE:
                    cell.button(red(), kit::centreRight(-20), [] {});
                    break;
                case FightBack::ARENA:
                    cell.button(red("btn_jingji_upSkin", "btn_jingji_downSkin"), kit::centreRight(-20),
                                &actions::toArena);
                    break;
                case FightBack::CHALLENGE:
                    cell.button(red("fm_ui_btn_pk_reattack", "fm_ui_btn_pk_reattack1"), kit::centreRight(-20), [ref] {
                        actions::friends().requestFightBack(ref.serverId, ref.playerId, data::KLUiType::ENYUAN_PAGE);
                    });
                    break;
            }
            cell.onTap([player] { open<EnemyInfoWindow>(player); });
            break;
        }
        case Kind::FOUND:
            // An invited row ends here without a button, which is how the invitation disappears
            // when the cell is filled again.
            if (row.invited) break;
            cell.button(red("btn_yaoqing_upSkin", "btn_yaoqing_downSkin"), kit::centreRight(-20),
                        [&cell, &list, &row, ref] {
                            // The flag goes into the list's own record before the refill, because
                            // the refill has to find it set; otherwise the button would be drawn
                            // again. The row isn't marked from the server's answer.
                            if (Row* held = list.edit(row)) held->invited = true;
                            cell.refill();
                            actions::friends().requestAddFriend(ref.serverId, ref.playerId);
                        });
            break;
    }
}

}  // namespace client::ui::displays::friends
