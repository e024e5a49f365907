/*
 * Draws the eight bench slots from a formation record and turns taps on them into unlocking a
 * slot, choosing a member or viewing one. build() runs once, on the first createUIWidthData, and
 * lays what stays: background, scaled content sprite, board and motto. buildSlots() can be
 * repeated: it clears the slot pictures, texts and tap listeners and lays them again from
 * _subTeam, which is how updateView refreshes the page. The tap handlers leave the record alone;
 * they write the pick into the shared role and team managers, then open a page, a window or a
 * notice.
 */
#include "client/ui/displays/team/SubTeamCellRender.h"

#include <cmath>

#include "client/FontSize.h"
#include "client/common/dat/rows/FormationAddRow.h"
#include "client/croe/PopNoticeWindow.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/displays/subTeam/AddAttsIcon.h"
#include "client/ui/displays/subTeam/NoticePopWindow2.h"
#include "client/ui/displays/team/LineUpWindows.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/EcmaConvert.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/TitledBoard.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::team {

namespace {

using kit::Builder;
using net::data::EcmaConvert;

constexpr float PAGE_HEIGHT = 700;
constexpr const char* NUMERALS[] = {"一", "二", "三", "四", "五", "六", "七", "八"};
// The bonus icon of each slot, the upper row holding slots 5 to 8.
constexpr const char* BONUS_ICONS[] = {"mp", "hp", "def", "atk", "mp2", "hp2", "def2", "atk2"};
// Indexed by slot like BONUS_ICONS and in the same order (mp, hp, def, atk, twice over), so the
// explanation names the attribute its icon shows; change the two together.
constexpr const char* ATTRIBUTE_WORDS[] = {"气力", "血量", "防御", "攻击", "气力", "血量", "防御", "攻击"};
// Fits between the two columns of heads: the left one ends at 30 + 100 = 130, the board spans 150
// to 490, and the right one starts at 510.
constexpr kit::Box BOARD{150, 60, 340, 420};
constexpr float HEAD_SIZE = 100;
// Another player's bench is drawn smaller, its heads closer together.
constexpr float READ_ONLY_SCALE = 0.8f;
constexpr std::uint32_t WHITE = 0xffffffff;

kit::TextStyle captionStyle(std::uint32_t colour = 0xff3a2a18) {
    kit::TextStyle style;
    style.size = static_cast<float>(FontSize::LITTLE_SMALL());
    style.color = colour;
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    style.markup = false;
    return style;
}

// Gives null when the role manager is absent, so a caller has to be ready for a missing row.
const ::client::common::dat::RoleRow* roleRow(int roleId) {
    auto& crew = croe::GameHandle::getInstance().data().roleData;
    return crew ? crew->roleRow(roleId) : nullptr;
}

}  // namespace

// Stores its inputs and takes a texture pool of its own, whose id goes to the head cells and the
// unlock popup; the slots are laid later, by build().
SubTeamCellRender::SubTeamCellRender(Atlas teamAtlas, Atlas benchAtlas, net::data::team::FormationData subTeam,
                                     bool isMe)
    : components::KLLayerPageListRender(isMe),
      _teamAtlas(std::move(teamAtlas)),
      _benchAtlas(std::move(benchAtlas)),
      _subTeam(std::move(subTeam)),
      _isMe(isMe),
      _pool(::client::common::image::ResTexturePool::getInstance().addOnePool()) {}

SubTeamCellRender::~SubTeamCellRender() = default;

// A slot without an entry in formStates reads as 0, that is, locked.
int SubTeamCellRender::stateOf(const net::data::team::FormationData& subTeam, int slot) {
    const auto* state = subTeam.formStates.at(slot);
    return state ? EcmaConvert::toInt32(*state) : 0;
}

std::string SubTeamCellRender::caption(int slot) {
    return slot >= 0 && slot < SLOTS ? std::string("第") + NUMERALS[slot] + "位" : std::string();
}

// Before build() only the record is replaced, and the first buildSlots() reads it. Afterwards the
// NoticePopWindow2 popups are removed and the manager's exitPopUpPnl2_ is emptied before the slots
// are laid again.
void SubTeamCellRender::updateView(net::data::team::FormationData subTeam) {
    _subTeam = std::move(subTeam);
    if (!_built) return;
    components::KLPopUpManager::removePopUpByClassName<subTeam::NoticePopWindow2>();
    if (auto& team = croe::GameHandle::getInstance().data().teamData) team->exitPopUpPnl2_ = {};
    buildSlots();
}

