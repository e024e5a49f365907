/*
 * Draws one line-up position as a page: either a member with skills, equipment, bonds and
 * attributes, or the shells that member carries, with a button to change between the two views.
 * build() makes the fixed parts once; each fill() then clears them, draws the current entry into
 * them and ends with switchViewNow(), which decides what is visible. Cells and shell slots keep
 * the records drawn into them, and the tap handlers read those records back to choose between an
 * info window, a selection page and no action. Which view is on, and which position or slot a pick
 * is for, is kept in the shared data managers, so the screens opened from here depend on it being
 * set before they open.
 */
#include "client/ui/displays/team/TeamRoleCellRender.h"

#include <algorithm>
#include <cmath>

#include "client/GlobalVars.h"
#include "client/common/dat/rows/CombineRow.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/common/image/RIFaceBodyName.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/team/TeamMember.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/EquipCell.h"
#include "client/ui/components/EquipIcon.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/SkillIcon.h"
#include "client/ui/components/TeamRoleView.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/displays/guide/GuideManager.h"
#include "client/ui/displays/pop/ShowTeamPopWindow.h"
#include "client/ui/displays/team/TeamPage.h"
#include "client/ui/data/RenDaoManager.h"
#include "client/ui/displays/renDao/RenDaoCell.h"
#include "client/ui/displays/team/LineUpWindows.h"
#include "client/ui/data/SkillDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/OwnBox.h"
#include "client/ui/kit/StageBox.h"
#include "engine/core/Trace.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextureAtlas.h"
#include "engine/display/TouchEvent.h"

