/*
 * Builds a popup on one crew member from its own copy of the member's record: a scrolling part
 * with figure, description panel and bond lines, and a fixed row of buttons below it. Type 0 gets
 * a change and a transfer button, other types a single close button. The buttons pass their choice
 * on through the shared crew and team data: they write position or member there first and then
 * swap the page. The picker page reads that position when it builds itself, so the bench flag has
 * to outlive this window in that one case, and dispose clears it in the others.
 */
#include "client/ui/displays/team/RoleInfoPanel.h"

#include <algorithm>
#include <optional>

#include "engine/display/Image.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/skill/SkillData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/SkillIcon.h"
#include "client/ui/components/TeamRoleView.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/data/crew/BondLines.h"
#include "client/ui/displays/team/LineUpWindows.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/ui/ScrollContainer.h"

namespace client::ui::displays::team {

namespace {

using kit::Builder;
using net::data::EcmaConvert;

constexpr float WINDOW_HEIGHT = 860;
constexpr float SCROLL_TOP = 80;
constexpr float BUTTON_BAND = 120;
// The description panel stands to the right of the figure and ends at 430, ten units above the
// first bond line at BOND_TOP.
constexpr kit::Box PANEL{300, 0, 250, 430};
constexpr float BOND_TOP = 440;
constexpr float BOND_LINE = 40;

game::dataCenter::DataCenter& dataCentre() { return croe::GameHandle::getInstance().data(); }

// Null without crew data or when the table has no such member; callers then fall back to blank
// texts and skill id 0.
const ::client::common::dat::RoleRow* roleRow(int roleId) {
    auto& crew = dataCentre().roleData;
    return crew ? crew->roleRow(roleId) : nullptr;
}

// Switches markup off for texts that come from data, so that characters in them are not read as
// tags.
kit::TextStyle plain(kit::TextStyle style) {
    style.markup = false;
    return style;
}

void swapPage(const char* page) {
    if (GameUI* ui = GameUI::current()) ui->swapPage(page);
}

}  // namespace

// A caller that already holds the figure's atlas hands it in and TEAM_ATLAS is not requested.
// configUI makes the same choice between the two, so both places must change together.
RoleInfoPanel::RoleInfoPanel(net::data::role::RoleData role, Atlas atlas, int type)
    : components::KLPopupWindow(true),
      _role(std::move(role)),
      _atlasOut(std::move(atlas)),
      _type(type),
      _pool(common::image::ResTexturePool::getInstance().addOnePool()) {
    addAtlas(ATLAS);
    if (!_atlasOut) addAtlas(TEAM_ATLAS);
    setDesignHeight(WINDOW_HEIGHT);
}

RoleInfoPanel::~RoleInfoPanel() = default;

bool RoleInfoPanel::canChange() const {
    auto& team = dataCentre().teamData;
    return team && (team->isInTeam(_role.role_id) || team->isInSubTeam(_role.role_id));
}

// The bound is exclusive: with a player at level 20 a member at level 59 can transfer, one at
// level 60 cannot. Without player data the level counts as 0 and the bound is 0.
bool RoleInfoPanel::canTransfer() const {
    const int playerLevel = dataCentre().player ? dataCentre().player->level : 0;
    return _role.level < 3 * playerLevel;
}

// Fills the window from the top down. The order matters in one place: _scroll and its content
// sprite must be in place before buildPanel, which finds its parent through them.
void RoleInfoPanel::configUI() {
    setTitle(TITLE);
    const Atlas figureAtlas = _atlasOut ? _atlasOut : getAtlas(TEAM_ATLAS);
    const Builder window(*this, getAtlas(ATLAS), _subscriptions, contentBox());
    // Everything but the buttons scrolls up and down.
    const kit::Box area = window.fill({.top = SCROLL_TOP, .bottom = BUTTON_BAND});
    auto& scroll = window.fit(std::make_unique<engine::ui::ScrollContainer>(), area);
    scroll.setHorizontalScrollPolicy(engine::ui::ScrollPolicy::OFF);
    _scroll = &scroll;
    auto* content = scroll.add(std::make_unique<engine::display::Sprite>());
    const Builder inside(*content, figureAtlas, _subscriptions, {0, 0, area.width, area.height});
    _roleImg =
        &inside.put(std::make_unique<components::TeamRoleView>(_role, figureAtlas, true, false, false), kit::at(0, 0));
    buildPanel();
    // The bonds, active or not, in table order.
    float y = BOND_TOP;
    // Each bond takes one line of 40 units, so the third stands at 440 + 2 * 40 = 520. Only the
    // first line's text field is kept, while the wording of each goes to _bondTexts.
    for (const auto& bond : data::crew::BondLine::of(_role.role_id)) {
        auto& line = inside.text(bond.text, {10, y, area.width - 20, BOND_LINE}, plain(kit::styles::windowBody()));
        if (_bondTexts.empty()) _firstBond = &line;
        _bondTexts.push_back(bond.text);
        y += BOND_LINE;
    }

    kit::Look close = kit::looks::yellowBig("txt_close");
    close.icons = getAtlas(ATLAS);
    auto buttons = window.row(kit::bottomCentre(0, -40), 60);
    // Leaving here keeps _changeBtn and _transformBtn null and the change caption empty, so users
    // of their getters must expect that for a view-only window.
    if (_type != 0) {
        _closeOnly = &buttons.button(close, [this] { closeWindow(); });
        return;
    }
    // A member that is neither in the line-up nor on the bench still gets this button, but
    // captioned as a close button; onChange repeats the test and then just closes.
    _changeCaption = canChange() ? "txt_changemember" : "txt_close";
    kit::Look change = kit::looks::yellowBig(_changeCaption);
    change.icons = getAtlas(ATLAS);
    _changeBtn = &buttons.button(change, [this] { onChange(); });
    // The disabled skin only changes the look. Touch is switched off separately below, and
    // onTransfer tests the level once more.
    kit::Look transfer = canTransfer() ? kit::looks::redBig("txt_transform")
                                       : kit::looks::skinned("btn_disabled", "btn_disabled", "txt_transform");
    transfer.icons = getAtlas(ATLAS);
    _transformBtn = &buttons.button(transfer, [this] { onTransfer(); });
    _transformBtn->setTouchable(canTransfer());
}

// Fills the panel beside the figure, inside the scrolled content so that it moves along with it.
// Does nothing when configUI has not yet set up the scroll container.
void RoleInfoPanel::buildPanel() {
    auto* content = _scroll ? dynamic_cast<engine::display::DisplayObjectContainer*>(_scroll->contentAt(0)) : nullptr;
    if (content == nullptr) return;
    const Builder panel(*content, GameUI::atlas_icon2(), _subscriptions, PANEL);
    panel.nine(GameUI::atlas_icon2(), "descBg2", {34, 34, 1, 1}, panel.fill());
    const auto* row = roleRow(_role.role_id);
    auto column = panel.column(kit::at(12, 10), 6);
    column.text("简介：", {PANEL.width - 24, 30}, kit::styles::windowBold());
    _intro = &column.text((row ? row->name.value_or("") : "") + "——" + (row ? row->desc.value_or("") : ""),
                          {PANEL.width - 24, 136}, plain(kit::styles::windowBody()));
    column.text("天赋技能：", {PANEL.width - 24, 30}, kit::styles::windowBold());
    const int skillId = row ? row->skill_id : 0;
    auto icon = std::make_unique<components::SkillIcon>(skillId, _pool.id());
    auto& crew = dataCentre().roleData;
    // The cultivation level is put on the icon only if the member has one and the talent skill the
    // crew data gives for it is the very skill shown here.
    if (_role.biguan_level > 0 && crew && crew->getTianFuSkillIdByRoleid(_role.role_id) == skillId)
        icon->setXiuLian(_role.biguan_level, icon->skillAptitude());
    // Read before the icon is moved into the panel, because the local pointer is null afterwards.
    const std::string skillName = icon->skillName().value_or("");
    _skillIcon = &panel.put(std::move(icon), kit::topCentre(0, 250));
    panel.onTap(*_skillIcon, [this] { onSkill(); });
    kit::TextStyle name = plain(kit::styles::windowBold());
    name.hAlign = engine::display::TextField::HAlign::CENTER;
    panel.text(skillName, {0, 354, PANEL.width, 30}, name);
    // A member without a positive value gets no caption, coin or number; _value stays null and
    // valueText returns an empty string.
    if (_role.shenjia <= 0) return;
    panel.text("价值：", {12, 388, 100, 34}, kit::styles::windowBold());
    panel.withAtlas(GameUI::atlas_icon()).image("icon_gold", kit::at(100, 390));
    _value = &panel.text(std::to_string(_role.shenjia), {140, 388, 100, 34}, plain(kit::styles::windowBody()));
}

components::TeamRoleView* RoleInfoPanel::figure() const { return _roleImg.get(); }

engine::display::TextField* RoleInfoPanel::introduction() const { return _intro.get(); }

engine::display::TextField* RoleInfoPanel::firstBond() const { return _firstBond.get(); }

std::string RoleInfoPanel::valueText() const { return _value ? _value->text() : std::string(); }

// Records where the member stands and opens the picker for that place. The line-up is searched
// first: with ids 11, 12, 13 and member 12 the recorded position is 1. The bench slots are looked
// through only when the line-up does not hold the member.
void RoleInfoPanel::onChange() {
    if (_type == 0 && canChange()) {
        // The picker fills the position this member holds, found by its role id.
        auto& team = dataCentre().teamData;
        auto& crew = dataCentre().roleData;
        const auto ids = team->getRoleIdInTeam();
        const auto it = std::find(ids.begin(), ids.end(), _role.role_id);
        if (it != ids.end()) {
            // Cleared explicitly, since the picker tests this flag first and would otherwise fill
            // a bench slot instead of selectRolePos.
            team->isSubTeam = false;
            if (crew) crew->selectRolePos = static_cast<int>(it - ids.begin());
        } else if (const auto stored = team->storedTeam()) {
            team->isSubTeam = true;
            for (int slot = 0; slot < static_cast<int>(stored->formation.formStates.size()); ++slot)
                if (stored->formation.slotState(slot) == _role.role_id) team->subTeamPos = slot;
        }
        // Must be set before the window closes: dispose would otherwise reset isSubTeam and lose
        // the bench choice.
        _changed = true;
        swapPage(data::KLUiType::ROLE_SELECT_LIST_PAGE);
    }
    closeWindow();
}

// The selection and the page to return to are stored before the swap, so they are in place when
// the transfer page is built. _changed stays false, so dispose still ends a bench pick.
void RoleInfoPanel::onTransfer() {
    if (!canTransfer()) return;
    if (auto& crew = dataCentre().roleData) {
        crew->roleOperiateFromPage = TRANSFER_RETURN;
        crew->selectRole = data::RoleDataManger::Selection{_role.role_id, data::RoleDataManger::SelectKind::Record};
        crew->roleTransFrom = 0;
    }
    swapPage(TRANSFER_PAGE);
    closeWindow();
}

void RoleInfoPanel::onSkill() {
    const auto* row = roleRow(_role.role_id);
    net::data::skill::SkillData skill;
    skill.itemid = row ? row->skill_id : 0;
    // The level shown is at least 1: a stored 0 becomes 1, a stored 7 stays 7.
    skill.level = _role.skill_level > 1 ? _role.skill_level : 1;
    // Shown only, over this window, with the member's cultivation bonus when it has one.
    std::optional<data::RoleDataManger::XiuLianInfo> biguan;
    if (auto& crew = dataCentre().roleData) biguan = crew->getXiuLianInfoByRoleId(_role.role_id);
    openSkillInfo(skill, VIEW_SKILL_SLOT, std::move(biguan));
}

// The guard makes a second call harmless to shared state: without it, a late repeat could clear a
// bench flag set for a page opened since.
void RoleInfoPanel::dispose() {
    if (disposed()) return;
    // Closed without a change: a bench pick recorded before it opened ends here.
    if (!_changed)
        if (auto& team = dataCentre().teamData) team->isSubTeam = false;
    _pool.reset();
    components::KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::team
