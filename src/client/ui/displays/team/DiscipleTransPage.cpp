/*
 * Shows what a donor member would pass on to a target and sends the transfer request. initUI()
 * reads the target, donor and stone from the shared crew and bag data, draws both member cells
 * and, if there is a donor, builds the preview. The preview works out the donor's contribution
 * once, and showStone() recalculates the target's level whenever the stone changes. The level
 * arithmetic is in static functions that take the experience sheet as an argument. The predicted
 * level is only displayed; the request carries the three ids alone.
 */
#include "client/ui/displays/team/DiscipleTransPage.h"

#include <cmath>

#include "client/common/dat/rows/ExpRows.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/item/ItemData.h"
#include "client/net/data/role/RoleData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/ItemIcon.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/PageClass.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/displays/team/ChuanGongPopWindow.h"
#include "client/ui/displays/team/MemberBlock.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/TitledBoard.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/displays/team/GrowthStyles.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/Units.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/display/EventType.h"
#include "engine/display/TouchEvent.h"

namespace client::ui::displays::team {

namespace {

using kit::Builder;
using ExpSheet = DiscipleTransPage::ExpSheet;

constexpr float CELL_WIDTH = 220;
constexpr float CELL_HEIGHT = 200;

game::dataCenter::DataCenter& dataCentre() { return croe::GameHandle::getInstance().data(); }
data::RoleDataManger& crew() { return *dataCentre().roleData; }

// A level without a row counts as 0. Callers ask for the level below the member's own, so a member
// of level 1 asks for level 0.
double accumulated(const ExpSheet& sheet, int level) {
    const auto* row = sheet.find(level);
    return row ? row->exp_acc : 0;
}

// Scales the common experience sheet for one role. An unknown role gives 0, which leaves only the
// experience gained within the current level.
double factorOf(int roleId) {
    const auto* row = crew().roleRow(roleId);
    return row ? row->exp : 0;
}

// A percentage: 50 lets half of the contribution through. A stone with no row or no parameters
// gives 0, so it passes nothing on.
double ratioOf(int stoneId) {
    const auto* row = common::dat::row(common::dat::TESHU_SHEET, stoneId);
    return row && row->spec.params ? row->spec.params->ratio : 0;
}

// Cuts towards zero, so 12.9 becomes 12. Infinity and NaN become 0 because converting them to int
// is undefined in C++.
int truncated(double value) { return std::isfinite(value) ? static_cast<int>(std::trunc(value)) : 0; }

// A tap (a touch that ends on the object) runs the action.
void onTouchEnd(engine::display::DisplayObject& object, engine::core::Subscriptions& subscriptions,
                std::function<void()> action) {
    // The listener holds a reference to the object, so the object must live as long as the
    // subscription can still fire.
    subscriptions +=
        object.addEventListener(engine::display::EventType::TOUCH, [&object, action](engine::core::Event& e) {
            if (static_cast<engine::display::TouchEvent&>(e).getTouch(object, engine::display::TouchPhase::ENDED))
                action();
        });
}

}  // namespace

DiscipleTransPage::DiscipleTransPage() : UIWindow(1) {
    _pool = common::image::ResTexturePool::getInstance().addOnePool([this] {
        // Runs for whichever cells exist; the stone cell is absent until a preview has been built.
        for (auto* cell : {_donorCell.get(), _targetCell.get(), _stoneCell.get()})
            if (cell) cell->flatten();
    });
}

DiscipleTransPage::~DiscipleTransPage() = default;

// Gives null when there is no GameUI or when the object found on stage is not of this class, so
// callers must test the result.
DiscipleTransPage* DiscipleTransPage::onStage() {
    GameUI* ui = GameUI::current();
    return ui ? dynamic_cast<DiscipleTransPage*>(
                    ui->getUiFromStage(data::PageClass::of<DiscipleTransPage>("DiscipleTransPage")))
              : nullptr;
}

// A member's whole experience: the scaled total up to the previous level plus what was gained
// since. At level 5 with exp 30, factor 1.5 and exp_acc 1000 for level 4, that is 1.5 * 1000 + 30
// = 1530.
int DiscipleTransPage::maxExp(int level, int exp, double factor, const ExpSheet& sheet) {
    return truncated(factor * accumulated(sheet, level - 1) + exp);
}

// Adds the stone's share of the contribution to the target's whole experience, then looks for the
// level that holds the sum. Take factor 1 and exp_acc 100, 300, 600 for levels 1 to 3: a target of
// level 2 with exp 50 has 150, a contribution of 400 at ratio 50 adds 200, and 350 lies above 300
// but not above 600, so the answer is 3.
int DiscipleTransPage::predictedLevel(int level, int exp, double factor, int contribution, double ratio,
                                      const ExpSheet& sheet) {
    const double total = std::trunc(exp + factor * accumulated(sheet, level - 1) + contribution * ratio / 100);
    // Walks up from level 1. A total equal to a level's bound stays in that level, and the walk
    // also ends at the first level that has no row.
    int key = 1;
    while (sheet.find(key) && truncated(accumulated(sheet, key) * factor) < total) ++key;
    return key;
}

void DiscipleTransPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void DiscipleTransPage::initUI() {
    UIWindow::initUI();
    if (crew().selectRole) _targetId = crew().selectRole->role_id;
    const auto bag = crew().storedBag();
    // The donor is accepted only if that member is still in the bag; otherwise the page opens
    // without one.
    if (crew().roleTransFrom != 0 && data::RoleDataManger::getRoleInBag(crew().roleTransFrom, bag.get()))
        _donorId = crew().roleTransFrom;
    // The stone comes from the bag manager's current selection; without a bag manager, the entry
    // at index 1 of the stone list is used.
    _stone = dataCentre().bagData ? dataCentre().bagData->selectJuanZhou : data::BagDataManager::chuanChengJuanZhous[1];

    const Builder stage(*this, GameUI::atlas_popupwindow(), _subscriptions);
    const Builder page = kit::titledPage(stage, "txt_discipletrans", 620).content;
    page.withAtlas(GameUI::atlas_icon2()).image("tipSkin", kit::topCentre());
    page.text(TIP, {20, 6, page.width() - 40, 34}, team::growthStyles::centred());

    auto& donor = page.put(std::make_unique<engine::display::Sprite>(), kit::at(40, 60));
    _donorCell = &donor;
    memberCell(donor, _donorId, true);
    onTouchEnd(donor, _subscriptions, [this] { openDonorPicker(); });
    page.withAtlas(GameUI::atlas_icon()).image("arrow", kit::at(page.width() / 2 - 30, 120));
    // Mirrors the donor cell: its right edge keeps the same distance of 40 from the page's side as
    // the donor's left edge.
    auto& target = page.put(std::make_unique<engine::display::Sprite>(), kit::at(page.width() - 40 - CELL_WIDTH, 60));
    _targetCell = &target;
    memberCell(target, _targetId, false);

    // With no donor there is nothing to predict, so the preview is left out and previewShown()
    // stays false.
    if (_donorId != 0) buildPreview();

    auto buttons = page.row(kit::bottomCentre(), 40);
    buttons.button(kit::looks::yellowBig("text_close"), [] {
        // The page to return to is read when the button is tapped, from what the opening page
        // stored.
        if (GameUI* ui = GameUI::current()) ui->swapPage(crew().roleOperiateFromPage);
    });
    _transfer = &buttons.button(kit::looks::redBig("text_chuancheng"), [this] { onTransfer(); });
}

// Fills one member cell. A donor that is not in the bag shows an invitation to choose one, while a
// missing target leaves the cell empty.
void DiscipleTransPage::memberCell(engine::display::Sprite& cell, int roleId, bool donor) {
    const Builder box(cell, GameUI::atlas_icon(), _subscriptions, {0, 0, CELL_WIDTH, CELL_HEIGHT});
    if (donor) {
        // The whole cell takes the tap, also between its picture and its text; fully
        // transparent, the area still takes touches.
        box.quad(box.fill(), 0);
    }
    const auto bag = crew().storedBag();
    const net::data::role::RoleData* role = data::RoleDataManger::getRoleInBag(roleId, bag.get());
    if (donor && !role) {
        box.image("chengBian", kit::topCentre());
        box.text(NO_DONOR, {0, 105, CELL_WIDTH, 100}, team::growthStyles::centred());
        return;
    }
    if (!role) return;
    const data::crew::CrewTables tables = crew().tables();
    box.put(std::make_unique<components::RoleHeadCell>(roleId, _pool.id()), kit::topCentre());
    kit::TextStyle name = team::growthStyles::centred();
    name.markup = false;
    box.text(data::crew::roleName(tables.role, roleId), {0, 105, CELL_WIDTH, 30}, name);
    box.image("icon_apt_" + std::to_string(data::crew::roleApt(tables.role, roleId)), kit::at(20, 140));
    box.put(kit::iconLabel({.width = 110,
                            .icon = "icon_level",
                            .atlas = GameUI::atlas_icon(),
                            .text = std::to_string(role->level),
                            .colour = team::growthStyles::LIGHT}),
            kit::at(90, 150));
}

// Needs both members in the bag and builds nothing otherwise. The contribution must be set and the
// level text created before showStone() at the end, which uses both.
void DiscipleTransPage::buildPreview() {
    const auto bag = crew().storedBag();
    const auto* donor = data::RoleDataManger::getRoleInBag(_donorId, bag.get());
    const auto* target = data::RoleDataManger::getRoleInBag(_targetId, bag.get());
    if (!donor || !target) return;
    _maxExp = maxExp(donor->level, donor->exp, factorOf(_donorId), common::dat::sheet(common::dat::CREW_EXP_SHEET));

    const Builder stage(*this, GameUI::atlas_popupwindow(), _subscriptions);
    // Placed on the page itself rather than in the titled content, so the offset is counted from
    // titledPageTopDesign().
    auto& preview =
        stage.put(std::make_unique<engine::display::Sprite>(), kit::at(20, kit::titledPageTopDesign() + 360));
    _preview = &preview;
    const Builder box(preview, GameUI::atlas_popupwindow(), _subscriptions, {0, 0, stage.width() - 40, 230});
    box.nine(GameUI::atlas_icon2(), "descBg2", {20, 20, 1, 1}, box.fill());
    box.text("传承预览", {0, 8, box.width(), 30}, kit::styles::windowCentred());
    auto& stone = box.put(std::make_unique<engine::display::Sprite>(), kit::at(30, 50));
    _stoneCell = &stone;
    // The listener sits on the cell, not on the icon, so it survives showStone() removing the
    // cell's children.
    onTouchEnd(stone, _subscriptions, [this] { openStoneWindow(); });
    const data::crew::CrewTables tables = crew().tables();
    kit::TextStyle bold = kit::styles::windowBold();
    bold.markup = false;
    box.text(data::crew::roleName(tables.role, _donorId) + "  贡献:", {160, 60, 200, 34}, bold);
    box.put(kit::iconLabel(
                {.width = 150, .icon = "icon_exp", .atlas = GameUI::atlas_icon(), .text = std::to_string(_maxExp)}),
            kit::at(370, 60));
    box.text(data::crew::roleName(tables.role, _targetId), {160, 130, 160, 34}, bold);
    box.put(
        kit::iconLabel(
            {.width = 90, .icon = "icon_level", .atlas = GameUI::atlas_icon(), .text = std::to_string(target->level)}),
        kit::at(300, 130));
    box.text("→", {390, 130, 30, 34}, bold);
    _predictedText = &box.text("", {430, 130, 120, 34}, bold);
    showStone();
}

// Redraws the stone and the prediction. It runs again for every stone chosen, so the old icon and
// name are removed first; without a preview it returns before drawing.
void DiscipleTransPage::showStone() {
    auto* cell = _stoneCell.get();
    if (!cell) return;
    cell->removeAllChildren();
    const Builder box(*cell, GameUI::atlas_icon(), _subscriptions, {0, 0, 110, 160});
    box.put(std::make_unique<components::ItemIcon>(_stone, _pool.id()), kit::topCentre());
    // The text is wider than the cell but shares its centre: -25 + 160 / 2 = 55, half of the
    // cell's 110.
    box.text(itemName(_stone), {-25, 105, 160, 34}, kit::styles::windowCentred());
    const auto bag = crew().storedBag();
    const auto* target = data::RoleDataManger::getRoleInBag(_targetId, bag.get());
    if (!target) return;
    // The contribution stays the same from stone to stone; only the ratio differs.
    _predicted = predictedLevel(target->level, target->exp, factorOf(_targetId), _maxExp, ratioOf(_stone),
                                common::dat::sheet(common::dat::CREW_EXP_SHEET));
    if (auto* text = _predictedText.get()) text->setText("等级" + std::to_string(_predicted));
}

// The choice is kept even when no preview is shown, and onTransfer() uses it.
void DiscipleTransPage::setSelectJuanZhou(int stoneId) {
    _stone = stoneId;
    showStone();
}

bool DiscipleTransPage::previewShown() const { return _preview.get() != nullptr; }

void DiscipleTransPage::openDonorPicker() {
    if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::DISCIPLE_TRANSFORM_SELECT_PAGE);
}