namespace client::ui::displays::team {

namespace {

using components::EquipCell;
using kit::Builder;
using net::data::EcmaConvert;
using Json = engine::codec::Json;

// Where things stand on the 640 x 700 page, in design pixels.
// The member area and the attribute panel stand centred across the page.
constexpr kit::Box MEMBER_AREA{160, 10, 320, 420};
constexpr float LEFT_COLUMN = 30;
// The right column keeps this margin to the page's right edge.
constexpr float RIGHT_COLUMN = 510;
constexpr float RIGHT_MARGIN = 30;
// Rows start at 20 and stand 140 apart, so the three rows have their tops at 20, 160 and 300.
constexpr float ROW_TOP = 20;
constexpr float ROW_STEP = 140;
// Four rows stand closer, from the page's top: a slot's name (its top 105 below the slot's)
// still ends above the slot under it, and the fourth row's name above the bond area.
constexpr float ROW_STEP_SKILL4 = 132;
// With a step of 132 the four tops are 0, 132, 264 and 396; the last name starts at 501, above the
// bond area's top of 540.
constexpr float ROW_TOP_SKILL4 = 0;
constexpr kit::Box ATTRIBUTE_PANEL{160, 440, 320, 80};
constexpr kit::Box BOND_AREA{30, 540, 460, 120};
constexpr float BOND_LABEL_WIDTH = 200;
constexpr std::uint32_t BLACK = 0xff000000;
constexpr std::uint32_t GREY = 0xff6a6a6a;

// The slot cells in cell order: kind, column, row.
struct SlotSpec {
    int kind;
    float column;
    int row;
};
// A cell's place in this table becomes its index: 0 to 2 are the skill cells on the left, 3 to 5
// the equipment cells on the right. The kind also picks the label picture, so cells 1 and 2 share
// "label_1". Reordering the entries would send skills, equipment and taps to the wrong cells.
constexpr SlotSpec SLOTS[] = {
    {0, LEFT_COLUMN, 0},  {1, LEFT_COLUMN, 1},  {1, LEFT_COLUMN, 2},
    {2, RIGHT_COLUMN, 0}, {3, RIGHT_COLUMN, 1}, {4, RIGHT_COLUMN, 2},
};
// The fourth skill comes after the six fixed cells, so its cell index (6) differs from its skill
// position (3). Code that goes from one to the other has to convert.
constexpr int SKILL4_CELL = 6;
constexpr int SKILL4_KIND = 5;
// Equipment type t (0 to 2) lives in cell 3 + t.
constexpr int FIRST_EQUIP_CELL = 3;
constexpr int GUIDE_JOIN_STEP = 7;
constexpr int GUIDE_WEAPON_STEP = 16;

// On a 640 wide page a 320 wide box gets x = 160; on a 560 wide page it gets 120. The x given in
// the constant is replaced.
kit::Box centredAcross(kit::Box box, float pageWidth) {
    box.x = (pageWidth - box.width) / 2;
    return box;
}

// A slot in the left column, or in the right one kept to the right edge.
kit::Place slotPlace(float column, float y) {
    // The float comparison is exact, which works because callers pass the RIGHT_COLUMN constant
    // itself. For that column the 510 is only a marker: the place is measured from the page's
    // right edge, so it follows a narrower page.
    return column == RIGHT_COLUMN ? kit::topRight(-RIGHT_MARGIN, y) : kit::at(column, y);
}

game::dataCenter::DataCenter& dataCentre() { return croe::GameHandle::getInstance().data(); }

// Falls back to default switches while no setting is there. The fallback is static because a
// reference to it is returned.
const net::data::SwitchSetting& switches() {
    static const net::data::SwitchSetting none;
    const auto& setting = GlobalVars::setting();
    return setting ? *setting : none;
}

kit::Look teamLook(std::string up, std::string down) {
    kit::Look look = kit::looks::skinned(std::move(up), std::move(down));
    return look;
}

void swapPage(const char* page) {
    if (GameUI* ui = GameUI::current()) ui->swapPage(page);
}

// The crew picker for a line-up position: never for a bench slot left over from the bench.
void openPicker() {
    if (auto& team = croe::GameHandle::getInstance().data().teamData) team->isSubTeam = false;
    swapPage(data::KLUiType::ROLE_SELECT_LIST_PAGE);
}

// The change list for an empty slot: it replaces nothing, so it leaves nothing out of its list
// (not the piece another screen worked on last).
void openEmptySlotChangeList() {
    if (auto& equips = dataCentre().equipData) equips->selectEquip.reset();
    swapPage(data::KLUiType::EQUIP_SELECT_LIST_PAGE);
}

// True when the touch's target is the object or lies inside it.
bool hits(const engine::display::DisplayObject* object, const engine::display::DisplayObject* target) {
    // A hidden object is never hit. Both views lie on the same page, so this keeps a touch from
    // reaching the cells, shells or bonds of the view that is switched off.
    if (object == nullptr || target == nullptr || !object->visible()) return false;
    if (object == target) return true;
    const auto* container = dynamic_cast<const engine::display::DisplayObjectContainer*>(object);
    return container != nullptr && container->contains(*target);
}

}  // namespace

TeamRoleCellRender::TeamRoleCellRender(data::crew::TileEntry entry, Atlas atlas, int poolId, bool own)
    : components::KLLayerPageListRender(true),
      _entry(std::move(entry)),
      _atlas(std::move(atlas)),
      _poolId(poolId),
      _own(own) {}

TeamRoleCellRender::~TeamRoleCellRender() = default;

// Depends on _pageWidth, which build() sets before it places anything in this area.
kit::Box TeamRoleCellRender::memberArea() const { return centredAcross(MEMBER_AREA, _pageWidth); }

// Bonds stand two to a row. Up to two bonds get 60; three or four make two rows of 30; five or six
// make three rows of 30; seven make four rows of 22, as the division drops the fraction.
int TeamRoleCellRender::bondRowHeight(int bonds) {
    if (bonds <= 2) return 60;
    const int rows = (bonds + 1) / 2;
    return bonds <= 4 ? 60 / rows : 90 / rows;
}

// Adds up what the shells give, with one entry per attribute key: two shells giving 100 and 50 of
// the same key yield a single entry of 150. Entries stand in the order in which their keys first
// turn up, going by shell position, so the labels do not depend on the order of the records.
std::vector<TeamRoleCellRender::ShellBonus> TeamRoleCellRender::shellBonuses(
    const std::vector<net::data::spirit::SpiritData>& spirits, int memberLevel, int slots) {
    std::vector<ShellBonus> sums;
    std::vector<const net::data::spirit::SpiritData*> ordered;
    // The range test comes first, so an open level is asked for only with a position inside the
    // given slots. A shell in a slot the member's level does not open yet adds nothing.
    for (const auto& spirit : spirits)
        if (spirit.memberPos >= 0 && spirit.memberPos < slots && memberLevel >= shellOpenLevel(spirit.memberPos))
            ordered.push_back(&spirit);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto* a, const auto* b) { return a->memberPos < b->memberPos; });
    for (const auto* spirit : ordered) {
        const auto shell = data::rendaoData().getRenDaoItemBySpiritData(*spirit, 0);
        for (const auto& part : shell.attributes()) {
            // A shell with level 0 or below counts as level 1.
            const long long add = part.valueAt(std::max(spirit->level, 1));
            auto it = std::find_if(sums.begin(), sums.end(), [&](const ShellBonus& b) { return b.key == part.key; });
            if (it == sums.end())
                sums.push_back({part.key, add});
            else
                it->total += add;
        }
    }
    return sums;
}

// The build has to come first, because fill() draws into the cells, labels and slots it makes.
// Later calls only fill again.
void TeamRoleCellRender::setData(const data::crew::TileEntry& entry) {
    _entry = entry;
    if (!_built) build();
    fill();
}

// Without refresh the entry is stored but nothing is redrawn. The tap handlers read the new entry
// at once, while the cells keep the old records until the next fill().
void TeamRoleCellRender::updateData(const data::crew::TileEntry& entry, bool refresh) {
    _entry = entry;
    if (refresh) setData(_entry);
}