std::string SubTeamCellRender::bonusText(int slot) {
    if (slot < 0 || slot >= SLOTS) return {};
    const auto* add = ::client::common::dat::row(::client::common::dat::FORMATION_ADDS_SHEET, slot);
    const double value = add ? add->value : 0;
    // Rounds the percentage to six decimals so that binary noise stays out of the text: 0.07 * 100
    // gives 7.000000000000001, which becomes 7. A slot without a sheet row shows 0.
    const std::string percent =
        EcmaConvert::toText(engine::codec::Json(std::round(value * 100 * 1e6) / 1e6)).value_or("0");
    const std::string word = ATTRIBUTE_WORDS[slot];
    return std::string("第") + NUMERALS[slot] + "位上船员可以激活出战船员的义，根据自身" + word + "给所有出战船员提供" +
           percent + "%" + word + "加成";
}

void SubTeamCellRender::tapIcon(int slot) {
    // One explanation at a time: the window still open is removed before _bonusWindow is pointed
    // at the new one.
    if (auto* open = _bonusWindow.get()) open->removeFromParent(true);
    _bonusWindow = croe::GameHandle::getInstance().addPopNoticeWindow(caption(slot), bonusText(slot), {}, 1);
}

void SubTeamCellRender::tapHead(int slot) {
    auto& centre = croe::GameHandle::getInstance().data();
    // Recorded before any early return, so even a tap that ends in a notice marks this page as
    // selected; TeamPage::drawTeam reads selectRolePos to choose the page it shows.
    if (centre.roleData) centre.roleData->selectRolePos = index();
    auto& team = centre.teamData;
    if (!team) return;
    const int state = stateOf(_subTeam, slot);
    // With slot states 1, 0, 0, a tap on slot index 2 finds index 1 still locked and only gives
    // the notice; a tap on index 1 goes on to canJiHuo and, if that allows it, the unlock popup.
    // The pick fields below stay untouched in this branch.
    if (state == 0) {
        // Slots open strictly in order.
        for (int earlier = 0; earlier < slot; ++earlier)
            if (stateOf(_subTeam, earlier) == 0) return croe::GameHandle::getInstance().addSystemNotice(EARLIER_FIRST);
        if (team->canJiHuo(slot, _pool.id())) team->showSubTeamPop(slot, _pool.id());
        return;
    }
    // Set before either branch opens anything, so that what opens can already read which bench
    // slot the pick is for.
    team->isSubTeam = true;
    team->subTeamPos = slot;
    if (state == 1) {
        if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::ROLE_SELECT_LIST_PAGE);
        return;
    }
    const auto bag = centre.get(game::dataCenter::ClientDataType::ROLE_BAG_DATA);
    if (const auto* role = data::RoleDataManger::getRoleInBag(state, bag.get())) return openRoleInfoPanel(*role);
    // A member the cached crew bag does not hold: nothing to show, and no pick for the slot.
    team->isSubTeam = false;
}

void SubTeamCellRender::createUIWidthData() {
    // Read before the base call, which may change it. After removeDisExceptData the slots are only
    // hidden, so _built keeps a later creation from laying them a second time.
    const bool created = isCreate();
    components::KLLayerPageListRender::createUIWidthData();
    if (created) return;
    if (!_built) build();
    setVisible(true);
}

void SubTeamCellRender::removeDisExceptData() {
    if (_built) setVisible(false);
    components::KLLayerPageListRender::removeDisExceptData();
}

void SubTeamCellRender::build() {
    _built = true;
    const Builder page(*this, _teamAtlas, _subscriptions, kit::band(0, PAGE_HEIGHT));
    page.image("bg", kit::centre());
    // The background hangs on the page itself and all else on _content, so the read-only scale
    // shrinks the board and the heads but not the background.
    _content = &page.put(std::make_unique<engine::display::Sprite>(), kit::at(0, 0));
    if (!_isMe) page.scaleAboutCentre(*_content, READ_ONLY_SCALE);
    const Builder board(*_content, _benchAtlas, _subscriptions, BOARD);
    board.image("bg1", kit::at(0, 0));
    board.text(MOTTO, {10, 10, BOARD.width - 20, 30}, captionStyle(WHITE));
    buildSlots();
}

