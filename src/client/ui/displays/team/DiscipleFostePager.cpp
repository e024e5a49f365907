/*
 * Builds the training page of one member and sends the chosen kind of training once the items and
 * gold suffice. initUI draws the member, the items held and four radio choices, whose position in
 * _group is also their index in CHOICES. onTrain turns the group's selection into a request and
 * stores it in the static selectIndex, so the next page opens on the same choice. The server's
 * answer arrives as role data in setData, which rewrites the attributes and the potential.
 */
#include "client/ui/displays/team/DiscipleFostePager.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/item/ItemData.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/role/RoleData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/AttrIconLabelList.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLCommonUI.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/displays/team/MemberBlock.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/TitledBoard.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/displays/team/GrowthStyles.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/TextField.h"
#include "engine/ui/ToggleButton.h"
#include "engine/ui/ToggleGroup.h"

namespace client::ui::displays::team {

namespace {

using game::dataCenter::ClientDataType;
using kit::Builder;

// The order has to match the row numbers AttrIconLabelList::of takes, since initUI uses one index
// for both the icon and the value.
constexpr const char* ATTR_ICONS[] = {"icon_hp", "icon_attack", "icon_define", "icon_mp"};
// Where each choice's radio stands: the normal ones on the left, the special ones on the right.
constexpr kit::Point RADIO_AT[] = {{30, 340}, {30, 400}, {290, 340}, {290, 400}};

game::dataCenter::DataCenter& dataCentre() { return croe::GameHandle::getInstance().data(); }

int playerLevel() {
    const auto& player = dataCentre().player;
    return player ? player->level : 0;
}

// A bag that has not arrived and a bag without the item both count as 0, so onTrain treats them
// alike.
int ownedItems() {
    auto& bag = dataCentre().bagData;
    if (!bag) return 0;
    const auto* entry = bag->getItemInBag(data::BagDataManager::XIU_LIAN_JUAN_ZHOU);
    return entry ? entry->quantity : 0;
}

}  // namespace

// Shared by all instances of the page, which is how a choice outlives the page it was made on.
int DiscipleFostePager::selectIndex = 0;

DiscipleFostePager::DiscipleFostePager() : UIWindow(1), _group(std::make_unique<engine::ui::ToggleGroup>()) {
    // The callback is registered before initUI creates the head, hence the null check.
    _pool = common::image::ResTexturePool::getInstance().addOnePool([this] {
        if (auto* head = _head.get()) head->flatten();
    });
}

DiscipleFostePager::~DiscipleFostePager() = default;

std::string DiscipleFostePager::hintLine(const std::string& itemName) {
    return "每次消耗5个" + itemName + "调整船员属性";
}

std::string DiscipleFostePager::shortageNotice(const std::string& itemName) {
    return "亲，没有足够的" + itemName + "了";
}

void DiscipleFostePager::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void DiscipleFostePager::initUI() {
    UIWindow::initUI();
    _itemName = itemName(data::BagDataManager::XIU_LIAN_JUAN_ZHOU);
    net::data::role::RoleData role;
    // Works on a copy, and with nobody selected on a default RoleData, so the code below needs no
    // null checks.
    if (const auto* selected = dataCentre().roleData->selectedRole()) role = *selected;
    _roleId = role.role_id;

    const Builder stage(*this, GameUI::atlas_popupwindow(), _subscriptions);
    const Builder page = kit::titledPage(stage, "txt_disciplefoster", 600).content;

    page.withAtlas(GameUI::atlas_icon2()).image("tipSkin", kit::topCentre());
    page.text(hintLine(_itemName) + "\n还能把潜力变成属性", {20, 2, page.width() - 40, 60},
              team::growthStyles::centred());

    _head = &memberBlock(page.within({40, 80, page.width() - 80, 110}), role, _pool.id());
    for (int row = 0; row < 4; ++row) {
        // Labels stand 140 apart from x = 40, that is at 40, 180, 320 and 460; their width of 130
        // leaves a gap of 10.
        _attrs[std::size_t(row)] =
            &page.put(kit::iconLabel({.width = 130,
                                      .icon = ATTR_ICONS[row],
                                      .atlas = GameUI::atlas_icon(),
                                      .text = std::to_string(components::AttrIconLabelList::of(role.total_attr, row)),
                                      .colour = team::growthStyles::LIGHT}),
                      kit::at(40 + 140 * float(row), 200));
    }

    page.nine(GameUI::atlas_icon2(), "descBg2", {20, 20, 1, 1}, {20, 250, page.width() - 40, 220});
    _potential = &page.text("潜力：" + std::to_string(role.potential), {40, 270, 260, 34}, kit::styles::windowBold());
    _items =
        &page.text(_itemName + "：" + std::to_string(ownedItems()), {320, 270, 280, 34}, kit::styles::windowBold());

    const int level = playerLevel();
    for (int index = 0; index < 4; ++index) {
        const auto at = RADIO_AT[index];
        auto radio = components::KLCommonUI::getFMRadio(GameUI::atlas_icon());
        // Radios join the group in index order. The group's selected index is used directly on
        // CHOICES, so a different order would send the wrong training.
        radio->setToggleGroup(_group.get());
        auto& placed = page.put(std::move(radio), kit::at(at.x, at.y));
        _radios[std::size_t(index)] = &placed;
        auto& label =
            page.text(CHOICES[std::size_t(index)].label, {at.x + 50, at.y + 4, 170, 34}, kit::styles::windowBold());
        // The radio's touch area runs under its label: a tap on the label is the radio's.
        label.setTouchable(false);
        _labels[std::size_t(index)] = &label;
        // A choice not offered at this level is built and hidden, not skipped; skipping it would
        // shift the group index of the radios after it.
        const bool shown = offered(index, level);
        placed.setVisible(shown);
        label.setVisible(shown);
        // Choices of other types get no gold label, so their entry in _golds stays empty and
        // goldLabelShown returns false for them.
        if (CHOICES[std::size_t(index)].type == 1) {
            auto& goldLabel = page.put(kit::iconLabel({.width = 70,
                                                       .icon = "icon_gold",
                                                       .atlas = GameUI::atlas_icon(),
                                                       .text = std::to_string(goldNeeded(index))}),
                                       kit::at(at.x + 225, at.y + 4));
            goldLabel.setVisible(shown);
            _golds[std::size_t(index)] = &goldLabel;
        }
    }
    // The remembered choice may not be offered for the present level, and selecting it would leave
    // a hidden radio chosen; the first choice is taken instead.
    _group->setSelectedIndex(offered(selectIndex, level) ? selectIndex : 0);

    auto buttons = page.row(kit::bottomCentre(), 40);
    _close = &buttons.button(kit::looks::yellowBig("text_close"), [] {
        if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::DISCIPLE_PAGE);
    });
    _train = &buttons.button(kit::looks::redBig("text_xiulian"), [this] { onTrain(); });
}