// The created state is read before the base class runs, so that the value is the one from before
// this call. A page built earlier is not filled again here, only made visible after
// removeDisExceptData() has hidden it.
void TeamRoleCellRender::createUIWidthData() {
    const bool wasCreated = isCreate();
    components::KLLayerPageListRender::createUIWidthData();
    if (wasCreated) return;
    if (!_built) {
        build();
        fill();
    }
    setVisible(true);
}

void TeamRoleCellRender::removeDisExceptData() {
    // A built page is only hidden: it is never built twice.
    if (_built) setVisible(false);
    components::KLLayerPageListRender::removeDisExceptData();
}

void TeamRoleCellRender::build() {
    _built = true;
    // A scroller smaller than the page (another player's window) keeps both columns and the view
    // buttons in sight.
    // A page of a page list is as large as the list's view.
    const kit::Box view = kit::ownBox(*this);
    const float height = ownerHeight() > 0 ? std::min(PAGE_HEIGHT, view.height) : PAGE_HEIGHT;
    const float stageWidth = kit::stageBox().width;
    // A list view narrower than the stage makes the page narrower too: with a view of 560 on a
    // stage of 640 the page is 560 wide. Without an owner width the page takes the stage width.
    _pageWidth = ownerWidth() > 0 ? std::min(stageWidth, view.width) : stageWidth;
    const Builder page(*this, _atlas, _subscriptions, {0, 0, _pageWidth, height});
    page.image("bg", kit::at(0, 0));
    page.within(memberArea()).image("fm_ui_team_bg", kit::at(0, 0));

    const bool skill4 = switches().openSkill4;
    const float top = skill4 ? ROW_TOP_SKILL4 : ROW_TOP;
    const float step = skill4 ? ROW_STEP_SKILL4 : ROW_STEP;
    // Makes a cell with its frame and label and places it by column and row. Row 2 lands at 20 + 2
    // * 140 = 300, or at 264 with four rows. Each atlas may be absent, in which case the cell gets
    // a null texture.
    auto makeCell = [&](int kind, float x, int row, const std::string& label) -> EquipCell& {
        auto cell = std::make_unique<EquipCell>();
        cell->setBackground(GameUI::atlas_icon() ? GameUI::atlas_icon()->getTexture("chengBian") : nullptr);
        cell->setType(kind);
        cell->setLabel(_atlas ? _atlas->getTexture(label) : nullptr);
        return page.put(std::move(cell), slotPlace(x, top + step * static_cast<float>(row)));
    };
    for (std::size_t i = 0; i < std::size(SLOTS); ++i) {
        EquipCell& cell =
            makeCell(SLOTS[i].kind, SLOTS[i].column, SLOTS[i].row, "label_" + std::to_string(SLOTS[i].kind));
        cell.setIndex(static_cast<int>(i));
        _cells.emplace_back(&cell);
    }
    // The fourth skill cell exists only if the switch is on at build time, so
    // slotCell(SKILL4_CELL) can return null. It takes row 3 (y = 396), on the left on the own page
    // and on the right in another player's line-up. State 0 is what tapSkill() treats as locked.
    if (skill4) {
        EquipCell& cell = makeCell(SKILL4_KIND, _own ? LEFT_COLUMN : RIGHT_COLUMN, 3, "label_lock");
        cell.setIndex(SKILL4_CELL);
        cell.setState(0);
        _cells.emplace_back(&cell);
    }

    // The bond area: the bond icon and the labels to its right, one per bond.
    const Builder bonds = page.within(BOND_AREA);
    // The bond labels and the shell totals each have a sprite of their own at the same corner.
    // switchViewNow() shows one of the two, so they can share the space.
    _bondArea = &bonds.put(std::make_unique<engine::display::Sprite>(), kit::at(0, 0));
    _bondIcon = bonds.image("icon_yuan", kit::centreLeft());

    // The attribute panel under the member area: HP and attack, then MP and defence.
    const Builder attrs = page.within(centredAcross(ATTRIBUTE_PANEL, _pageWidth));
    attrs.nine(GameUI::atlas_icon2(), "descBg2", {10, 10, 1, 1}, attrs.fill());
    // The order has to match the values array in fillMember(), which pairs numbers with these
    // labels by position.
    const char* icons[] = {"hp", "atk", "mp", "def"};
    // Two columns and two rows: the labels stand at (10, 8), (165, 8), (10, 44) and (165, 44).
    // They stay hidden until a member supplies the numbers.
    for (int i = 0; i < 4; ++i) {
        auto& placed = attrs.put(kit::iconLabel({.width = 150, .icon = icons[i], .atlas = _atlas}),
                                 kit::at(10 + 155.f * static_cast<float>(i % 2), 8 + 36.f * static_cast<float>(i / 2)));
        placed.setVisible(false);
        _attrs.emplace_back(&placed);
    }

    // The shell slots, sealed until a member of their level fills the page.
    const int shellSlots = switches().openRD8 ? SHELL_SLOTS_RD8 : SHELL_SLOTS;
    // The shell rows have their own switch and do not follow the fourth skill: more slots than
    // SHELL_SLOTS call for the closer rows.
    const float shellStep = shellSlots > SHELL_SLOTS ? ROW_STEP_SKILL4 : ROW_STEP;
    const float shellTop = shellSlots > SHELL_SLOTS ? ROW_TOP_SKILL4 : ROW_TOP;
    // Even positions go left and odd ones right, two to a row: position 5 stands on the right in
    // row 2. Slots are appended in order of position, which lets shellSlot() use the position as
    // an index.
    for (int p = 0; p < shellSlots; ++p) {
        auto slot = std::make_unique<renDao::RenDaoCell>(0, _poolId);
        slot->pos = p;
        slot->fengYin(true);
        auto& placed = page.put(std::move(slot), slotPlace(p % 2 == 0 ? LEFT_COLUMN : RIGHT_COLUMN,
                                                           shellTop + shellStep * static_cast<float>(p / 2)));
        _shells.emplace_back(&placed);
    }
    auto& shellBonus = bonds.put(std::make_unique<engine::display::Sprite>(), kit::at(0, 0));
    // The totals are for reading only, so their sprite takes no touches.
    shellBonus.setTouchable(false);
    _shellBonusArea = &shellBonus;

    // The two view buttons share the lower right corner; the member button starts hidden.
    const auto onView = [this] { onViewButton(); };
    auto shellLook = teamLook("btn_rendao_click", "btn_rendao_clicked");
    auto memberLook = teamLook("btn_duiyuan_click", "btn_duiyuan_clicked");
    shellLook.skins = memberLook.skins = _atlas;
    _shellButton = &page.button(shellLook, kit::bottomRight(-20, -20), onView);
    _memberButton = &page.button(memberLook, kit::bottomRight(-20, -20), onView);
    _memberButton->setVisible(false);
    // Started after everything is placed, since the check measures the page and its weapon cell.
    _tutorial.start(*this, 0, [this] { tutorialCheck(); });
}

