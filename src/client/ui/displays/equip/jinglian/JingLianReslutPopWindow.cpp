/*
 * Builds a pop-up out of one JSON refine reply, which the constructor stores and configUI reads
 * when the window is laid out. Stage, item id, strength, attribute kind and the totals before and
 * after come from that reply, while the piece's name is taken from the refine view model.
 * perTenBonus works out the one figure calculated here, from the item id and the equipment table,
 * and iconOf picks the icon shown beside each value.
 */
#include "client/ui/displays/equip/jinglian/JingLianReslutPopWindow.h"

#include <memory>

#include "client/FontSize.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/common/enum/ItemType.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/JsonMember.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/data/EquipJingLianData.h"
#include "client/ui/displays/equip/jinglian/EquipJingLianCell.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::equip::jinglian {

namespace {

using kit::Builder;
using net::data::intOf;
using net::data::textOf;

constexpr float LABEL_WIDTH = 80;

// An attribute label of the window: the subType's icon and the text, black.
std::unique_ptr<components::KLIconLabel> attrLabel(const std::string& subType, const std::string& text) {
    return kit::iconLabel({.width = LABEL_WIDTH,
                           .icon = JingLianReslutPopWindow::iconOf(subType),
                           .text = text,
                           .fontSize = FontSize::getFontSizeFromPC(5),
                           .colour = 0x000000});
}

// The height the window's title takes above the inner panel.
constexpr float TITLE_SPACE = 60;

}  // namespace

JingLianReslutPopWindow::JingLianReslutPopWindow(Json reply) : KLPopupWindow(true, false), _reply(std::move(reply)) {
    // The cell redraws itself when its picture arrives.
    _pool = client::common::image::ResTexturePool::getInstance().addOnePool();
}

JingLianReslutPopWindow::~JingLianReslutPopWindow() = default;

std::string JingLianReslutPopWindow::iconOf(const std::string& subType) {
    if (subType == "atk") return "attack";
    if (subType == "def") return "define";
    return "hp";
}

int JingLianReslutPopWindow::perTenBonus(const Json& reply) {
    const long long itemId = intOf(reply, "itemid");
    if (common::enum_::ItemType::getItemTypeByItemid(itemId) != common::enum_::ItemType::ZhuangBei()) return 0;
    const auto* row = common::dat::row(common::dat::ZHUANGBEI_SHEET, itemId);
    const int grade = row ? row->grade() : 0;
    const std::string subType = textOf(reply, "subType");
    // The same three words as iconOf returns, but here they are lookup keys for the factor, so
    // renaming an icon there must not change them.
    const std::string typeName = subType == "atk" ? "attack" : subType == "def" ? "define" : "hp";
    return static_cast<int>(data::EquipDataManager::getAddValue(typeName, grade).value_or(0));
}

// The window names no atlas of its own: it builds at once.
void JingLianReslutPopWindow::configUI() {
    setTitle(TITLE);
    const int stage = intOf(_reply, "jingLianLevel");
    // Leaving here keeps _cell, _bonus and _ok unset, so their getters give null for such a reply.
    if (stage <= 0) return;
    // The inner panel begins under the window's title.
    const kit::Box box = contentBox();
    // The height shrinks by as much as the top moves down, so the bottom edge stays put: a box at
    // 10 with height 500 becomes 70 with height 440, both ending at 510.
    const Builder window(*this, GameUI::atlas_icon(), _subscriptions,
                         {box.x, box.y + TITLE_SPACE, box.width, box.height - TITLE_SPACE});
    _cell = &window.put(
        std::make_unique<EquipJingLianCell>(intOf(_reply, "itemid"), _pool.id(), stage, intOf(_reply, "strength")),
        kit::at(80, 45));
    // Without a view model the name line is simply empty.
    const auto& model = croe::GameHandle::getInstance().data().equipData->equipJLData;
    kit::TextStyle name = kit::styles::windowBold();
    name.markup = false;
    window.text(model ? model->equipName : std::string(), {200, 50, window.width() - 220, 36}, name);
    window.withAtlas(GameUI::atlas_equip_jinglian()).image("dengjie_" + std::to_string(stage), 200, 95);

    const std::string subType = textOf(_reply, "subType");
    kit::TextStyle line = kit::styles::windowBody();
    line.markup = false;
    auto bonus = window.row(kit::centreX(175), 10);
    bonus.text(BONUS_TEXT, {210, 36}, line);
    _bonus = &bonus.add(attrLabel(subType, "+" + std::to_string(perTenBonus(_reply))));
    // The second row starts one 36-high line plus a gap of 30 below the first, at 241.
    auto total = window.row(kit::centreX(175 + 36 + 30), 10);
    total.text(TOTAL_TEXT, {180, 36}, line);
    // Both totals are shown as the reply's own text; nothing is added up here.
    total.add(attrLabel(subType, textOf(_reply, "orgArr")));
    total.image("arrow");
    total.add(attrLabel(subType, textOf(_reply, "chgArr")));

    kit::Look ok = kit::looks::redBig("text_ok");
    ok.icons = GameUI::atlas_popupwindow();
    _ok = &window.button(ok, kit::bottomCentre(), [this] { closeWindow(); });
}

}  // namespace client::ui::displays::equip::jinglian
