/*
 * Builds a pop-up about one skill from the panel's own copy of its data and keeps the engraving
 * slots current while it is open. configUI() makes the scroll area, buildContent() fills it with
 * the picture block and, where showsSlotRow() allows, the slot row, and the buttons stand outside
 * the scroll. The slot row is a sprite with its own subscriptions, so updateTabenData() can drop
 * and rebuild it without touching the rest. _slotStates decides what a tap on a slot does; a tap
 * never changes the slots itself, they follow when setData() brings newer skills.
 */
#include "client/ui/displays/skill/SkillInfoPanel.h"

#include <cmath>
#include <utility>

#include "client/Lang.h"
#include "client/common/KLUtil.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/common/dat/rows/TuoBenRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/skill/SkillBagData.h"
#include "client/net/data/skill/SkillTuoBenData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/SkillBodyCell.h"
#include "client/ui/components/listRender/EquipRowParts.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/SkillDataManager.h"
#include "client/ui/data/skill/SkillRules.h"
#include "client/ui/displays/taben/TaBenSelectPopWindow.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollContainer.h"

namespace client::ui::displays::skill {

namespace {

// A picture laid over a slot's button (its lock, an engraving's frame and icons): a tap on it
// is the button's.
void passTaps(engine::display::DisplayObject* picture) {
    // Null is let through, so callers can pass on a picture without checking it.
    if (picture) picture->setTouchable(false);
}

using components::listRender::EquipRowParts::lightIconLabel;
using kit::Builder;
using net::data::skill::SkillTuoBenData;
namespace rules = data::skill::SkillRules;

constexpr float SCROLL_TOP = 80;
// Kept free below the scroll area for the button row, which doesn't scroll.
constexpr float BUTTON_ROOM = 130;
constexpr float STRIP_HEIGHT = 60;
constexpr float DESC_GAP = 10;
constexpr float SLOT_ROW_HEIGHT = 110;
constexpr float LINE_HEIGHT = 30;

croe::GameHandle& hub() { return croe::GameHandle::getInstance(); }
// Needs skillData to be set, because the pointer is dereferenced unchecked; the constructor tests
// it before calling this.
data::SkillDataManager& manager() { return *hub().data().skillData; }

// Index 42 gets the change look, 100 the OK look, and the rest, such as 0 and 101, the close look.
kit::Look changeLook(int index) {
    if (index >= 1 && index <= 99) return kit::looks::redBig("txt_changeskill");
    if (index == 100) {
        // This caption's picture is taken from the pop-up atlas, so the look needs its icons set
        // apart from the other two.
        kit::Look ok = kit::looks::redBig("txt_ok");
        ok.icons = GameUI::atlas_popupwindow();
        return ok;
    }
    return kit::looks::yellowBig("txt_close");
}

}  // namespace

// The skill is taken by value, so newer engravings reach the panel only through updateTabenData().
// The bag is requested only while engravings are switched on and none is stored yet.
SkillInfoPanel::SkillInfoPanel(net::data::skill::SkillData skill, int index, std::string title,
                               std::optional<Biguan> biguan, bool isMe, bool showTaBen)
    : components::KLPopupWindow(true),
      _skill(std::move(skill)),
      _index(index),
      _titleStr(std::move(title)),
      _biguan(std::move(biguan)),
      _isMe(isMe),
      _showTaBen(showTaBen) {
    // The engraving choice lists its engravings from the stored bag.
    if (rules::switches().openCVR && !hub().data().get(game::dataCenter::ClientDataType::SKILL_BAG_DATA) &&
        hub().data().skillData)
        manager().requestOpenBag();
}

SkillInfoPanel::~SkillInfoPanel() = default;

void SkillInfoPanel::initialize() {
    addAtlas(ATLAS);
    KLPopupWindow::initialize();
}

// Asked when the content is built and again at each update, with the player's level at that
// moment: a player who reaches level 20 while the window is open gets the row with the next update
// that holds this skill.
bool SkillInfoPanel::showsSlotRow() const {
    return rules::switches().openCVR && rules::playerLevel() >= TABEN_LEVEL && _showTaBen;
}

// At level 24 the four slots are OPEN, LOCKED, LOCKED, LOCKED; at 25 the second opens as well,
// while the last two stay locked at any level. A fitted engraving later replaces this state with
// FILLED.
int SkillInfoPanel::lockState(int slot, int playerLevel) {
    if (slot >= 2) return LOCKED;
    if (slot == 1 && playerLevel < SECOND_SLOT_LEVEL) return LOCKED;
    return OPEN;
}

// With base 10, inc 2.5 and level 4 this gives 10 + 3 x 2.5 = 17.5, cut to 17. A row that isn't an
// object counts as zeros. A result that isn't finite gives 0, because converting it to an integer
// would be undefined.
long long SkillInfoPanel::biguanValue(const Biguan& biguan) {
    const engine::codec::Json row = biguan.biguan.value_or(engine::codec::Json::object());
    const double value = (row.is_object() ? rules::number(row, "base") : 0) +
                         (biguan.biguan_level.value_or(0) - 1) * (row.is_object() ? rules::number(row, "inc") : 0);
    return std::isfinite(value) ? static_cast<long long>(std::trunc(value)) : 0;
}

// Gives -1 for a slot out of range and while no slot row exists; onCellTouched() ignores that
// value.
int SkillInfoPanel::slotState(int slot) const {
    return slot >= 0 && slot < static_cast<int>(_slotStates.size()) ? _slotStates[std::size_t(slot)] : -1;
}

engine::ui::Button* SkillInfoPanel::slotButton(int slot) const {
    return slot >= 0 && slot < static_cast<int>(_slots.size()) ? _slots[std::size_t(slot)].get() : nullptr;
}

void SkillInfoPanel::configUI() {
    setTitle(_titleStr.empty() ? DEFAULT_TITLE : _titleStr);
    const kit::Box box = contentBox();
    auto scroll = std::make_unique<engine::ui::ScrollContainer>();
    scroll->setHorizontalScrollPolicy(engine::ui::ScrollPolicy::OFF);
    scroll->setVerticalScrollPolicy(engine::ui::ScrollPolicy::ON);
    const Builder window(*this, getAtlas(ATLAS), _subscriptions, box);
    _scroll = &window.fit(std::move(scroll), kit::area().top(SCROLL_TOP).bottom(BUTTON_ROOM));
    _content = _scroll->add(std::make_unique<engine::display::Sprite>());
    // Has to be set before buildContent(), whose builders take their widths from it.
    _contentWidth = box.width;
    buildContent();
    buildButtons();
}

void SkillInfoPanel::buildContent() {
    buildPicture();
    if (showsSlotRow()) buildSlotRow(_skill.tuoBen.value());
}

void SkillInfoPanel::buildPicture() {
    const Builder inner(content(), getAtlas(ATLAS), _subscriptions, {0, 0, _contentWidth, BELOW_PICTURE});
    const Builder icons = inner.withAtlas(GameUI::atlas_icon());
    inner.add(std::make_unique<components::SkillBodyCell>(_skill.itemid), 0, 0);
    const float textX = components::SkillBodyCell::WIDTH + DESC_GAP;
    const float textW = _contentWidth - textX;
    const auto* dat = rules::skillDat(_skill.itemid);
    inner.nine(GameUI::atlas_icon2(), "descBg2", {20, 20, 1, 1}, {textX, 0, textW, components::SkillBodyCell::HEIGHT});
    inner.text(std::string(Lang::SKILLINFOPANEL_TITLE_2), {textX + 10, 10, textW - 20, 30}, kit::styles::windowBold());
    kit::TextStyle desc = kit::styles::windowBody();
    // Markup is off, so the table's text is shown character by character as it stands.
    desc.markup = false;
    inner.text(::client::common::dat::text(dat, &::client::common::dat::ItemRow::desc),
               {textX + 10, 45, textW - 20, 280}, desc);
    // A worth of zero or less leaves out the heading as well as the label.
    if (_skill.shenjia > 0) {
        inner.text(std::string(Lang::SKILLINFOPANEL_TITLE_3),
                   {textX + 10, components::SkillBodyCell::HEIGHT - 80, textW - 20, 30}, kit::styles::windowBold());
        components::listRender::EquipRowParts::iconLabel(icons, "gold", std::to_string(_skill.shenjia),
                                                         kit::at(textX + 10, components::SkillBodyCell::HEIGHT - 45));
    }
    // The seclusion label takes a second line of the strip: the attribute's text fills the first.
    const bool secluded = _biguan && _biguan->biguan_level.value_or(0) > 0;
    const float stripHeight = secluded ? STRIP_HEIGHT + LINE_HEIGHT + 10 : STRIP_HEIGHT;
    // The strip hangs on the picture's bottom edge, so a second line makes it grow upwards: from
    // 60 high to 60 + 30 + 10 = 100.
    const float stripY = components::SkillBodyCell::HEIGHT - stripHeight;
    inner.nine(GameUI::atlas_icon2(), "alphaBg", {10, 10, 1, 1},
               {0, stripY, components::SkillBodyCell::WIDTH, stripHeight});
    lightIconLabel(icons, "level", std::to_string(_skill.level), kit::at(10, stripY + 15), 80);
    const rules::AttrLabel attr = rules::attrLabel(_skill.itemid, _skill.level);
    _attrText = attr.text;
    lightIconLabel(icons, attr.icon, attr.text, kit::at(95, stripY + 15), 200);
    if (secluded) {
        const auto row = _biguan->biguan.value_or(engine::codec::Json::object());
        _biguanText = std::to_string(biguanValue(*_biguan));
        lightIconLabel(icons, rules::biguanIcon(row.is_object() ? rules::text(row, "attrType") : std::string()),
                       _biguanText, kit::at(95, stripY + 15 + LINE_HEIGHT + 10), 200);
    }
}

// From index 100 on there is a single button, so the row needs no gap. Both buttons go through
// touchEventHandle() unless a derived panel overrides onTransformTouched().
void SkillInfoPanel::buildButtons() {
    const Builder window(*this, getAtlas(ATLAS), _subscriptions, contentBox());
    const bool think = _index < 100;
    auto buttons = window.row(kit::bottomCentre(0, -40), think ? 80 : 0);
    _changeBtn = &buttons.button(changeLook(_index), [this] { touchEventHandle(true); });
    if (think) {
        kit::Look look = kit::looks::redBig("txt_think");
        auto& button = buttons.button(look, [this] { onTransformTouched(); });
        if (auto disabled = client::common::KLUtil::getImage("btn_disabled_big", GameUI::atlas_icon()))
            button.setDisabledSkin(std::move(disabled));
        // Comprehension ends at level 10: a skill at level 9 still has the button enabled, one at
        // 10 does not.
        button.setEnabled(_skill.level < THINK_LEVEL_LIMIT);
        _transformBtn = &button;
    }
    // For someone else's skill both buttons are built and then hidden, so the accessors still
    // return them. From index 100 on the one button stays visible, since all it does is close the
    // window.
    if (!_isMe && think) {
        if (auto* change = _changeBtn.get()) change->setVisible(false);
        if (auto* transform = _transformBtn.get()) transform->setVisible(false);
    }
}

// With change set, only indexes 1 to 99 lead to another page; for the others the touch just closes
// the window. The chosen skill is stored before swapPage(), so that it is in place when the next
// page comes up.
void SkillInfoPanel::touchEventHandle(bool change) {
    data::SkillDataManager& skills = manager();
    GameUI* ui = GameUI::current();
    if (change) {
        if (_index >= 1 && _index <= 99) {
            skills.selectSkill = std::make_shared<net::data::skill::SkillData>(_skill);
            if (ui) ui->swapPage(data::KLUiType::SKILL_SELELCT_LIST_PAGE);
        }
    } else {
        auto record = data::SkillDataManager::skillRow(_skill, 0);
        // Without a record there is nothing to comprehend: no page is swapped in, yet the window
        // still closes.
        if (record) {
            skills.thinkFromPage = data::SkillDataManager::TEAM_PAGE;
            skills.selectThinkSkill = std::move(record);
            if (ui) ui->swapPage(data::SkillDataManager::THINK_PAGE);
        }
    }
    // Comes last, because the steps above still read the panel's members.
    closeWindow();
}

// Works in two passes: the first lays the four buttons and their locks, the second puts the fitted
// engravings over them and writes one line of text for each below the row. Expects no row to be
// there already, so a redraw has to call clearSlotRow() first.
void SkillInfoPanel::buildSlotRow(const std::vector<engine::codec::Json>& tuoBen) {
    _slotRow = content().addChild(std::make_unique<engine::display::Sprite>());
    engine::display::Sprite& row = *_slotRow.get();
    const Builder slots(row, getAtlas(ATLAS), _slotSubscriptions, {0, BELOW_PICTURE, _contentWidth, SLOT_ROW_HEIGHT});
    const Builder icons = slots.withAtlas(GameUI::atlas_icon());
    const int level = rules::playerLevel();
    _slots.clear();
    _slotStates.assign(SLOTS, OPEN);
    const float quarter = _contentWidth / SLOTS;
    const kit::Size cell = slots.regionSize("taben_cell_bg");
    std::vector<kit::Box> boxes;
    for (int i = 0; i < SLOTS; ++i) {
        // Each cell is centred in its quarter: with a content 600 wide and a cell 100 wide, slot 1
        // starts at 150 + (150 - 100) / 2 = 175.
        const kit::Box slotBox{quarter * i + (quarter - cell.width) / 2, (SLOT_ROW_HEIGHT - cell.height) / 2,
                               cell.width, cell.height};
        boxes.push_back(slotBox);
        auto& button = slots.button("taben_cell_bg", slotBox.x, slotBox.y, [this, i] { onCellTouched(i); });
        // On another player's skill the slots are shown but can't be tapped.
        button.setTouchable(_isMe);
        _slots.emplace_back(&button);
        _slotStates[std::size_t(i)] = lockState(i, level);
        if (_slotStates[std::size_t(i)] == LOCKED) passTaps(slots.within(slotBox).image("taben_lock", kit::centre()));
    }
    _tabenLines.clear();
    float lineY = BELOW_PICTURE + SLOT_ROW_HEIGHT;
    // This builder's box starts at the content's top and not at the slots, which is why lineY
    // begins at 450 + 110 = 560.
    const Builder lines(row, getAtlas(ATLAS), _slotSubscriptions, {0, 0, _contentWidth, 2000});
    for (const auto& entry : tuoBen) {
        const int pos = SkillTuoBenData::pos(entry);
        const auto* dat = rules::tabenDat(SkillTuoBenData::id(entry));
        // An entry with a position outside 0 to 3 or an id without a table row is passed over and
        // takes up no line of text.
        if (pos < 0 || pos >= SLOTS || !dat) continue;
        // Replaces the state from the first pass, so a tap offers removal even where the level
        // alone would give LOCKED.
        _slotStates[std::size_t(pos)] = FILLED;
        const Builder slot = slots.within(boxes[std::size_t(pos)]);
        passTaps(slot.image(rules::tabenSlotBg(dat->aptitude.value_or("")), kit::centre()));
        passTaps(slot.image("taben_icon", kit::centre()));
        const std::string type = dat->type.value_or("");
        passTaps(icons.within(boxes[std::size_t(pos)]).image(rules::tabenTypeIcon(type), kit::topRight()));
        _tabenLines.push_back(rules::tabenTypeWord(type) + ":" + dat->desc.value_or(""));
        kit::TextStyle style = kit::styles::windowBody();
        style.markup = false;
        lines.text(_tabenLines.back(), {10, lineY, _contentWidth - 20, LINE_HEIGHT}, style);
        lineY += LINE_HEIGHT;
    }
}

// The handlers go first, while their buttons still exist. Afterwards slotState() gives -1 and
// slotButton() null until buildSlotRow() runs again.
void SkillInfoPanel::clearSlotRow() {
    _slotSubscriptions.clear();
    _slots.clear();
    _slotStates.clear();
    _tabenLines.clear();
    if (auto* row = _slotRow.get()) {
        row->removeFromParent(true);
        _slotRow.reset();
    }
}

void SkillInfoPanel::onCellTouched(int slot) {
    if (!_isMe) return;
    switch (slotState(slot)) {
        case OPEN:
            components::KLPopUpManager::addPopUp(std::make_unique<taben::TaBenSelectPopWindow>(
                _skill.teamMember, _skill.memberPos, _skill.uid.value_or(""), slot, _skill.itemid));
            return;
        case LOCKED:
            // Slots 2 and 3 don't open by level, so they get the general notice; slot 1 is told
            // the level that opens it, 25.
            hub().addSystemNotice(slot >= 2 ? SOON_NOTICE : Lang::substitute(LOCK_NOTICE, {SECOND_SLOT_LEVEL}));
            return;
        case FILLED:
            // The answer may come after this window has closed, so the callback captures values
            // rather than the panel, and looks up skillData anew when it runs.
            hub().addPopNoticeWindow(
                "提示", TAKEOFF_TEXT,
                [member = _skill.teamMember, pos = _skill.memberPos, uid = _skill.uid.value_or(""), slot] {
                    if (auto& skills = hub().data().skillData) skills->requestRemoveTuoben(member, pos, uid, slot);
                });
            return;
        default:
            return;
    }
}

// The first skill with the same uid counts, and only its engravings are taken over; level, worth
// and the other values stay as they were when the window opened. A list without this skill leaves
// the row as it is.
void SkillInfoPanel::updateTabenData(const std::vector<net::data::skill::SkillData>& skills) {
    if (!showsSlotRow() || !_content.get()) return;
    for (const auto& copy : skills) {
        if (copy.uid != _skill.uid) continue;
        _skill.tuoBen = copy.tuoBen;
        // Cleared before the rebuild, or the new row would be drawn over the old one.
        clearSlotRow();
        buildSlotRow(copy.tuoBen.value());
        return;
    }
}

// The bag may hold many skills or not this one at all; the search by uid sorts that out, here as
// for the crew member's list below.
void SkillInfoPanel::setData(kit::From<game::dataCenter::ClientDataType::SKILL_BAG_DATA>,
                             const std::shared_ptr<net::data::skill::SkillBagData>& bag) {
    updateTabenData(bag->skills.value());
}

void SkillInfoPanel::setData(kit::From<game::dataCenter::ClientDataType::TEAM_MEMBER_DATA>,
                             const std::shared_ptr<net::data::team::TeamMember>& member) {
    updateTabenData(member->skills.value());
}

// Both sets of handlers are dropped before the base class takes the window down, so that none can
// run on a panel that is half gone.
void SkillInfoPanel::dispose() {
    _slotSubscriptions.clear();
    _subscriptions.clear();
    KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::skill