// Empties what the last entry left behind. Slots, cells and bond labels are kept for reuse; the
// name, the figure and the empty-place picture are removed and their handles reset, because fill()
// makes them anew. Bond labels are only hidden, which is what keeps surplus ones out of sight when
// the next member has fewer bonds.
void TeamRoleCellRender::clear() {
    for (auto& shell : _shells)
        if (auto* slot = shell.get()) {
            slot->itemid(0);
            slot->data.reset();
        }
    for (auto& cell : _cells)
        if (auto* c = cell.get()) c->reset();
    if (auto* name = _name.get()) name->removeFromParent(true);
    _name.reset();
    if (auto* figure = _figure.get()) figure->removeFromParent(true);
    _figure.reset();
    if (auto* noBody = _noBody.get()) noBody->removeFromParent(true);
    _noBody.reset();
    for (auto& bond : _bonds)
        if (auto* label = bond.get()) label->setVisible(false);
}

// switchViewNow() has to come last: fillMember() makes the bond icon visible whichever view is on,
// and may do the same with the fourth cell, and the switch then corrects that.
void TeamRoleCellRender::fill() {
    clear();
    const Builder area(*this, _atlas, _subscriptions, memberArea());
    if (_entry.isMember()) {
        fillMember();
    } else {
        _noBody = area.image("noBody", kit::centre());
        // Only the own page lets the empty place be tapped, which leads to the crew picker.
        if (auto* picture = _noBody.get()) picture->setTouchable(_own);
        if (auto* icon = _bondIcon.get()) icon->setVisible(false);
        for (auto& label : _attrs)
            if (auto* l = label.get()) l->setVisible(false);
        // Level 0 stands for no member, so it seals every slot that needs a higher level.
        sealShells(0);
        showShellBonuses();
    }
    const auto& team = dataCentre().teamData;
    // Another player's line-up starts each fill in the member view. The own page follows the
    // shared view flag, and without team data the member view is used.
    switchViewNow(team && team->isOtherTeamPop ? true : (team ? team->curTeamView : true));
}

