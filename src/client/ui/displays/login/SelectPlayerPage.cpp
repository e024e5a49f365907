/*
 * Shows three slots stacked down the stage and lets the player switch between them before
 * confirming one. Both looks of a slot are built up front, and selecting only toggles which parts
 * are visible. The role ids are read in the constructor because building the slots looks up their
 * values by id. Confirming starts a chain of fades on the stage's juggler, whose end hides the
 * page and passes the stored role id to the creation manager.
 */
#include "client/ui/displays/login/SelectPlayerPage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/common/dat/rows/NumberRow.h"
#include "client/common/dat/rows/RoleRow.h"
#include "client/ui/UiStage.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/PlayerCreateManager.h"
#include "client/ui/kit/Builder.h"
#include "client/utils/Constants.h"
#include "client/welcome/UIConfig.h"
#include "engine/display/EventType.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/Tween.h"

namespace client::ui::displays::login {

namespace dat = ::client::common::dat;
using dat::NumberRow;
using dat::RoleRow;
using kit::Builder;
using utils::Constants;

namespace {

constexpr float MARGIN = 20;
constexpr float TEXT_WIDTH = 340;
constexpr float STAT_GAP = 10;

// The wish each starting member speaks on the choice page.
constexpr const char* DESCRIPTIONS[3] = {
    "我要成为七海之上最强的炼金术师！",
    "我要成为一流的舞者，让每个港口都为我喝彩！",
    "我要造出世界上最好的船！",
};
// Each name plus "_bg" is the atlas region behind that value, so the order must match STAT_FIELDS.
constexpr const char* STATS[4] = {"hp", "mp", "atk", "def"};

// Null while there is no stage, so callers test the result before they start a tween.
engine::display::Juggler* juggler() {
    engine::display::Stage* stage = UiStage::get();
    return stage ? &stage->juggler() : nullptr;
}

// The four attributes a starting member shows, in the order of STATS.
constexpr int RoleRow::*STAT_FIELDS[4] = {&RoleRow::hp, &RoleRow::mp, &RoleRow::atk, &RoleRow::def};

}  // namespace

SelectPlayerPage::SelectPlayerPage() {
    // The members on offer, in the sheet's order; a place the sheet leaves keeps its default.
    std::size_t i = 0;
    for (const NumberRow& offered : dat::sheet(dat::ROLE_CREATE_SHEET).rows()) {
        // Rows past the third are ignored, since there are only three slots.
        if (i >= _roleIds.size()) break;
        // A row without a number still uses up its place, so later rows keep their slots: values
        // 7, NaN, 9 give the ids 7, 0, 9.
        if (!std::isnan(offered.value)) _roleIds[i] = offered.number();
        ++i;
    }
}

SelectPlayerPage::~SelectPlayerPage() = default;

void SelectPlayerPage::initialize() {
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void SelectPlayerPage::initUI() {
    const Atlas atlas = getAtlas(ATLAS);
    const float stageW = float(Constants::StageWidth);
    const float stageH = float(Constants::StageHeight);
    if (auto bg = ::client::common::KLUtil::getImage("bg", atlas)) {
        // Fills the height; as wide as that makes it but never narrower than the stage, cut
        // equally on both sides.
        const float ratio = stageH / bg->height();
        // On a 600 by 800 stage a 400 by 400 picture has ratio 2, becomes 800 wide and starts at x
        // -100. One of 200 by 400 would be only 400 wide, so it is stretched to 600 and starts at
        // 0.
        const float width = std::max(bg->width() * ratio, stageW);
        bg->setScaleX(width / bg->width());
        bg->setScaleY(ratio);
        bg->setPosition(std::floor((stageW - width) / 2), 0);
        // Index 0 keeps the background behind the slots added after it.
        _bgImage = &addChildAt(std::move(bg), 0);
    }
    // Only the middle slot is mirrored, so the portraits alternate left, right, left.
    for (int i = 0; i < 3; ++i) buildSlot(i, i == 1);
    setAlpha(0);
    if (engine::display::Juggler* j = juggler()) j->tween(*this, PAGE_FADE_SECONDS).fadeTo(1);
}

void SelectPlayerPage::buildSlot(int index, bool mirrored) {
    const Atlas atlas = getAtlas(ATLAS);
    Slot& slot = _slots[std::size_t(index)];
    // Each slot a third of the stage, one under another.
    const Builder page(*this, atlas, _subscriptions);
    auto& container =
        page.put(std::make_unique<engine::display::Sprite>(), kit::at(0, page.height() / 3 * float(index)));
    slot.container = &container;
    const Builder build(container, atlas, _subscriptions);

    // Region names count from 1: index 0 uses player_1, player_1_name and player_1_name_d.
    const std::string picture = "player_" + std::to_string(index + 1);
    const Builder::Size portrait = build.regionSize(picture);
    const float portraitX = mirrored ? build.width() - MARGIN - portrait.width : MARGIN;
    // With a width of 640 and a portrait 200 wide, a normal slot has its portrait at 20 and text
    // at 240. A mirrored one has its portrait at 420 and text at 60, ending at 400, one margin
    // before the portrait.
    const float textX = mirrored ? portraitX - MARGIN - TEXT_WIDTH : portraitX + portrait.width + MARGIN;

    // The same picture is placed twice at one spot. Only the first gets the touch listener, and it
    // is hidden while its slot is selected.
    engine::display::Image* tappable = build.image(picture, portraitX, 10);
    engine::display::Image* second = build.image(picture, portraitX, 10);
    if (second) second->setVisible(false);
    engine::display::Image* name = build.image(picture + "_name", textX, 30);
    engine::display::Image* selectedName = build.image(picture + "_name_d", textX, 30);
    if (selectedName) selectedName->setVisible(false);
    slot.portrait = tappable;
    slot.selectedPortrait = second;
    slot.name = name;
    slot.selectedName = selectedName;
    const float nameBottom = 30 + build.regionSize(picture + "_name").height;
    auto& description =
        build.text(DESCRIPTIONS[index], {textX, nameBottom + 10, TEXT_WIDTH, 90},
                   {.size = float(FontSize::LITTLE_SMALL()), .color = 0xFFFFFF, .bold = true, .markup = false});
    slot.description = &description;

    // Shares its position with the description; the two are never meant to show together, and
    // showSelected flips them as a pair.
    auto& stats = build.put(std::make_unique<engine::display::Sprite>(), kit::at(textX, nameBottom + 10));
    stats.setVisible(false);
    slot.stats = &stats;
    const Builder inStats = build.into(stats);
    // Null when the sheet has no row for the id; the four values then read 0.
    const RoleRow* row = dat::row(dat::ROLE_SHEET, _roleIds[std::size_t(index)]);
    const Builder::Size item = inStats.regionSize("hp_bg");
    for (int s = 0; s < 4; ++s) {
        // Fills a two by two grid, left to right and then down. With items 150 by 40, s = 3 lands
        // at x 160, y 50, and the OK row below starts at y 100 with a width of 310.
        const float x = float(s % 2) * (item.width + STAT_GAP);
        const float y = float(s / 2) * (item.height + STAT_GAP);
        const std::string bg = std::string(STATS[s]) + "_bg";
        if (auto* image = inStats.image(bg, x, y)) image->setTouchable(false);
        auto& value = inStats.text(std::to_string(row ? row->*STAT_FIELDS[s] : 0), {x, y, item.width - 10, item.height},
                                   {.size = float(FontSize::LITTLE_SMALL()),
                                    .color = 0xFFFFFF,
                                    .hAlign = engine::display::TextField::HAlign::RIGHT,
                                    .vAlign = engine::display::TextField::VAlign::CENTER,
                                    .wordWrap = false});
        value.setTouchable(false);
    }
    // OK under the four values, centred across their two columns.
    auto& ok = inStats.within({0, 2 * (item.height + STAT_GAP), 2 * item.width + STAT_GAP, 0})
                   .button({.up = "btn_skin",
                            .down = "btn_skin_down",
                            .icon = "txt_ok",
                            .downIcon = "txt_ok_down",
                            .skins = atlas},
                           kit::topCentre(), [this, index] { choose(index); });
    ok.setName("btnSelect_" + std::to_string(index + 1));
    slot.ok = &ok;

    if (tappable) {
        tappable->setTouchable(true);
        _subscriptions += tappable->addEventListener(
            engine::display::EventType::TOUCH, [this, index, tappable](engine::core::Event& e) {
                auto* touch = dynamic_cast<engine::display::TouchEvent*>(&e);
                if (touch && ::client::common::KLUtil::isTouchEnd(*tappable, *touch)) select(index);
            });
    }
}

// Hides the old selection before showing the new one, so at most one slot is open. Tapping the
// open slot again changes nothing, and the first tap has no earlier slot to close.
void SelectPlayerPage::select(int index) {
    if (_selected == index) return;
    if (_selected) showSelected(*_selected, false);
    _selected = index;
    showSelected(index, true);
}

// Flips three pairs of parts in opposite directions; a part that was never built or is gone is
// skipped. The OK button is a child of stats, so it appears and disappears with the values.
void SelectPlayerPage::showSelected(int index, bool selected) {
    const Slot& slot = _slots[std::size_t(index)];
    auto show = [](const auto& ref, bool visible) {
        if (auto* part = ref.get()) part->setVisible(visible);
    };
    show(slot.portrait, !selected);
    show(slot.selectedPortrait, selected);
    show(slot.description, !selected);
    show(slot.stats, selected);
    show(slot.name, !selected);
    show(slot.selectedName, selected);
}

void SelectPlayerPage::choose(int index) {
    // Kept in a member rather than in the callbacks, so if OK is tapped on another slot during the
    // fades, the later id is the one reported.
    _chosenRoleId = _roleIds[std::size_t(index)];
    engine::display::Juggler* j = juggler();
    engine::display::Sprite* chosen = _slots[std::size_t(index)].container.get();
    if (!j || !chosen) return;
    // A reference instead of the raw pointer, because the slot may be gone by the time the first
    // fade ends.
    engine::core::NodeRef<engine::display::Sprite> chosenRef(chosen);
    for (int other = 0; other < 3; ++other) {
        if (other == index) continue;
        engine::display::Sprite* slot = _slots[std::size_t(other)].container.get();
        if (!slot) continue;
        // Both other slots carry this callback, so the chosen slot gets two fades and
        // onChosenFaded can run twice. The choice is reported about two seconds after the tap: one
        // second for each stage of fading.
        j->tween(*slot, SLOT_FADE_SECONDS).fadeTo(0).onComplete([this, chosenRef] {
            engine::display::Juggler* now = juggler();
            engine::display::Sprite* target = chosenRef.get();
            if (!now || !target) return;
            now->tween(*target, SLOT_FADE_SECONDS).fadeTo(0).onComplete([this] { onChosenFaded(); });
        });
    }
}

// Reports the choice once: the first fade of a chosen slot to end hides the page.
void SelectPlayerPage::onChosenFaded() {
    if (!visible()) return;
    // Hidden before reporting, because visibility is what makes a second call return early.
    setVisible(false);
    if (data::PlayerCreateManager* manager = data::PlayerCreateManager::current())
        manager->onSelectedPlayer(_chosenRoleId);
}

}  // namespace client::ui::displays::login
