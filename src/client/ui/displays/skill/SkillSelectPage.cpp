/*
 * Lists the bag's skills, lets one be marked and asks the manager to put it into the chosen slot.
 * A bag already in the data centre and one that arrives later both go through setData into fill,
 * which hands the sorted rows to the list. The choice is kept only as a row index, which onOk
 * turns into a uid, so replacing the rows also clears it.
 */
#include "client/ui/displays/skill/SkillSelectPage.h"

#include "engine/display/Image.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/skill/SkillBagData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/SkillIcon.h"
#include "client/ui/components/listRender/SkillRowParts.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/SkillDataManager.h"
#include "client/ui/displays/pop/RankPopWindow.h"
#include "client/ui/displays/skill/SkillInfoPanel.h"
#include "client/ui/displays/skill/SkillListFrame.h"
#include "client/ui/kit/Builder.h"

namespace client::ui::displays::skill {

namespace {

using kit::Builder;
namespace parts = components::listRender::SkillRowParts;

constexpr int SKILL_LIST_TYPE = 4;

game::dataCenter::DataCenter& centre() { return croe::GameHandle::getInstance().data(); }
// Needs skillData to be set; dispose tests the pointer itself instead of coming through here.
data::SkillDataManager& manager() { return *centre().skillData; }

}  // namespace

SkillSelectPage::SkillSelectPage() : UIWindow(1) { addAtlas(ATLAS); }

SkillSelectPage::~SkillSelectPage() = default;

void SkillSelectPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void SkillSelectPage::initUI() {
    UIWindow::initUI();
    const Builder page(*this, getAtlas(ATLAS), _subscriptions, SkillListFrame::board());
    const SkillListFrame frame = SkillListFrame::build(
        page,
        {.title = "txt_changeskill",
         .onOk = [this] { onOk(); },
         .onSort = [this] { onSort(); },
         .onFilter = [this] { onFilter(); },
         .fill = [this](kit::Cell& cell, const data::skill::SkillRow& row) { SkillSelectListRender(cell, row); }});
    _ok = frame.ok;
    _sort = frame.sort;
    _filter = frame.filter;
    _list = frame.list;
    // A stored bag fills the list at once; without one the list stays empty until a bag reaches
    // setData.
    if (auto stored = centre().get(Keys::SKILL_BAG_DATA))
        setData(kit::From<Keys::SKILL_BAG_DATA>{}, stored);
    else
        manager().requestOpenBag();
}

void SkillSelectPage::setData(kit::From<Keys::SKILL_BAG_DATA>,
                              const std::shared_ptr<net::data::skill::SkillBagData>& bag) {
    _data = bag;
    fill();
}

void SkillSelectPage::fill() {
    auto* list = _list.get();
    // With no list built yet, or no bag, nothing is drawn; setData has already kept the bag by
    // then.
    if (!list || !_data) return;
    list->setRows(manager().getSkillSelectListData(_data.get(), getAtlas(ATLAS), list->poolId(), true, _reverse));
    _selected = -1;
}

void SkillSelectPage::SkillSelectListRender(kit::Cell& cell, const data::skill::SkillRow& row) {
    auto& icon = parts::details(cell, row);
    // The content is captured by value because row is only a reference and the tap comes later.
    cell.onTapOn(icon, [this, content = row.content] {
        if (auto* list = _list.get()) list->stopScrolling();
        components::KLPopUpManager::addPopUp(std::make_unique<SkillInfoPanel>(content, 0), true);
    });
    if (auto* radio = parts::radio(cell, cell.row() == _selected, kit::bottomRight(-20, -15)))
        cell.onTapOn(*radio, [this, index = cell.row()] { toggle(index); });
}

void SkillSelectPage::toggle(int row) {
    // With row 3 chosen, a tap on 3 gives -1 and a tap on 5 gives 5; the refill then redraws the
    // radio points to match.
    _selected = _selected == row ? -1 : row;
    if (auto* list = _list.get()) list->refill();
}

void SkillSelectPage::onOk() {
    const auto* list = _list.get();
    // With nothing chosen no request goes out, yet the page still changes. The uid is read before
    // the swap, while this page's list is still in place.
    if (list && _selected >= 0 && _selected < static_cast<int>(list->size()))
        manager().requestChangeSkill(centre().roleData->selectRolePos, manager().selectSkillPos,
                                     list->rows()[std::size_t(_selected)].uid);
    if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::TEAM_PAGE);
}

void SkillSelectPage::onSort() {
    // Reorders the bag already held, without asking the server; fill drops the choice, as its
    // index could now name another skill.
    _reverse = !_reverse;
    fill();
}

void SkillSelectPage::onFilter() {
    components::KLPopUpManager::addPopUp(std::make_unique<pop::RankPopWindow>(SKILL_LIST_TYPE), true);
}

void SkillSelectPage::dispose() {
    // A later opening for an empty slot leaves no skill out.
    if (auto& skills = centre().skillData) skills->selectSkill.reset();
    _subscriptions.clear();
    _data.reset();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::skill