// Needs an entry with a member, as the content is dereferenced straight away; fill() checks this.
// The figure is added before the name so that the name is drawn over it.
void TeamRoleCellRender::fillMember() {
    const net::data::team::TeamMember& member = *_entry.content;
    const auto& role = member.role;
    const Builder area(*this, _atlas, _subscriptions, memberArea());

    auto figure = std::make_unique<components::TeamRoleView>(role, _atlas, false);
    figure->validate();
    auto& placed = area.put(std::move(figure), kit::centre());
    placed.setTouchable(_own);
    _figure = &placed;

    for (const auto& equip : member.equips) {
        const int type = data::EquipDataManager::getEquipType(equip.itemid);
        EquipCell* cell = slotCell(FIRST_EQUIP_CELL + type);
        // The type is tested as well as the cell, because the cell lookup alone is not enough: a
        // type of -1 would give index 2, which is a skill cell.
        if (type < 0 || type > 2 || cell == nullptr) continue;
        const auto* row = common::dat::itemRow(equip.itemid);
        // An item without a row in the sheet still gets its icon and levels, with an aptitude of
        // 0.
        const int aptitude = row ? row->grade() : 0;
        cell->setIcon(std::make_unique<components::EquipIcon>(equip.itemid, _poolId));
        // The cell keeps its own copy of the record. tapEquip() casts it back without a type
        // check, so cells 3 to 5 must hold EquipData and nothing else.
        cell->setData(std::make_shared<net::data::equip::EquipData>(equip));
        cell->setText(common::dat::text(row, &common::dat::ItemRow::name));
        cell->setLevel(equip.strength, aptitude);
        cell->setJingLian(equip.jingLianLevel, aptitude);
    }

    const bool skill4 = switches().openSkill4;
    const int innate = dataCentre().roleData ? dataCentre().roleData->getTianFuSkillIdByRoleid(role.role_id) : 0;
    for (const auto& skill : member.skills) {
        // Skill position 3 goes to cell 6, because cell 3 is already the first equipment cell.
        // With the switch off, position 3 fits no skill cell and the skill is skipped.
        const int cellIndex = skill4 && skill.memberPos == 3 ? SKILL4_CELL : skill.memberPos;
        EquipCell* cell =
            (cellIndex >= 0 && cellIndex <= 2) || cellIndex == SKILL4_CELL ? slotCell(cellIndex) : nullptr;
        if (cell == nullptr) continue;
        const auto* row = common::dat::itemRow(skill.itemid);
        auto icon = std::make_unique<components::SkillIcon>(skill.itemid, _poolId);
        const int aptitude = row ? row->grade() : 0;
        // Only the member's innate skill carries the training mark, and only from training level 1
        // on.
        if (skill.itemid == innate && role.biguan_level > 0) icon->setXiuLian(role.biguan_level, aptitude);
        if (switches().openCVR) {
            if (skill.tuoBen.size() > 0)
                icon->addKeyingIcon();
            else
                icon->removeKeyingIcon();
        }
        cell->setIcon(std::move(icon));
        // tapSkill() casts this record back without a type check, so the skill cells must hold
        // SkillData.
        cell->setData(std::make_shared<net::data::skill::SkillData>(skill));
        cell->setText(common::dat::text(row, &common::dat::ItemRow::name));
        cell->setLevel(skill.level, aptitude);
    }

    if (EquipCell* fourth = skill4 ? slotCell(SKILL4_CELL) : nullptr) {
        const int playerLevel = dataCentre().player ? dataCentre().player->level : 0;
        // Both the player and the member have to reach their own limit. A missing player counts as
        // level 0. fourthSlotOpen() repeats this test and has the final say on visibility, so the
        // two must stay the same.
        const bool open = playerLevel >= SKILL4_TEAM_LEVEL_LIMITED && role.level >= SKILL4_MEMBER_LEVEL_LIMITED;
        fourth->setVisible(open);
        if (open) {
            fourth->setState(role.biguan_level);
            // Level 0 shows the lock label and no mask; level 2 shows "label_1" with "mask_2";
            // level 5 shows "label_1" without a mask, since masks are used for 1 to 4 only.
            fourth->setLabel(_atlas ? _atlas->getTexture(role.biguan_level != 0 ? "label_1" : "label_lock") : nullptr);
            const bool overlay = role.biguan_level >= 1 && role.biguan_level <= 4;
            fourth->setMask(overlay && _atlas ? _atlas->getTexture("mask_" + std::to_string(role.biguan_level))
                                              : nullptr);
        }
    }

    const int values[] = {role.total_attr.hp, role.total_attr.atk, role.total_attr.mp, role.total_attr.def};
    for (std::size_t i = 0; i < _attrs.size(); ++i)
        if (auto* label = _attrs[i].get()) {
            label->setText(std::to_string(values[i]));
            label->setVisible(true);
        }

    // The records go in before sealShells() runs, because it reads the item and its data to decide
    // whether a level and a name are shown.
    for (const auto& spirit : member.spirits)
        if (auto* slot = shellSlot(spirit.memberPos)) {
            slot->itemid(spirit.itemid);
            slot->data = data::rendaoData().getRenDaoItemBySpiritData(spirit, _poolId);
        }
    sealShells(role.level);
    showShellBonuses();

    fillBonds();
    if (auto* icon = _bondIcon.get()) icon->setVisible(true);

    const auto* roleRow = dataCentre().roleData ? dataCentre().roleData->roleRow(role.role_id) : nullptr;
    // A role without a row is drawn with face 0.
    auto name = std::make_unique<common::image::RIFaceBodyName>(roleRow ? roleRow->face : 0, _poolId);
    _name = &area.put(std::move(name), kit::topCentre(0, 10));
}

