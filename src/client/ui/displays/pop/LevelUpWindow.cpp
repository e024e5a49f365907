/*
 * Lays out the level-up message and its rewards, then hands over to the next waiting pop-up. The
 * message and the reward labels both come from the level's table row, looked up separately through
 * rowOf, so a level without a row loses the details in textOf and the labels in configUI alike.
 * Building runs from the text down, because the labels are placed by the measured text, and ends
 * with flattening.
 */
#include "client/ui/displays/pop/LevelUpWindow.h"

#include "client/FontSize.h"
#include "client/common/dat/rows/ExpRows.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Units.h"
#include "client/ui/kit/TextBounds.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::pop {

namespace {

// The text stands this far inside the window's panel.
constexpr float MARGIN = 30;

using client::common::dat::PlayerLevelRow;

// Null when the sheet has no row for the level; both callers check for that.
const PlayerLevelRow* rowOf(int level) {
    return client::common::dat::row(client::common::dat::PLAYER_LEVEL_SHEET, level);
}

}  // namespace

LevelUpWindow::LevelUpWindow(int level) : KLPopupWindow(true), _level(level) { setDesignHeightOfStage(300); }

LevelUpWindow::~LevelUpWindow() = default;

std::string LevelUpWindow::textOf(int level) {
    std::string text = "恭喜船长升级到：" + std::to_string(level) + "级";
    const PlayerLevelRow* row = rowOf(level);
    if (!row) return text;
    // The text ends with the reward heading, and the amounts themselves follow as icon labels
    // below it.
    return text + "\n\n体力最大值达到：" + std::to_string(row->max_tili) + "\n可出战船员数量达到：" +
           std::to_string(row->team_limit) + "\n精力最大值达到：" + std::to_string(row->max_yuanqi) +
           "\n\n获得升级奖励：";
}

void LevelUpWindow::configUI() {
    const kit::Builder window(*this, _atlas, _subscriptions, windowBox());
    // The heading sits across the window's top edge.
    window.withAtlas(GameUI::atlas_popupwindow())
        .within({0, 0, window.width(), 0})
        .image("text_level_up", kit::centre());
    const kit::Builder panel(*this, _atlas, _subscriptions, panelBox());
    const kit::Builder text =
        panel.within(panel.fill({.top = MARGIN, .right = MARGIN, .bottom = MARGIN, .left = MARGIN}));
    const kit::TextStyle style{.size = float(FontSize::NORMAL()), .markup = false};
    engine::display::TextField& shown = text.text(textOf(_level), text.fill(), style);
    shown.setTouchable(false);
    _text = &shown;
    if (const PlayerLevelRow* row = rowOf(_level)) {
        // The rewards, gold and silver side by side, half a line below the text.
        const kit::Box written = kit::textBounds(shown);
        // Measured from the text as laid out, not from its box: text at y 0 with a height of 200
        // and a font height of 24 puts the labels at 212.
        const float labelY = written.y + written.height + kit::fontHeight(style) / 2;
        const float half = text.width() / 2;
        // Each label takes half of the text's width: at a width of 400, gold starts at x 0 and
        // silver at 200.
        auto label = [&](const char* icon, int amount, float x) {
            return &text.put(kit::iconLabel({.width = half,
                                             .icon = icon,
                                             .text = std::to_string(amount),
                                             .fontSize = static_cast<int>(style.size)}),
                             kit::at(x, labelY));
        };
        _yuanbao = label("gold", row->gain_yuanbao, 0);
        _yinbi = label("silver", row->gain_yinbi, half);
    }
    // OK sits centred on the panel's bottom edge.
    _btn = &panel.within({0, panel.height(), panel.width(), 0})
                .button(kit::looks::redBig("text_ok"), kit::centre(), [this] { onOk(); });
    // Flattening comes last so that the text, labels and button added above are all part of the
    // flattened content.
    flatten();
}

void LevelUpWindow::onOk() {
    // This window leaves before the next delayed one is released, so the two do not overlap. The
    // second call is static and touches no member, so it does not depend on this window still
    // existing.
    components::KLPopUpManager::removePopUp(*this, true);
    components::KLPopUpManager::popDelay();
}

void LevelUpWindow::dispose() {
    // A repeated call returns here, so the button and the base class are torn down once.
    if (disposed()) return;
    if (auto* button = _btn.get()) button->dispose();
    _btn.reset();
    KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::pop
