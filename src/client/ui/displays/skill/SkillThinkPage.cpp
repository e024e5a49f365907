/*
 * Gathers up to five skills to consume for one target skill, gets a quote for them and sends the
 * level-up request. Picks arrive through setSelectSkills either before the page is built, when the
 * picker hands them over, or afterwards from the auto-pick. In the first case initUI draws them
 * and asks for the quote; in the second they are drawn at once and onAutonHand has already asked.
 * The quote comes back through setData, which fills in the chance and cost line. The target row is
 * shared with the skill manager, and without one no request is sent.
 */
#include "client/ui/displays/skill/SkillThinkPage.h"

#include "engine/display/Image.h"
#include <algorithm>
#include <utility>

#include "client/common/KLUtil.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/skill/ProbData.h"
#include "client/net/data/skill/SkillBagData.h"
#include "client/net/data/skill/SkillData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/SkillIcon.h"
#include "client/ui/components/listRender/EquipRowParts.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/SkillDataManager.h"
#include "client/ui/data/skill/SkillRules.h"
#include "client/ui/displays/skill/SkillHead.h"
#include "client/ui/displays/skill/SkillListFrame.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/TextField.h"
#include "engine/ui/Button.h"

namespace client::ui::displays::skill {

namespace {

using kit::Builder;
namespace rules = data::skill::SkillRules;

// Vertical layout: the panel runs from 250 to 395 + 130 = 525, which leaves 10 before the text
// line at 535.
constexpr float PANEL_TOP = 250;
constexpr float ROW_ONE = 275;
constexpr float ROW_TWO = 395;
constexpr float SLOT_STEP = 130;
constexpr float LINE_Y = 535;

game::dataCenter::DataCenter& centre() { return croe::GameHandle::getInstance().data(); }
data::SkillDataManager& manager() { return *centre().skillData; }

// Keeps the order of the rows, so the request lists the uids in slot order.
std::vector<std::string> uidsOf(const std::vector<SkillThinkPage::SkillRow>& rows) {
    std::vector<std::string> uids;
    uids.reserve(rows.size());
    for (const auto& row : rows) uids.push_back(row.uid);
    return uids;
}

}  // namespace

// The target is taken once, here; a later change of the manager's selectThinkSkill to another row
// does not reach this page.
SkillThinkPage::SkillThinkPage()
    : UIWindow(1),
      _target(manager().selectThinkSkill),
      _pool(client::common::image::ResTexturePool::getInstance().addOnePool()) {
    addAtlas(ATLAS);
}

SkillThinkPage::~SkillThinkPage() = default;

void SkillThinkPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

std::vector<SkillThinkPage::SkillRow> SkillThinkPage::autoPicks(const std::vector<SkillRow>& candidates) {
    std::vector<SkillRow> picks;
    // Only grades 3 and 4 qualify, and only rows whose teamMember is -1, so a skill in use by a
    // line-up member is not consumed automatically.
    for (const SkillRow& row : candidates)
        if ((row.apt == 3 || row.apt == 4) && row.teamMember == -1) picks.push_back(row);
    // Given as level/grade, candidates 3/4, 1/3, 1/4 and 2/2 become 1/4, 1/3, 3/4: the 2/2 was
    // filtered out, and grade 4 goes first at equal level. The stable sort leaves full ties in
    // candidate order.
    std::stable_sort(picks.begin(), picks.end(), [](const SkillRow& a, const SkillRow& b) {
        return a.level != b.level ? a.level < b.level : a.apt > b.apt;
    });
    if (picks.size() > SLOTS) picks.resize(SLOTS);
    return picks;
}

void SkillThinkPage::initUI() {
    UIWindow::initUI();
    const Builder page(*this, getAtlas(ATLAS), _subscriptions, SkillListFrame::board());
    page.image("txt_think", 20, 15);
    const Builder icons = page.withAtlas(GameUI::atlas_icon());
    if (_target) {
        const SkillHead head = SkillHead::build(page, *_target, _pool.id(), 90);
        _level = head.level;
        _attr = head.attr;
    }
    page.image("img_up", kit::topCentre(0, PANEL_TOP - 40));
    page.nine(GameUI::atlas_icon2(), "shadow", {20, 20, 1, 1},
              {40, PANEL_TOP, page.width() - 80, ROW_TWO - PANEL_TOP + 130});
    const float centre = page.width() / 2;
    const kit::Size frame = icons.regionSize("chengBian");
    // Three slots above and two below, the lower pair shifted by half a step. For a page 640 wide
    // the slot centres are 190, 320 and 450, then 255 and 385.
    const float slotX[SLOTS] = {centre - SLOT_STEP, centre, centre + SLOT_STEP, centre - SLOT_STEP / 2,
                                centre + SLOT_STEP / 2};
    for (int i = 0; i < SLOTS; ++i) {
        auto& slot =
            icons.button("chengBian", slotX[i] - frame.width / 2, i < 3 ? ROW_ONE : ROW_TWO, [this] { onSlot(); });
        _slots.emplace_back(&slot);
        // An empty reference per slot keeps the two vectors the same length, so showPicks can use
        // one index for both.
        _slotIcons.emplace_back();
    }
    _auto = &page.button("btn_auto", centre + SLOT_STEP + 10, ROW_TWO + 20, [this] { onAutonHand(); });
    auto buttons = page.row(kit::bottomCentre(0, -40), 80);
    kit::Look close = kit::looks::yellowBig("text_close");
    close.icons = GameUI::atlas_popupwindow();
    _close = &buttons.button(close, [this] { onClose(); });
    _think = &buttons.button(kit::looks::redBig("txt_think"), [this] { onThink(); });
    if (auto disabled = client::common::KLUtil::getImage("btn_big_disabled", GameUI::atlas_icon()))
        _think->setDisabledSkin(std::move(disabled));
    if (auto disabled = client::common::KLUtil::getImage("txt_think_disabled", getAtlas(ATLAS)))
        _think->setDisabledIcon(std::move(disabled));
    // Picks handed over before the build are already in _picks, so the button starts enabled for
    // them.
    _think->setEnabled(!_picks.empty());
    // A hand-over, even an empty one, replaces the hint and the auto-pick button with the chance
    // line; a quote is requested only if there are picks.
    if (_handedOver) {
        if (auto* button = _auto.get()) button->setVisible(false);
        showPicks();
        makeProbLine();
        if (!_picks.empty()) requestProb();
    } else {
        kit::TextStyle style = kit::styles::onDark();
        style.hAlign = engine::display::TextField::HAlign::CENTER;
        _hint = &page.text(HINT, {0, LINE_Y, page.width(), 40}, style);
    }
}

// Works before and after the build. The think button exists only once initUI has made it, so it
// serves as the sign that the slots are there to be drawn on. More than five picks are cut to the
// first five.
void SkillThinkPage::setSelectSkills(std::vector<SkillRow> picks) {
    if (picks.size() > SLOTS) picks.resize(SLOTS);
    _picks = std::move(picks);
    const bool built = _think.get() != nullptr;
    if (!built) {
        _handedOver = true;
        return;
    }
    showPicks();
    if (!_picks.empty()) _think->setEnabled(true);
}

void SkillThinkPage::showPicks() {
    for (int i = 0; i < SLOTS && i < static_cast<int>(_picks.size()); ++i) {
        engine::ui::Button* slot = _slots[std::size_t(i)].get();
        if (!slot) continue;
        // The previous icon goes first, or a second choice would lie on top of it.
        if (auto* old = _slotIcons[std::size_t(i)].get()) old->removeFromParent(true);
        auto icon = std::make_unique<components::SkillIcon>(_picks[std::size_t(i)].skill_id, _pool.id());
        // The icon covers the slot button; untouchable, it lets taps through to the slot, which
        // opens the picker.
        icon->setTouchable(false);
        auto& placed = addChild(std::move(icon));
        // The icon is a child of the page and not of the slot, so the slot's own position is
        // added. A slot at x 100 and 90 wide puts a 70 wide icon at 110.
        placed.setPosition(slot->x() + (slot->width() - placed.width()) / 2,
                           slot->y() + (slot->height() - placed.height()) / 2);
        _slotIcons[std::size_t(i)] = &placed;
    }
}

void SkillThinkPage::makeProbLine() {
    // Both the build and each accepted quote call this, so an existing line is kept and not drawn
    // twice.
    if (_prob.get()) return;
    const Builder page(*this, getAtlas(ATLAS), _subscriptions, SkillListFrame::board());
    kit::TextStyle style = kit::styles::onDark();
    style.hAlign = engine::display::TextField::HAlign::RIGHT;
    // Zero chance and zero cost stand here until a quote overwrites them.
    _prob = &page.text("成功概率：0%", {0, LINE_Y, page.width() / 2 + 20, 40}, style);
    page.text("需：", {page.width() / 2 + 40, LINE_Y, 60, 40}, kit::styles::onDark());
    _cost = &components::listRender::EquipRowParts::lightIconLabel(page.withAtlas(GameUI::atlas_icon()), "silver", "0",
                                                                   kit::at(page.width() / 2 + 100, LINE_Y + 4), 160);
}

void SkillThinkPage::requestProb() {
    if (!_target) return;
    manager().requestLevelUpProb(_target->teamMember, _target->memberPos, _target->uid, uidsOf(_picks));
}

void SkillThinkPage::setData(kit::From<Keys::SKILL_THINK_PRO_DATA>,
                             const std::shared_ptr<net::data::skill::ProbData>& prob) {
    // A quote that arrives before the build is dropped: the build asks for its own.
    if (!prob || !_think.get()) return;
    makeProbLine();
    // The casts drop any fraction, so 37.9 is shown as 37%.
    if (auto* text = _prob.get()) text->setText("成功概率：" + std::to_string(static_cast<int>(prob->prob)) + "%");
    if (auto* cost = _cost.get()) cost->setText(std::to_string(static_cast<int>(prob->yinbi)));
    // The hint sits on the same line as the chance and would overlap it.
    if (auto* hint = _hint.get()) hint->setVisible(false);
    if (auto* button = _auto.get()) button->setVisible(false);
}

void SkillThinkPage::setData(kit::From<Keys::SKILL_DATA>, const std::shared_ptr<net::data::skill::SkillData>& skill) {
    // The arriving skill is only a signal; the texts are drawn from the target row shared with the
    // manager.
    if (skill && _think.get() && _target) redrawTarget();
}

// Requires a target, which the caller has checked. The labels come from the head, built only when
// there is one.
void SkillThinkPage::redrawTarget() {
    if (auto* level = _level.get()) level->setText(std::to_string(_target->level));
    if (auto* attr = _attr.get()) attr->setText(SkillHead::valueText(*_target, _target->attr));
}

void SkillThinkPage::onAutonHand() {
    if (rules::playerVip() < AUTO_VIP) return croe::GameHandle::getInstance().addSystemNotice(VIP_NOTICE);
    const auto bag = centre().get(Keys::SKILL_BAG_DATA);
    // Without a bag this tap only asks for it; the player has to tap again once it has come.
    if (!bag) return manager().requestOpenBag();
    if (!_target) return;
    auto picks = autoPicks(manager().getSkillLevelUpListData(_target->uid, bag.get(), _pool.id(), true));
    if (picks.empty()) return croe::GameHandle::getInstance().addSystemNotice(NONE_NOTICE);
    // The quote is requested here because setSelectSkills does not ask for one on a built page. It
    // must come first, since the next call moves the picks away.
    manager().requestLevelUpProb(_target->teamMember, _target->memberPos, _target->uid, uidsOf(picks));
    setSelectSkills(std::move(picks));
}

void SkillThinkPage::onThink() {
    // Tested here as well as through the button's enabled state, because the method is public and
    // can be called directly.
    if (_picks.empty() || !_target) return;
    manager().requestLevelUp(_target->teamMember, _target->memberPos, _target->uid, uidsOf(_picks));
}

void SkillThinkPage::onClose() {
    // Returns to the page stored in the manager, not to a fixed one.
    if (GameUI* ui = GameUI::current()) ui->swapPage(manager().thinkFromPage);
}

void SkillThinkPage::onSlot() {
    if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::SKILL_THINK_SELECT_PAGE);
}

engine::ui::Button* SkillThinkPage::slot(int index) const {
    // Before the build the vector is empty, so any index gives null.
    return index >= 0 && index < static_cast<int>(_slots.size()) ? _slots[std::size_t(index)].get() : nullptr;
}

bool SkillThinkPage::slotFilled(int index) const {
    return index >= 0 && index < static_cast<int>(_slotIcons.size()) && _slotIcons[std::size_t(index)].get() != nullptr;
}

void SkillThinkPage::dispose() {
    _picks.clear();
    _subscriptions.clear();
    _pool.reset();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::skill