// A slot opens at exactly its level: one that needs 20 is sealed at 19 and open at 20.
void TeamRoleCellRender::sealShells(int level) {
    for (auto& shell : _shells)
        if (auto* slot = shell.get()) {
            // A redraw starts from nothing: an equipped slot shows its level and name again.
            slot->fengYin(level < shellOpenLevel(slot->pos));
            // The data is dereferenced for its level, so an item id alone is not enough here.
            if (slot->open() && slot->itemid() > 0 && slot->data) {
                slot->count(slot->data->level);
                slot->showCount(true);
                slot->showName(true);
            } else if (slot->open()) {
                // An empty slot has no level to show: no empty badge in its corner.
                slot->showCount(false);
            }
        }
}

// Rebuilds the totals from nothing. The old labels are removed before the member test, so a page
// that has lost its member shows no leftovers.
void TeamRoleCellRender::showShellBonuses() {
    auto* area = _shellBonusArea.get();
    if (area == nullptr) return;
    area->removeAllChildren();
    if (!_entry.isMember()) return;
    const auto& member = *_entry.content;
    const auto sums = shellBonuses(member.spirits.value(), member.role.level, shellSlotCount());
    const Builder labels(*area, GameUI::atlas_icon(), _subscriptions, {0, 0, BOND_AREA.width, BOND_AREA.height});
    for (std::size_t i = 0; i < sums.size(); ++i) {
        // Two totals to a row, 200 apart across and 40 down: the fourth one (i = 3) stands at
        // (200, 40).
        labels.put(kit::iconLabel({.width = BOND_LABEL_WIDTH,
                                   .icon = "icon_" + sums[i].key,
                                   .atlas = GameUI::atlas_icon(),
                                   .text = "+" + std::to_string(sums[i].total)}),
                   kit::at(BOND_LABEL_WIDTH * static_cast<float>(i % 2), 40.f * static_cast<float>(i / 2)));
    }
}

// Also needs an entry with a member. Labels are reused from one member to the next and new ones
// are made only when this member has more bonds than any before; a role without a row has none.
void TeamRoleCellRender::fillBonds() {
    auto* area = _bondArea.get();
    if (area == nullptr) return;
    const auto* row = common::dat::row(common::dat::COMBINE_SHEET, _entry.content->role.role_id);
    const std::size_t count = row ? row->bonds.size() : 0;
    const float rowHeight = static_cast<float>(bondRowHeight(static_cast<int>(count)));
    // The labels start 60 to the right of the area's edge, which leaves room for the bond icon.
    const Builder labels(*area, _atlas, _subscriptions, {60, 0, BOND_AREA.width - 60, BOND_AREA.height});
    for (std::size_t i = 0; i < count; ++i) {
        if (i >= _bonds.size()) {
            auto label = kit::iconLabel({.width = BOND_LABEL_WIDTH, .icon = "icon_p", .atlas = _atlas});
            label->setTouchable(false);
            _bonds.emplace_back(&labels.put(std::move(label), kit::at(0, 0)));
        }
        auto* label = _bonds[i].get();
        if (label == nullptr) continue;
        // The member's combines list the indexes of the active bonds: with 0 and 2 in the list,
        // the first and third bonds are black and the others grey.
        bool active = false;
        for (const Json& number : _entry.content->combines)
            if (EcmaConvert::toInt32(number) == static_cast<int>(i)) active = true;
        label->setText(row->bonds.value()[i].name.value_or(""));
        label->setColor(active ? BLACK : GREY);
        // Reused labels have to be moved each time, because the row height depends on the number
        // of bonds: the second row is at 30 with four bonds but at 22 with seven.
        labels.moveTo(*label,
                      kit::at(BOND_LABEL_WIDTH * static_cast<float>(i % 2), rowHeight * static_cast<float>(i / 2)));
        label->setVisible(true);
    }
}

// The member view shows the cells, the bonds and the button to the shells; the other shows the
// shells, their totals and the button back. The figure, name and attributes are left as they are
// in both.
void TeamRoleCellRender::switchViewNow(bool memberView) {
    _memberView = memberView;
    for (auto& cell : _cells)
        if (auto* c = cell.get()) {
            // Turning the member view on would otherwise bring back a fourth cell that the levels
            // do not open yet.
            const bool gated = c->index() == SKILL4_CELL && !fourthSlotOpen();
            c->setVisible(memberView && !gated);
        }
    if (auto* area = _bondArea.get()) area->setVisible(memberView);
    if (auto* icon = _bondIcon.get()) icon->setVisible(memberView && _entry.isMember());
    for (auto& shell : _shells)
        if (auto* slot = shell.get()) slot->setVisible(!memberView);
    if (auto* area = _shellBonusArea.get()) area->setVisible(!memberView);
    if (auto* button = _shellButton.get()) button->setVisible(memberView);
    if (auto* button = _memberButton.get()) button->setVisible(!memberView);
    // Caching comes after the last visibility change, so that the cached drawing shows the new
    // view.
    flatten();
}