// Needs _content, so build() has to come first. The parts are held by NodeRef, and one that is
// already gone is skipped.
void SubTeamCellRender::buildSlots() {
    for (auto* parts : {&_icons, &_heads, &_labels}) {
        for (auto& part : *parts)
            if (auto* object = part.get()) object->removeFromParent(true);
        parts->clear();
    }
    _captions.clear();
    _totals.clear();
    // Drops the tap listeners of the pictures just removed. Slot listeners are kept apart from
    // _subscriptions so that they can be cleared on each redraw.
    _slotSubscriptions.clear();
    const Builder board(*_content, _benchAtlas, _slotSubscriptions, BOARD);
    // The bonus icons: slots 5 to 8 above, 1 to 4 below, lit while a member sits in the slot.
    for (int slot = 0; slot < SLOTS; ++slot) {
        // Slot index 5 gives column 1 of the upper row, at x 10 + 82 = 92 and y 60 on the board;
        // index 1 sits right below it at y 180.
        const int column = slot % 4;
        const float top = slot >= 4 ? 60 : 180;
        auto icon = std::make_unique<subTeam::AddAttsIcon>(_benchAtlas, BONUS_ICONS[slot]);
        icon->setPosIndex(slot);
        // States 0 (locked) and 1 (open but empty) leave the icon dark; a role id lights it.
        icon->setDoLight(stateOf(_subTeam, slot) > 1);
        auto& added = board.add(std::move(icon), kit::at(10 + 82.f * static_cast<float>(column), top));
        if (_isMe) board.onTap(added, [this, slot] { tapIcon(slot); });
        _icons.emplace_back(static_cast<engine::display::DisplayObject*>(&added));
        _labels.emplace_back(
            &board.text(caption(slot), {82.f * static_cast<float>(column), top + 70, 82, 26}, captionStyle(WHITE)));
    }
    // The heads: even slots on the left of the board, odd on the right, slots 1 and 2 at the top.
    const Builder page(*_content, GameUI::atlas_icon(), _slotSubscriptions, kit::band(0, PAGE_HEIGHT));
    for (int slot = 0; slot < SLOTS; ++slot) {
        const int state = stateOf(_subTeam, slot);
        // Slot index 5 is odd and 5 / 2 = 2, so its head goes to x 510, y 60 + 300 = 360.
        const float x = slot % 2 == 0 ? 30 : 510;
        const float y = 60 + 150.f * static_cast<float>(slot / 2);
        std::string text = caption(slot);
        engine::display::DisplayObject* head = nullptr;
        if (state == 0 || state == 1) {
            head = page.image(state == 0 ? "head_lock" : "chengBian", kit::at(x, y));
        } else {
            head = &page.put(std::make_unique<components::RoleHeadCell>(state, _pool.id()), kit::at(x, y));
            // Only ids above 100 have the position caption replaced by the member's name; lower
            // ids, and roles without a row or a name, keep the caption.
            if (state > 100)
                if (const auto* row = roleRow(state); row && row->name) text = *row->name;
        }
        if (head && _isMe) page.onTap(*head, [this, slot] { tapHead(slot); });
        if (head && !_isMe) head->setTouchable(false);
        // Added even when null, so that the position in _heads remains the slot index slotHead()
        // looks up.
        _heads.emplace_back(head);
        _labels.emplace_back(&page.text(text, {x - 10, y + HEAD_SIZE + 2, HEAD_SIZE + 20, 26}, captionStyle()));
        _captions.push_back(text);
    }
    // The totals the bench gives the fighting crew.
    const int values[] = {_subTeam.attr.hp, _subTeam.attr.atk, _subTeam.attr.def, _subTeam.attr.mp};
    const char* icons[] = {"hp+", "attack+", "define+", "mp+"};
    _labels.emplace_back(static_cast<engine::display::DisplayObject*>(board.image("chuzhan", kit::at(10, 300))));
    for (int i = 0; i < 4; ++i) {
        auto label =
            kit::iconLabel({.width = 150, .icon = icons[i], .atlas = _benchAtlas, .text = std::to_string(values[i])});
        label->setColor(WHITE);
        label->setTouchable(false);
        _totals.push_back(std::to_string(values[i]));
        // Two by two under the heading picture: i = 3 lands at x 10 + 160 = 170, y 340 + 36 = 376.
        _labels.emplace_back(&board.put(
            std::move(label), kit::at(10 + 160.f * static_cast<float>(i % 2), 340 + 36.f * static_cast<float>(i / 2))));
    }
}

// Null for a slot out of range, for a page not built yet and for a head whose picture is missing.
engine::display::DisplayObject* SubTeamCellRender::slotHead(int slot) const {
    return slot >= 0 && slot < static_cast<int>(_heads.size()) ? _heads[std::size_t(slot)].get() : nullptr;
}

std::vector<std::string> SubTeamCellRender::captions() const { return _captions; }

void SubTeamCellRender::dispose() {
    if (disposed()) return;
    // The window was opened through GameHandle and is not a child of this page, so it has to be
    // removed here by hand.
    if (auto* open = _bonusWindow.get()) open->removeFromParent(true);
    _pool.reset();
    components::KLLayerPageListRender::dispose();
}
std::vector<std::string> SubTeamCellRender::totals() const { return _totals; }

}  // namespace client::ui::displays::team
