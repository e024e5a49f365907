/*
 * Shows four attributes as a column of icon labels, with a second column for changes. initialize
 * creates the labels from the base values; setData then rewrites them and creates an increment
 * text the first time a row changes. Both go through of, which ties a row number to an attribute,
 * so the icons, labels and increments share one order. The text getters read back what is on
 * display.
 */
#include "client/ui/components/AttrIconLabelList.h"

#include "client/FontSize.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/DesignSize.h"
#include "client/ui/kit/IconLabel.h"
#include "engine/display/TextField.h"

namespace client::ui::components {

namespace {

using kit::Builder;

// Indexed by row, so the order must match the cases in of.
constexpr const char* ICONS[] = {"icon_hp", "icon_attack", "icon_define", "icon_mp"};
constexpr float ROW_HEIGHT = 40;
constexpr float LABEL_WIDTH = 130;
constexpr float INCREMENT_WIDTH = 80;
// 130 + 80 = 210 wide and 4 * 40 = 160 high, in design units.
constexpr kit::DesignSize SIZE{LABEL_WIDTH + INCREMENT_WIDTH, 4 * ROW_HEIGHT};

}  // namespace

// The base is copied, so later changes to the caller's object do not show here.
AttrIconLabelList::AttrIconLabelList(const net::data::role::RoleAttr& base) : _base(base) {}
AttrIconLabelList::~AttrIconLabelList() = default;

int AttrIconLabelList::of(const net::data::role::RoleAttr& attr, int row) {
    switch (row) {
        case 0:
            return attr.hp;
        case 1:
            return attr.atk;
        case 2:
            return attr.def;
        // Row 3, but also any number outside 0 to 3: callers keep the range.
        default:
            return attr.mp;
    }
}

float AttrIconLabelList::cWidth() const { return SIZE.stageWidth(); }
float AttrIconLabelList::cHeight() const { return SIZE.stageHeight(); }

void AttrIconLabelList::initialize() {
    const Builder list(*this, GameUI::atlas_icon(), _subscriptions);
    for (int row = 0; row < 4; ++row) {
        auto label = kit::iconLabel({.width = LABEL_WIDTH,
                                     .icon = ICONS[row],
                                     .atlas = GameUI::atlas_icon(),
                                     .text = std::to_string(of(_base, row)),
                                     .colour = LABEL_COLOUR});
        _labels[std::size_t(row)] = &list.put(std::move(label), kit::at(0, ROW_HEIGHT * float(row)));
    }
}

// Each change is applied to the base, not to the last result, so calls do not add up: with a base
// of 100, a change of 5 shows 105 and "+5", and a following -3 shows 97 and "-3".
void AttrIconLabelList::setData(const net::data::role::RoleAttr& delta) {
    for (int row = 0; row < 4; ++row) {
        const int change = of(delta, row);
        if (auto* label = _labels[std::size_t(row)].get()) label->setText(std::to_string(of(_base, row) + change));
        auto& increment = _increments[std::size_t(row)];
        // The label is already back at its base value here. An existing increment is emptied, not
        // removed, so it can be used again.
        if (change == 0) {
            if (auto* text = increment.get()) text->setText("");
            continue;
        }
        if (!increment) {
            // The colour is only a start value; the real one is set below on each non-zero change.
            const kit::TextStyle style{.size = static_cast<float>(FontSize::NORMAL()), .color = UP_COLOUR};
            increment = &Builder(*this, nullptr, _subscriptions)
                             .text("", {LABEL_WIDTH, ROW_HEIGHT * float(row), INCREMENT_WIDTH, ROW_HEIGHT}, style);
        }
        auto* text = increment.get();
        text->setColor(change > 0 ? UP_COLOUR : DOWN_COLOUR);
        // to_string writes the minus sign itself, but a plus has to be added.
        text->setText(change > 0 ? "+" + std::to_string(change) : std::to_string(change));
    }
}

std::string AttrIconLabelList::valueText(int row) const {
    // The range is tested before the cast, since a negative row would become a huge index.
    const auto* label = row >= 0 && row < 4 ? _labels[std::size_t(row)].get() : nullptr;
    return label ? label->text() : std::string();
}

std::string AttrIconLabelList::incrementText(int row) const {
    const auto* text = row >= 0 && row < 4 ? _increments[std::size_t(row)].get() : nullptr;
    return text ? text->text() : std::string();
}

// 0 when the row has never had a change. An emptied increment still reports the colour of its last
// change.
std::uint32_t AttrIconLabelList::incrementColour(int row) const {
    const auto* text = row >= 0 && row < 4 ? _increments[std::size_t(row)].get() : nullptr;
    return text ? text->color() : 0;
}

}  // namespace client::ui::components
