/*
 * Shows how a comprehension ended and carries a success over into the shared target row. initUI
 * builds the labels with the values from before, then passes the stored result to apply; setData
 * passes later results to the same method. A non-null skill means success and null means failure.
 * Because apply overwrites the target's level and value, the old labels have to be made before it
 * runs. Going on opens the comprehension page, which takes its target from the same manager field.
 */
#include "client/ui/displays/skill/SkillThinkResultPage.h"

#include <utility>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/skill/SkillData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/SkillIcon.h"
#include "client/ui/components/listRender/EquipRowParts.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/SkillDataManager.h"
#include "client/ui/displays/skill/SkillHead.h"
#include "client/ui/displays/skill/SkillListFrame.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "engine/display/Image.h"

namespace client::ui::displays::skill {

namespace {

using kit::Builder;
namespace parts = components::listRender::EquipRowParts;

constexpr float HEAD_Y = 90;
constexpr float ARROW_Y = 260;
constexpr float RESULT_Y = 400;

data::SkillDataManager& manager() { return *croe::GameHandle::getInstance().data().skillData; }

}  // namespace

SkillThinkResultPage::SkillThinkResultPage()
    : UIWindow(1),
      _target(manager().selectThinkSkill),
      _pool(client::common::image::ResTexturePool::getInstance().addOnePool()) {
    addAtlas(ATLAS);
}

SkillThinkResultPage::~SkillThinkResultPage() = default;

void SkillThinkResultPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void SkillThinkResultPage::initUI() {
    UIWindow::initUI();
    const Builder page(*this, getAtlas(ATLAS), _subscriptions, SkillListFrame::board());
    page.image("txt_think", 20, 15);
    auto buttons = page.row(kit::bottomCentre(0, -40), 80);
    kit::Look close = kit::looks::yellowBig("text_close");
    close.icons = GameUI::atlas_popupwindow();
    _close = &buttons.button(close, [this] { onClose(); });
    _goOn = &buttons.button(kit::looks::redBig("txt_goon"), [this] { onGoOn(); });
    // Without a target there is no head and no comparison, and apply then returns early, so only
    // the title and the buttons appear.
    if (_target) {
        const SkillHead head = SkillHead::build(page, *_target, _pool.id(), HEAD_Y);
        _headLevel = head.level;
        _headValue = head.attr;
        const Builder icons = page.withAtlas(GameUI::atlas_icon());
        const kit::Size arrow = icons.regionSize("arrow_big");
        const float centre = page.width() / 2;
        icons.image("arrow_big", centre - arrow.width / 2, ARROW_Y);
        const std::string value = SkillHead::valueText(*_target, _target->attr);
        // The texts are fixed now, from the target before apply changes it; no later step rewrites
        // these two labels.
        _oldLevel = &parts::lightIconLabel(icons, "level", std::to_string(_target->level),
                                           kit::at(centre - arrow.width / 2 - 170, ARROW_Y - 10), 160);
        _oldValue = &parts::lightIconLabel(icons, _target->skillType, value,
                                           kit::at(centre - arrow.width / 2 - 170, ARROW_Y + 40), 160);
        // Left blank here, as apply fills both in on success and on failure.
        _newLevel =
            &parts::lightIconLabel(icons, "level", "", kit::at(centre + arrow.width / 2 + 20, ARROW_Y - 10), 160);
        _newValue = &parts::lightIconLabel(icons, _target->skillType, "",
                                           kit::at(centre + arrow.width / 2 + 20, ARROW_Y + 40), 160);
    }
    // Reads the stored result, since one that came before the build found no labels and was
    // ignored.
    apply(croe::GameHandle::getInstance().data().get(Keys::SKILL_LEVEL_UP_DATA));
}

void SkillThinkResultPage::setData(kit::From<Keys::SKILL_LEVEL_UP_DATA>,
                                   const std::shared_ptr<net::data::skill::SkillData>& skill) {
    apply(skill);
}

void SkillThinkResultPage::apply(const std::shared_ptr<net::data::skill::SkillData>& skill) {
    // A missing _newLevel means the page is not built or has no target; either way there is
    // nothing to update.
    if (!_target || !_newLevel.get()) return;
    // Results can arrive more than once, so the earlier picture is removed before a new one is
    // placed.
    if (auto* old = _result.get()) old->removeFromParent(true);
    _success = skill != nullptr;
    // Failure keeps these values: a target at level 3 shows 3 on both sides of the arrow. If the
    // result says level 4, the old label stays at 3 while the new label, the head and the target
    // take 4.
    std::string level = std::to_string(_target->level);
    std::string value = _target->attr;
    if (_success) {
        level = std::to_string(skill->level);
        // The value is worked out from the item id and the new level, not read from the result.
        value = data::SkillDataManager::skillValue(skill->itemid, skill->level);
        if (auto* head = _headLevel.get()) head->setText(level);
        if (auto* head = _headValue.get()) head->setText(SkillHead::valueText(*_target, value));
        // Written after the head is updated, and kept in the shared row so that the next
        // comprehension starts from the new level.
        _target->level = skill->level;
        _target->attr = value;
    }
    _newLevel->setText(level);
    if (auto* label = _newValue.get()) label->setText(SkillHead::valueText(*_target, value));
    const Builder page(*this, getAtlas(ATLAS), _subscriptions, SkillListFrame::board());
    const kit::Size size = page.regionSize(_success ? "result_success" : "result_fail");
    // The width of the chosen picture is measured first because success and failure may differ in
    // size; half of it is taken from the page centre.
    _result = page.image(_success ? "result_success" : "result_fail", page.width() / 2 - size.width / 2, RESULT_Y);
}

void SkillThinkResultPage::onGoOn() {
    if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::SKILL_THINK_PAGE);
}

void SkillThinkResultPage::onClose() {
    // Leaves for the page stored in the manager, whereas onGoOn has a fixed destination.
    if (GameUI* ui = GameUI::current()) ui->swapPage(manager().thinkFromPage);
}

void SkillThinkResultPage::dispose() {
    // The button handlers capture this, so their subscriptions are cleared before the window is
    // taken down.
    _subscriptions.clear();
    _pool.reset();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::skill