bool TeamRoleCellRender::fourthSlotOpen() const {
    if (!_entry.isMember() || !switches().openSkill4) return false;
    const int playerLevel = dataCentre().player ? dataCentre().player->level : 0;
    return playerLevel >= SKILL4_TEAM_LEVEL_LIMITED && _entry.content->role.level >= SKILL4_MEMBER_LEVEL_LIMITED;
}

// The own page flips a flag shared by the whole line-up and not just its own view, so all member
// pages turn together. For another player's line-up that flag is left alone and the open window
// does the work.
void TeamRoleCellRender::onViewButton() {
    auto& team = dataCentre().teamData;
    if (!team) return;
    // The cell's line-up (another player's window, or the own page) re-applies the member
    // pages' view.
    if (team->isOtherTeamPop) {
        if (auto* window = pop::ShowTeamPopWindow::open()) window->updateTeamCell();
        return;
    }
    team->curTeamView = !team->curTeamView;
    if (auto* page = TeamPage::onStage()) page->updateTeamCell();
}

// Finds the first part under the touch and carries out one action for it. The position is stored
// by select() before anything opens, because the screens that follow work on the stored position.
void TeamRoleCellRender::onTouch(engine::display::TouchEvent& event) {
    const auto* target = dynamic_cast<const engine::display::DisplayObject*>(event.target());
    const bool gems = switches().openBaoShi;
    // A pick started from a line-up position never lands on the bench.
    auto select = [this] {
        if (auto& crew = dataCentre().roleData) crew->selectRolePos = index();
        if (auto& team = dataCentre().teamData) team->isSubTeam = false;
    };
    for (const auto& shell : _shells) {
        auto* slot = shell.get();
        // Shells answer only on the own page.
        if (!_own || !hits(slot, target)) continue;
        select();
        return tapShell(slot->pos);
    }
    for (const auto& cell : _cells) {
        EquipCell* c = cell.get();
        if (!hits(c, target)) continue;
        // In another player's line-up the ordinary cells answer only with the gem switch on, while
        // the fourth cell always goes on to tapSkill(), which does its own ownership tests.
        const bool listens = c->index() == SKILL4_CELL || _own || gems;
        if (!listens) return;
        select();
        // Cells 3 to 5 become equipment slots 0 to 2. Of the rest, cell 6 becomes skill slot 3 and
        // cells 0 to 2 keep their number.
        if (c->index() >= FIRST_EQUIP_CELL && c->index() < SKILL4_CELL) return tapEquip(c->index() - FIRST_EQUIP_CELL);
        return tapSkill(c->index(), c->index() == SKILL4_CELL ? 3 : c->index());
    }
    if (hits(_bondArea.get(), target) || hits(_bondIcon.get(), target)) {
        select();
        return openYuanPopWindow(_entry);
    }
    if (_own && _entry.isMember() && hits(_figure.get(), target)) {
        select();
        // Stops the list first, so that it does not go on scrolling under the panel.
        if (auto* scroller = owner()) scroller->stopScrolling();
        return openRoleInfoPanel(_entry.content->role);
    }
    if (_own && !_entry.isMember() && hits(_noBody.get(), target)) {
        select();
        openPicker();
    }
}

// Without a member the tap does nothing. A slot above the member's level gives a notice with the
// level needed; an open one shows its shell, or leads to the shell selection when empty.
void TeamRoleCellRender::tapShell(int position) {
    auto* slot = shellSlot(position);
    const int level = _entry.isMember() ? _entry.content->role.level : 0;
    if (slot == nullptr || !_entry.isMember()) return;
    if (level < shellOpenLevel(position))
        return croe::GameHandle::getInstance().addSystemNotice("船员等级达到" +
                                                               std::to_string(shellOpenLevel(position)) + "级开放");
    // Stored before either screen opens, so that both find the tapped slot.
    data::rendaoData().pos = position;
    if (slot->itemid() > 0 && slot->data) return openShellInfo(*slot->data);
    swapPage(data::KLUiType::RENDAO_SELECT_PAGE);
}

// Takes both numbers because they differ for the fourth skill: cell 6 finds the cell, slot 3 is
// what gets stored as the selected position.
void TeamRoleCellRender::tapSkill(int cellIndex, int slot) {
    EquipCell* cell = slotCell(cellIndex);
    if (cell == nullptr) return;
    // State 0 means the fourth skill is still locked, so the own page offers the way to unlock it
    // in place of a skill list.
    if (cellIndex == SKILL4_CELL && cell->state() == 0) {
        // Another player's line-up: nothing to unlock or to fill.
        if (!_own) return;
        croe::GameHandle::getInstance().addPopNoticeWindow("提示", SKILL4_NOTICE,
                                                           [] { swapPage(data::KLUiType::QIYU_PAGE); });
        return;
    }
    const bool filled = cell->data() != nullptr;
    if (!_own && !filled) return;
    if (auto& skills = dataCentre().skillData) skills->selectSkillPos = slot;
    // Slot 0 never leads to the selection list: when it is empty, the tap ends here. Empty slots 1
    // to 3 of the own page go on to the list.
    if (filled || slot == 0) {
        if (!filled) return;
        auto& crew = dataCentre().roleData;
        if (!_entry.isMember() || !crew || !crew->roleRow(_entry.content->role.role_id)) return;
        const auto& skill = *std::static_pointer_cast<const net::data::skill::SkillData>(cell->data());
        // The seclusion bonus belongs to the member's talent skill only.
        auto biguan = crew->getXiuLianInfoByRoleId(_entry.content->role.role_id);
        const bool talent = biguan.skillId && *biguan.skillId == skill.itemid;
        return openSkillInfo(skill, cellIndex, talent ? std::optional(std::move(biguan)) : std::nullopt, _own);
    }
    swapPage(data::KLUiType::SKILL_SELELCT_LIST_PAGE);
}

