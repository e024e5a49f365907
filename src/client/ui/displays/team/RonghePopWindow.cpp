/*
 * Lets the player pick the one member or skill that a fusion will carry on, then asks for
 * confirmation and sends the request. The layout type decides whether the cells stand for the
 * data's skills or its roles. toggle keeps the choice as a key, onFuse demands one, and
 * showWarning puts the question in a second window whose confirm handler calls sendFuse. The
 * window stays open after sending and is taken away when the FUSE_DONE data arrives.
 */
#include "client/ui/displays/team/RonghePopWindow.h"

#include "client/Lang.h"
#include "client/croe/GameHandle.h"
#include "client/croe/PopNoticeWindow.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/FuseRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/components/SkillIcon.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Image.h"

namespace client::ui::displays::team {

namespace {

using data::crew::FuseConfirmData;
using data::crew::FuseMaterialInfo;
using kit::Builder;

// Sizes in design pixels: CELL and CELL_GAP set the grid's step, 110 + 12 = 122 from one cell to
// the next.
constexpr float HEIGHT = 620;
constexpr float CELL = 110;
constexpr float CELL_GAP = 12;
constexpr float GRID_TOP = 10;
constexpr float FOOTER_HEIGHT = 70;

// One entry reads count, level, name and a closing comma: a count of 2, level 5 and name A give
// "2个5级的A,".
void appendLevelled(std::string& text, const std::vector<FuseMaterialInfo>& infos) {
    for (const auto& info : infos) text += Lang::substitute("{0}个{1}级的{2},", info.count, info.level, info.name);
}

// Sends a confirmed fusion. It needs nothing of the window, which may be gone by then (or was
// never shown): the crew manager keeps what the reply takes out of the bags.
void sendFuse(const FuseConfirmData& data, const std::string& uid) {
    // Without a crew manager nothing is recorded or sent.
    auto& crew = croe::GameHandle::getInstance().data().roleData;
    if (!crew) return;
    // Recorded before the request goes out, so the lists are in place whenever the reply comes.
    crew->rongheRoles = data.roles;
    crew->rongheEquips = data.equips;
    crew->rongheSkills = data.skills;
    engine::codec::Json skills = engine::codec::Json::array();
    for (const auto& skill : data.skills) skills.push_back(skill.uid);
    engine::codec::Json equips = engine::codec::Json::array();
    // Equipment without a uid is sent as an empty string, which keeps the array as long as the
    // equipment list.
    for (const auto& equip : data.equips) equips.push_back(equip.uid.value_or(""));
    engine::codec::Json tabens = engine::codec::Json::array();
    for (const auto& taben : data.tabens) tabens.push_back(taben.uid);
    crew->requestFuse(data.targetId, uid, skills, equips, tabens);
}

}  // namespace

// The data is held by value, so the caller's copy may change or go while the window is open.
RonghePopWindow::RonghePopWindow(FuseConfirmData data, int layoutType)
    : KLPopupWindow(true, true), _data(std::move(data)), _layoutType(layoutType) {
    setDesignHeight(HEIGHT);
    _pool = common::image::ResTexturePool::getInstance().addOnePool([this] {
        // A cell may be gone by the time the pictures arrive, hence the test.
        for (auto& cell : _cells)
            if (auto* shown = cell.get()) shown->flatten();
    });
}

RonghePopWindow::~RonghePopWindow() = default;

// Any layout type other than the skill one counts roles; keyOf and configUI split the same way,
// and the three must agree.
int RonghePopWindow::cellCount() const {
    return int(_layoutType == LAYOUT_TYPE_SKILL ? _data.skills.size() : _data.roles.size());
}

// The index is not checked here and must lie in 0 to cellCount() - 1. Skills are keyed by uid,
// roles by their number written as text; this key is what the request later carries as its uid.
std::string RonghePopWindow::keyOf(int index) const {
    if (_layoutType == LAYOUT_TYPE_SKILL) return _data.skills[std::size_t(index)].uid;
    return std::to_string(_data.roles[std::size_t(index)]);
}

void RonghePopWindow::configUI() {
    const bool skills = _layoutType == LAYOUT_TYPE_SKILL;
    const Builder panel(*this, GameUI::atlas_popupwindow(), _subscriptions, contentBox());
    panel.text(skills ? SKILL_HEADING : MEMBER_HEADING, {0, 20, panel.width(), 36}, kit::styles::windowCentred());
    // The cells and the footer stand inside the decorated inner panel, below the heading.
    const Builder inner(*this, GameUI::atlas_popupwindow(), _subscriptions, panelBox());
    // The width of a full row, with one gap fewer than cells; it is used to centre the grid. The
    // grid's box is two rows high, 2 * 110 + 12 = 232.
    const float across = CELLS_PER_ROW * CELL + (CELLS_PER_ROW - 1) * CELL_GAP;
    const Builder grid = inner.within({(inner.width() - across) / 2, GRID_TOP, across, 2 * CELL + CELL_GAP});
    const Builder frames = grid.withAtlas(GameUI::atlas_icon());
    for (int i = 0; i < cellCount(); ++i) {
        // Fills row by row: cell 0 stands at (0, 0), cell 1 at (122, 0), and the cell with index
        // CELLS_PER_ROW starts the second row at (0, 122).
        const kit::Place at =
            kit::at(float(i % CELLS_PER_ROW) * (CELL + CELL_GAP), float(i / CELLS_PER_ROW) * (CELL + CELL_GAP));
        components::KLCell* cell = nullptr;
        if (skills) {
            cell = &grid.put(std::make_unique<components::SkillIcon>(_data.skills[std::size_t(i)].id, _pool.id()), at);
        } else {
            cell = &grid.put(std::make_unique<components::RoleHeadCell>(_data.roles[std::size_t(i)], _pool.id()), at);
        }
        _cells.emplace_back(cell);
        engine::display::Image* frame = frames.image("selected", at);
        if (frame) {
            frame->setVisible(false);
            // The frame lies over its cell once shown, so it takes the same tap; otherwise a tap
            // on it might not reach the cell to clear the choice.
            frames.onTap(*frame, [this, i] { toggle(i); });
        }
        frames.onTap(*cell, [this, i] { toggle(i); });
        // Pushed even when null, so that _frames and _cells keep the same indexes.
        _frames.emplace_back(frame);
    }
    inner.text(skills ? SKILL_FOOTER : MEMBER_FOOTER,
               {10, inner.height() - FOOTER_HEIGHT, inner.width() - 20, FOOTER_HEIGHT}, kit::styles::windowCentred());
    auto buttons = panel.row(kit::bottomCentre(0, -40), 40);
    buttons.button(kit::looks::yellowBig("text_close"), [this] { closeWindow(); });
    _fuse = &buttons.button(kit::looks::redBig("text_hecheng"), [this] { onFuse(); });
}

// Tapping the chosen cell again clears the choice. An index outside the cells is ignored.
void RonghePopWindow::toggle(int index) {
    if (index < 0 || index >= cellCount()) return;
    const std::string key = keyOf(index);
    const bool wasChosen = _choice && *_choice == key;
    // Hiding the frames first leaves at most one lit, and none when the choice is cleared below.
    for (auto& frame : _frames)
        if (auto* shown = frame.get()) shown->setVisible(false);
    if (wasChosen) {
        _choice.reset();
        return;
    }
    _choice = key;
    if (std::size_t(index) < _frames.size())
        if (auto* frame = _frames[std::size_t(index)].get()) frame->setVisible(true);
}

// Without a choice the player gets a notice worded for the layout, and nothing is opened or sent.
void RonghePopWindow::onFuse() {
    if (_choice) return showWarning(*_choice, false);
    croe::GameHandle::getInstance().addSystemNotice(_layoutType == LAYOUT_TYPE_SKILL ? SKILL_NONE_NOTICE
                                                                                     : MEMBER_NONE_NOTICE);
}

// Joins the materials in a fixed order: roles, skills, equipment, items, then tabens.
std::string RonghePopWindow::confirmationText(const FuseConfirmData& data, bool isTaben) {
    std::string text = "您确定消耗";
    appendLevelled(text, data.rolesInfo);
    appendLevelled(text, data.skillsInfo);
    appendLevelled(text, data.equipsInfo);
    for (std::size_t i = 0; i < data.itemsInfo.size(); ++i) {
        // The last item closes the question only if no tabens are to follow. Items of 2 A and 1 B
        // read "2个A,1个B?" with isTaben false; with it true and one taben C they read
        // "2个A,1个B,1个C?".
        const bool last = i + 1 == data.itemsInfo.size();
        text += Lang::substitute("{0}个{1}", data.itemsInfo[i].count,
                                 data.itemsInfo[i].name + (last && !isTaben ? "?" : ","));
    }
    for (std::size_t i = 0; i < data.tabensInfo.size(); ++i) {
        const bool last = i + 1 == data.tabensInfo.size();
        text += Lang::substitute("{0}个{1}", data.tabensInfo[i].count, data.tabensInfo[i].name + (last ? "?" : ","));
    }
    return text;
}

// While a confirmation is still open, a further press of the fuse button does nothing, so the same
// fusion is not asked about twice.
void RonghePopWindow::showWarning(const std::string& uid, bool isTaben) {
    if (_confirm.get()) return;
    // The shared message window, on the pop-up layer: on the game root it would lie under this
    // window's own modal overlay, out of the player's reach.
    auto notice = std::make_unique<croe::PopNoticeWindow>(
        CONFIRM_TITLE, confirmationText(_data, isTaben), [data = _data, uid] { sendFuse(data, uid); }, 0);
    // Kept so that the test at the top can see the open confirmation.
    _confirm = dynamic_cast<croe::PopNoticeWindow*>(components::KLPopUpManager::addPopUp(std::move(notice)));
    components::Loading::hideLoading();
}

// Null for an index outside the built cells.
engine::display::DisplayObject* RonghePopWindow::cellAt(int index) const {
    if (index < 0 || std::size_t(index) >= _cells.size()) return nullptr;
    return _cells[std::size_t(index)].get();
}

// The reply's content is not read here; its arrival alone ends the window.
void RonghePopWindow::setData(kit::From<data::RoleDataManger::FUSE_DONE>,
                              const std::shared_ptr<net::data::player::FuseRes>&) {
    // Taken off the layer, as every window of its kind (a fusion confirms in one at a time).
    components::KLPopUpManager::removePopUpByClassName<RonghePopWindow>();
}

// Gives up the pictures before the base class is disposed; repeated calls return at once.
void RonghePopWindow::dispose() {
    if (disposed()) return;
    _pool.reset();
    KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::team
