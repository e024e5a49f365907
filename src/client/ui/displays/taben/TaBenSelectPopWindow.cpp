/*
 * Lists the engravings that fit one skill and sends the chosen one to be fitted. configUI creates
 * the list first and then fills it from the skill bag; taps move _selected, and the refill that
 * follows redraws the radio marks. The constructor's team member, position, suid and slot are kept
 * untouched until OK passes them on with the picked row's uid.
 */
#include "client/ui/displays/taben/TaBenSelectPopWindow.h"

#include "engine/display/Image.h"
#include <utility>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/skill/SkillBagData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/TaBenIcon.h"
#include "client/ui/components/listRender/EquipRowParts.h"
#include "client/ui/components/listRender/SkillRowParts.h"
#include "client/ui/data/SkillDataManager.h"
#include "client/ui/data/skill/SkillRules.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/ListLook.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::taben {

namespace {

using kit::Builder;
namespace parts = components::listRender::EquipRowParts;
namespace rules = data::skill::SkillRules;

// The data centre must already hold skillData when this is called.
data::SkillDataManager& manager() { return *croe::GameHandle::getInstance().data().skillData; }

}  // namespace

TaBenSelectPopWindow::TaBenSelectPopWindow(int teamMember, int memberPos, std::string suid, int pos, int skillId)
    : components::KLPopupWindow(true, false),
      _teamMember(teamMember),
      _memberPos(memberPos),
      _suid(std::move(suid)),
      _pos(pos),
      _skillId(skillId) {}

TaBenSelectPopWindow::~TaBenSelectPopWindow() = default;

void TaBenSelectPopWindow::configUI() {
    setTitle(TITLE);
    const Builder window(*this, _atlas, _subscriptions, contentBox());
    const kit::Box box = window.fill({.top = 80, .right = -5, .bottom = 140, .left = -5});
    // The renderer reads _selected each time it fills a cell, so the pick lives in the window and
    // not in the rows.
    _list = &window.list<data::skill::TaBenRow>(
        box, {.rowHeight = ROW_HEIGHT, .gap = 2},
        [this](kit::Cell& cell, const data::skill::TaBenRow& row) { TaBenSelectListRender(cell, row); });
    auto buttons = window.row(kit::bottomCentre(0, -40), 80);
    buttons.button(kit::looks::yellowBig("text_close"), [this] { onButton(false); });
    _ok = &buttons.button(kit::looks::redBig("text_ok"), [this] { onButton(true); });
    const auto bag = croe::GameHandle::getInstance().data().get(game::dataCenter::ClientDataType::SKILL_BAG_DATA);
    // The rows are requested with the list's own pool id, which is why the list has to exist
    // before they are fetched. _skillId narrows them to what fits the skill.
    if (auto* list = _list.get())
        list->setRows(manager().getUnequipedTaBenBagListDataBySkillID(bag.get(), nullptr, list->poolId(), _skillId));
}

void TaBenSelectPopWindow::TaBenSelectListRender(kit::Cell& cell, const data::skill::TaBenRow& row) {
    parts::background(cell);
    kit::TextStyle title = kit::styles::rowTitle();
    title.markup = false;
    cell.text(row.skillName, {15, 8, 300, 30}, title);
    cell.build().put(std::make_unique<components::TaBenIcon>(row.skill_id, row.poolid, row.apt, row.type),
                     kit::at(15, 45));
    cell.text(row.name, {130, 45, 300, 30}, title);
    const Builder icons = cell.build().withAtlas(GameUI::atlas_icon());
    kit::TextStyle small = parts::line();
    cell.text("品质：", {130, 80, 80, 28}, small);
    // The quality number is first turned into a letter grade, and the grade picks the picture by
    // its name.
    icons.image("icon_apt_" + std::to_string(rules::letterGrade(row.apt)), 200, 78);
    cell.text("描述：" + row.desc, {130, 112, cell.width() - 220, 40}, small);
    parts::iconLabel(icons, "copy", rules::blueprints(row.apt), kit::topRight(-20, 10), 120);
    components::listRender::SkillRowParts::radio(cell, cell.row() == _selected, kit::centreRight(-20));
    // The row number is captured by value as the cell is filled, so a tap acts on the row that
    // this fill drew.
    cell.onTap([this, index = cell.row()] { toggle(index); });
}

// At most one row is picked, and -1 stands for none. From -1, a tap on row 2 gives 2, a tap on row
// 3 then gives 3, and a second tap on row 3 gives -1 again.
void TaBenSelectPopWindow::toggle(int row) {
    _selected = _selected == row ? -1 : row;
    if (auto* list = _list.get()) list->refill();
}

void TaBenSelectPopWindow::onButton(bool ok) {
    const auto* list = _list.get();
    // OK without a pick sends nothing and just closes. The size is cast to int because -1 compared
    // with an unsigned size would turn into a huge number.
    if (ok && list && _selected >= 0 && _selected < static_cast<int>(list->size()))
        manager().requestEquipTuoben(_teamMember, _memberPos, _suid, list->rows()[std::size_t(_selected)].uid, _pos);
    // Comes after the request, which still reads the picked row from the list.
    closeWindow();
}

}  // namespace client::ui::displays::taben