// An empty slot answers only on the own page, where it opens the change list; a filled one shows
// its info on either.
void TeamRoleCellRender::tapEquip(int slot) {
    EquipCell* cell = slotCell(FIRST_EQUIP_CELL + slot);
    if (cell == nullptr || (!_own && !cell->data())) return;
    if (auto& equips = dataCentre().equipData) {
        equips->selectEquipPos = slot;
        // The originating page is recorded only for a filled slot, as there is a piece to operate
        // on only then.
        if (cell->data()) equips->equipOperateFromPage = data::KLUiType::TEAM_PAGE;
    }
    if (cell->data())
        return openEquipInfo(*std::static_pointer_cast<const net::data::equip::EquipData>(cell->data()), _own);
    openEmptySlotChangeList();
}

// At most one hint is shown per check, and joining comes before the weapon, since the weapon step
// is looked at only when the join step is not needed.
void TeamRoleCellRender::tutorialCheck() {
    auto& guide = guide::GuideManager::getInstance();
    const auto centreOf = [](const engine::display::DisplayObject& object) {
        const auto bounds = object.boundsIn(nullptr);
        return std::pair{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    };
    if (guide.isNeedGuide(GUIDE_JOIN_STEP)) {
        const auto [x, y] = centreOf(*this);
        guide.showGuide(
            GUIDE_JOIN_STEP, 6, x, y, [] { openPicker(); }, 1, 3);
    } else if (guide.isNeedGuide(GUIDE_WEAPON_STEP)) {
        if (EquipCell* weapon = slotCell(FIRST_EQUIP_CELL)) {
            const auto [x, y] = centreOf(*weapon);
            guide.showGuide(
                GUIDE_WEAPON_STEP, 14, x, y, [] { openEmptySlotChangeList(); }, 1, 1);
        }
    }
}

// Searches by the cell's own index. The result is null for an index no cell has, such as 6 when
// the fourth cell was not built, so callers test it.
components::EquipCell* TeamRoleCellRender::slotCell(int index) const {
    for (const auto& cell : _cells)
        if (auto* c = cell.get(); c && c->index() == index) return c;
    return nullptr;
}

// Positions come from member records as well as from taps, so anything outside the built slots
// gives null.
renDao::RenDaoCell* TeamRoleCellRender::shellSlot(int position) const {
    return position >= 0 && position < static_cast<int>(_shells.size()) ? _shells[std::size_t(position)].get()
                                                                        : nullptr;
}

// Labels left over from a member with more bonds stay in the list with their old text, so only
// visible ones count. In the shell view a label's own flag still counts, as only the area around
// it is hidden.
std::vector<std::string> TeamRoleCellRender::bondTexts() const {
    std::vector<std::string> texts;
    for (const auto& bond : _bonds)
        if (auto* label = bond.get(); label && label->visible()) texts.push_back(label->text());
    return texts;
}

// Runs over the same visible labels as bondTexts(), so the two lists match entry by entry. A label
// without a text field reports 0.
std::vector<std::uint32_t> TeamRoleCellRender::bondColours() const {
    std::vector<std::uint32_t> colours;
    for (const auto& bond : _bonds)
        if (auto* label = bond.get(); label && label->visible())
            colours.push_back(label->textField() ? label->textField()->color() : 0);
    return colours;
}

// Empty for a page without a member, whose attribute labels are hidden.
std::vector<std::string> TeamRoleCellRender::attributeTexts() const {
    std::vector<std::string> texts;
    for (const auto& attr : _attrs)
        if (auto* label = attr.get(); label && label->visible()) texts.push_back(label->text());
    return texts;
}

// Reads the labels whichever view is on, so the totals can be checked while the member view hides
// them.
std::vector<std::string> TeamRoleCellRender::shellBonusTexts() const {
    std::vector<std::string> texts;
    if (auto* area = _shellBonusArea.get())
        for (int i = 0; i < area->numChildren(); ++i)
            if (auto* label = dynamic_cast<components::KLIconLabel*>(area->getChildAt(i)))
                texts.push_back(label->text());
    return texts;
}

}  // namespace client::ui::displays::team
