/*
 * Lays out the whole ranking in the constructor and flattens it. Each row becomes a chain of name,
 * level icon, level and damage, where every part is placed from the one before it, so columns do
 * not line up between rows. The same texts are kept in _lines for reading back.
 */
#include "client/ui/displays/qiyu/drusk/DamageRankPanel.h"

#include "client/FontSize.h"
#include "client/ui/GameUI.h"
#include "client/ui/displays/qiyu/HubParts.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "client/welcome/UIConfig.h"

namespace client::ui::displays::qiyu::drusk {

namespace {

kit::TextStyle lineStyle() {
    kit::TextStyle style = parts::plainLine(welcome::UIConfig::COLOR_NEW_WHITE, false);
    style.size = static_cast<float>(FontSize::LITTLE_SMALL());
    // Names come from other players: shown as they are, never read as markup.
    style.markup = false;
    style.wordWrap = false;
    return style;
}

}  // namespace

DamageRankPanel::DamageRankPanel(std::vector<data::drusk::PaiHangData> rows) : _dgData(std::move(rows)) {
    // An empty ranking leaves a panel with no children and no lines.
    if (_dgData.empty()) return;
    const kit::TextStyle style = lineStyle();
    const float lineHeight = kit::styles::lineHeight(style);
    const kit::Builder panel(*this, GameUI::atlas_icon(), _subscriptions,
                             kit::Box{0, 0, 600, lineHeight * float(_dgData.size())});
    for (std::size_t i = 0; i < _dgData.size(); ++i) {
        const data::drusk::PaiHangData& row = _dgData[i];
        // Place 3, name Ann, level 40 and damage 900 give "3.Ann", "40" and "900".
        std::vector<std::string> texts{std::to_string(row.index) + "." + row.playerName, std::to_string(row.level),
                                       std::to_string(row.hurt)};
        // Rows are stacked by index, not by row.index: at a line height of 30 the third row starts
        // at 60.
        auto line = panel.row(kit::at(0, lineHeight * float(i)), 0);
        auto& name = parts::fitText(line, texts[0], style);
        auto levelRow = panel.row(kit::rightOf(name, LEVEL_GAP, 5), 5);
        if (auto icon = panel.picture("icon_level")) levelRow.add(std::move(icon));
        auto& level = parts::fitText(levelRow, texts[1], style);
        auto hurt = panel.row(kit::rightOf(level, HURT_GAP), 0);
        parts::fitText(hurt, texts[2], style);
        // The move empties texts, so it has to follow the last fitText.
        _lines.push_back(std::move(texts));
    }
    // Comes last, once every line has been added.
    flatten();
}

DamageRankPanel::~DamageRankPanel() = default;

void DamageRankPanel::dispose() {
    _subscriptions.clear();
    removeAllChildren();
    Sprite::dispose();
}

}  // namespace client::ui::displays::qiyu::drusk