void DiscipleFostePager::choose(int index) {
    // An index outside 0 to 3 is ignored and the present selection stays.
    if (index >= 0 && index < 4) _group->setSelectedIndex(index);
}

void DiscipleFostePager::onTrain() {
    // A negative index means that no radio is selected, and it counts as the first choice so that
    // CHOICES is not read out of range.
    const int index = _group->selectedIndex() < 0 ? 0 : _group->selectedIndex();
    // Stored before the checks, so the choice is remembered even when items or gold fall short.
    selectIndex = index;
    const Choice& choice = CHOICES[std::size_t(index)];
    // Items are checked before gold, so a player short of both sees just the item notice.
    if (ownedItems() < itemsNeeded(index))
        return croe::GameHandle::getInstance().addSystemNotice(shortageNotice(_itemName));
    // The gold check opens its own shortfall window.
    if (!dataCentre().checkYuanBaoEnough(goldNeeded(index))) return;
    if (_roleId > 0) dataCentre().roleData->requestRoleTrain(_roleId, choice.type, choice.cnt);
}

void DiscipleFostePager::setData(kit::From<ClientDataType::ROLE_SINGLE_DATA>,
                                 const std::shared_ptr<net::data::role::RoleData>& role) {
    // A reply about another member must not overwrite this page, and before initUI there are no
    // labels to write to.
    if (!atlasLoadComplete() || !inStage() || !_potential || role->role_id != _roleId) return;
    for (int row = 0; row < 4; ++row)
        if (auto* label = _attrs[std::size_t(row)].get())
            label->setText(std::to_string(components::AttrIconLabelList::of(role->total_attr, row)));
    if (auto* text = _potential.get()) text->setText("潜力：" + std::to_string(role->potential));
}

// The index has to be from 0 to 3, as it goes straight into the array; before initUI the entry is
// empty and the answer is false.
bool DiscipleFostePager::choiceShown(int index) const {
    const auto* radio = _radios[std::size_t(index)].get();
    return radio && radio->visible();
}

bool DiscipleFostePager::goldLabelShown(int index) const {
    const auto* gold = _golds[std::size_t(index)].get();
    return gold && gold->visible();
}

std::string DiscipleFostePager::potentialText() const { return _potential ? _potential->text() : std::string(); }
std::string DiscipleFostePager::itemText() const { return _items ? _items->text() : std::string(); }
// Takes the same row numbers, 0 to 3, as ATTR_ICONS, and returns an empty string while the label
// does not exist.
std::string DiscipleFostePager::attrText(int row) const {
    const auto* label = _attrs[std::size_t(row)].get();
    return label ? label->text() : std::string();
}

void DiscipleFostePager::dispose() {
    if (disposed()) return;
    // A second call has already returned above, so the pool handle is given up once, ahead of the
    // base window's own cleanup.
    _pool.reset();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::team
