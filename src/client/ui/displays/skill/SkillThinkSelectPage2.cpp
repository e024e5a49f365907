/*
 * Lets the player mark several skills to consume and hands them to the comprehension page. The bag
 * is requested on construction, while a stored one is shown in the meantime; each bag goes through
 * setData into fill, which replaces the rows and clears the marks. Marks are kept as one flag per
 * row next to selectCount, and the two must change together, because the count enforces the limit
 * and feeds the text. onOk turns the flags into rows, switches page and passes them on.
 */
#include "client/ui/displays/skill/SkillThinkSelectPage2.h"

#include "engine/display/Image.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/skill/SkillBagData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/SkillIcon.h"
#include "client/ui/components/listRender/SkillRowParts.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/SkillDataManager.h"
#include "client/ui/displays/pop/RankPopWindow.h"
#include "client/ui/displays/skill/SkillInfoPanel.h"
#include "client/ui/displays/skill/SkillListFrame.h"
#include "client/ui/displays/skill/SkillThinkPage.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::skill {

namespace {

using kit::Builder;
namespace parts = components::listRender::SkillRowParts;

constexpr int SKILL_LIST_TYPE = 4;
// Used for the text strip's background and passed to the list frame too, so one change moves both.
constexpr float STRIP_HEIGHT = 80;

game::dataCenter::DataCenter& centre() { return croe::GameHandle::getInstance().data(); }
data::SkillDataManager& manager() { return *centre().skillData; }

}  // namespace

SkillThinkSelectPage2::SkillThinkSelectPage2() : UIWindow(-1) {
    addAtlas(ATLAS);
    // The picker always asks: the bag it shows is the server's latest.
    manager().requestOpenBag();
}

SkillThinkSelectPage2::~SkillThinkSelectPage2() = default;

void SkillThinkSelectPage2::initialize() {
    selectCount = 0;
    UIWindow::initialize();
    loadAtlas();
}

void SkillThinkSelectPage2::initUI() {
    UIWindow::initUI();
    const Builder page(*this, getAtlas(ATLAS), _subscriptions, SkillListFrame::board());
    page.nine(GameUI::atlas_icon2(), "tipSkin", {20, 10, 1, 1}, {40, 75, page.width() - 80, STRIP_HEIGHT});
    kit::TextStyle style = kit::styles::onDark();
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    style.markup = false;
    _count = &page.text("", {40, 80, page.width() - 80, STRIP_HEIGHT - 10}, style);
    // Writes the first text with a count of 0; fill writes it again when rows arrive.
    refreshCountTxt();
    const SkillListFrame frame = SkillListFrame::build(
        page, {.title = "tab_skilllist",
               .strip = STRIP_HEIGHT,
               .onOk = [this] { onOk(); },
               .onSort = [this] { onSort(); },
               .onFilter = [this] { onFilter(); },
               .fill = [this](kit::Cell& cell,
                              const data::skill::SkillRow& row) { SkillThinkSelectElementRender2(cell, row); }});
    _ok = frame.ok;
    _sort = frame.sort;
    _list = frame.list;
    // Shows the stored bag without waiting for the reply to the constructor's request, which
    // replaces the rows when it comes.
    if (auto stored = centre().get(Keys::SKILL_BAG_DATA))
        setData(kit::From<Keys::SKILL_BAG_DATA>{}, stored);
    else
        manager().requestOpenBag();
}

void SkillThinkSelectPage2::setData(kit::From<Keys::SKILL_BAG_DATA>,
                                    const std::shared_ptr<net::data::skill::SkillBagData>& bag) {
    _data = bag;
    fill();
}

void SkillThinkSelectPage2::fill() {
    auto* list = _list.get();
    if (!list || !_data) return;
    const auto& target = manager().selectThinkSkill;
    // The target's uid tells the manager which skill the candidates are for; with no target an
    // empty string is passed.
    list->setRows(
        manager().getSkillLevelUpListData(target ? target->uid : std::string(), _data.get(), list->poolId(), _reverse));
    // New rows carry no picks.
    _picks.assign(list->size(), false);
    // All flags are now false, so the count has to go back to 0 or the limit would be reached too
    // early.
    selectCount = 0;
    refreshCountTxt();
}

void SkillThinkSelectPage2::refreshCountTxt() {
    if (auto* text = _count.get())
        text->setText("选择的数量越多，使用同种技能\n升级越容易成功，当前选择数量：" + std::to_string(selectCount));
}

bool SkillThinkSelectPage2::picked(int row) const {
    // A row with no flag counts as unpicked, so no index reads past the vector.
    return row >= 0 && row < static_cast<int>(_picks.size()) && _picks[std::size_t(row)];
}

void SkillThinkSelectPage2::SkillThinkSelectElementRender2(kit::Cell& cell, const data::skill::SkillRow& row) {
    auto& icon = parts::details(cell, row);
    cell.onTapOn(icon, [this, content = row.content] {
        if (auto* list = _list.get()) list->stopScrolling();
        components::KLPopUpManager::addPopUp(std::make_unique<SkillInfoPanel>(content, 0), true);
    });
    // The row index is captured by value, as the cell is only a reference and the tap comes later.
    if (auto* radio = parts::radio(cell, picked(cell.row()), kit::bottomRight(-20, -15)))
        cell.onTapOn(*radio, [this, index = cell.row()] { togglePick(index); });
}

void SkillThinkSelectPage2::togglePick(int row) {
    if (row < 0 || row >= static_cast<int>(_picks.size())) return;
    const std::size_t index = static_cast<std::size_t>(row);
    // A picked row can be cleared even at the limit, since this case is tested before the count.
    if (_picks[index]) {
        _picks[index] = false;
        --selectCount;
    } else if (selectCount >= MAX_PICKS) {
        croe::GameHandle::getInstance().addSystemNotice(LIMIT_NOTICE);
        // Nothing has changed, so the list and the text need no redraw.
        return;
    } else {
        _picks[index] = true;
        ++selectCount;
    }
    if (auto* list = _list.get()) list->refill();
    refreshCountTxt();
}

void SkillThinkSelectPage2::onOk() {
    // Copied out before the page changes, as the list and flags belong to this page. The picks
    // follow row order, not tap order: marking row 4 and then row 1 gives row 1 first.
    std::vector<data::skill::SkillRow> picks;
    if (const auto* list = _list.get())
        for (std::size_t i = 0; i < list->size(); ++i)
            if (picked(static_cast<int>(i))) picks.push_back(list->rows()[i]);
    GameUI* ui = GameUI::current();
    if (!ui) return;
    // The swap happens even with no picks; the empty vector still counts as a hand-over, so the
    // next page opens without its auto-pick button.
    ui->swapPage(data::KLUiType::SKILL_THINK_PAGE);
    // The new comprehension page is on the board before it is built: it takes the picks then.
    if (auto* think =
            dynamic_cast<SkillThinkPage*>(ui->getUiFromStage(data::PageClass::of<SkillThinkPage>("SkillThinkPage"))))
        think->setSelectSkills(std::move(picks));
}

void SkillThinkSelectPage2::onSort() {
    // Sorting builds new rows from the bag in hand, so the marks made so far are lost.
    _reverse = !_reverse;
    fill();
}

void SkillThinkSelectPage2::onFilter() {
    components::KLPopUpManager::addPopUp(std::make_unique<pop::RankPopWindow>(SKILL_LIST_TYPE), true);
}

void SkillThinkSelectPage2::dispose() {
    selectCount = 0;
    // Cleared before the window goes, because the handlers registered through the builder capture
    // this.
    _subscriptions.clear();
    _data.reset();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::skill