void DiscipleTransPage::openStoneWindow() {
    auto window = std::make_unique<ChuanGongPopWindow>();
    // Taken before the move below, which hands the window to the popup manager and leaves this
    // pointer null.
    crew().chuangongPop = window.get();
    components::KLPopUpManager::addPopUp(std::move(window));
}

// Checks the donor first and then the stone, each with its own notice, and sends nothing if either
// is missing.
void DiscipleTransPage::onTransfer() {
    auto& hub = croe::GameHandle::getInstance();
    if (_donorId == 0) return hub.addSystemNotice(NO_DONOR_NOTICE);
    // Before the bag is loaded this also asks for it, so a later press can pass.
    auto& bag = dataCentre().bagData;
    const auto* stone = bag ? bag->getItemInBag(_stone) : nullptr;
    // A stone that is listed with quantity 0 counts as missing.
    if (!stone || stone->quantity <= 0) return hub.addSystemNotice(NO_STONE_NOTICE);
    // Shown only after both checks have passed, so a refused press does not leave the loading
    // display up.
    components::Loading::showLoading();
    crew().requestRoleTransExp(_donorId, _targetId, _stone);
}

// The pool's callback touches the cells, so its handle is reset before the base class disposes of
// the page. A repeated call does nothing.
void DiscipleTransPage::dispose() {
    if (disposed()) return;
    _pool.reset();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::team
