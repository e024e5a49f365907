/*
 * Shows the outcome of using an experience card in a pop-up built once by configUI. The added
 * experience and the level come from the result passed to the constructor, while the figure and
 * the four totals are read from the crew bag at the moment of building. Each label drawn also
 * leaves its text in _texts, in the order of drawing.
 */
#include "client/ui/displays/kuafu/TeamRoleAddExpResultPopWindow.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/TeamRoleView.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Stack.h"
#include "engine/display/Image.h"

namespace client::ui::displays::kuafu {

namespace {

using kit::Builder;

constexpr float HEIGHT = 800;
// Also the base for other places: its height sets the rows of totals and its width the start of
// the side column.
constexpr kit::Box CARD{0, 80, 340, 600};
constexpr std::uint32_t ON_CARD = 0xffffffff;
constexpr std::uint32_t ON_FRAME = 0xff3a2a18;

}  // namespace

TeamRoleAddExpResultPopWindow::TeamRoleAddExpResultPopWindow(net::data::item::ExpCardUseRes res)
    : components::KLPopupWindow(true, false), _res(std::move(res)) {
    // Added here because configUI fetches the atlas by this name.
    addAtlas(ATLAS);
    setDesignHeight(HEIGHT);
}

TeamRoleAddExpResultPopWindow::~TeamRoleAddExpResultPopWindow() = default;

void TeamRoleAddExpResultPopWindow::configUI() {
    setTitle(TITLE);
    const Builder window(*this, getAtlas(ATLAS), _subscriptions, contentBox());
    const auto bag = croe::GameHandle::getInstance().data().get(game::dataCenter::ClientDataType::ROLE_BAG_DATA);
    const auto* role = data::RoleDataManger::getRoleInBag(_res.roleId, bag.get());
    net::data::role::RoleData record;
    // The bag's record is copied. A member not found there still gets a card, from an otherwise
    // default record that carries just the id.
    if (role)
        record = *role;
    else
        record.role_id = _res.roleId;

    const Builder card = window.within(CARD);
    // Drawn before the figure and the totals so that it lies beneath them.
    card.skin({.atlas = getAtlas(ATLAS), .region = "fm_ui_team_bg"}, card.fill());
    card.put(std::make_unique<components::TeamRoleView>(record, getAtlas(ATLAS), false), kit::topCentre(0, 30));
    auto label = [&](const Builder& where, const char* icon, const std::string& text, const kit::Place& place,
                     std::uint32_t colour) {
        auto made = kit::iconLabel({.width = 150, .icon = icon, .atlas = getAtlas(ATLAS), .text = text});
        made->setColor(colour);
        where.put(std::move(made), place);
        // The order of calls to this helper is the order texts() promises: totals first, then
        // experience, then level.
        _texts.push_back(text);
    };
    const auto& total = record.total_attr;
    const char* icons[] = {"hp", "attack", "define", "mp"};
    const int values[] = {total.hp, total.atk, total.def, total.mp};
    // Two columns by two rows: i % 2 gives x 20 or 180, and i / 2 gives y 510 or 550, so attack
    // stands at (180, 510) and define at (20, 550).
    for (int i = 0; i < 4; ++i)
        label(card, icons[i], std::to_string(values[i]),
              kit::at(20 + 160.f * static_cast<float>(i % 2), CARD.height - 90 + 40.f * static_cast<float>(i / 2)),
              ON_CARD);
    // Begins at 340 + 10 = 350 and takes the width left over beside the card.
    const Builder side = window.within({CARD.width + 10, 200, window.width() - CARD.width - 10, 200});
    label(side, "exp", "+" + std::to_string(_res.expAdd), kit::at(0, 0), ON_FRAME);
    label(side, "level", std::to_string(_res.curLevel), kit::at(0, 50), ON_FRAME);

    kit::Look close = kit::looks::skinned("btn_upSkin2", "btn_upSkin2_down", "text_close");
    close.icons = _atlas;
    _close = &window.button(close, kit::bottomCentre(0, -40), [this] { closeWindow(); });
}

}  // namespace client::ui::displays::kuafu
