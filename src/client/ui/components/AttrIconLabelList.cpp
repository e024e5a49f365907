#include "client/ui/components/AttrIconLabelList.h"

#include "client/FontSize.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/StagePixels.h"
#include "client/welcome/UIConfig.h"
#include "engine/display/TextField.h"

namespace client::ui::components {

namespace {

using kit::Builder;
using kit::StagePixels;

constexpr const char* ICONS[] = {"icon_hp", "icon_attack", "icon_define", "icon_mp"};
constexpr float ROW_HEIGHT = 40;
constexpr float LABEL_WIDTH = 130;
constexpr float INCREMENT_WIDTH = 80;

}  // namespace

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
        default:
            return attr.mp;
    }
}

float AttrIconLabelList::cWidth() const { return StagePixels::px(LABEL_WIDTH + INCREMENT_WIDTH); }
float AttrIconLabelList::cHeight() const { return StagePixels::px(4 * ROW_HEIGHT); }

void AttrIconLabelList::initialize() {
    for (int row = 0; row < 4; ++row) {
        auto label = kit::iconLabel({.width = LABEL_WIDTH,
                                     .icon = ICONS[row],
                                     .atlas = GameUI::atlas_icon(),
                                     .text = std::to_string(of(_base, row)),
                                     .colour = LABEL_COLOUR});
        label->setY(StagePixels::px(ROW_HEIGHT * float(row)));
        _labels[std::size_t(row)] = &addChild(std::move(label));
    }
}

void AttrIconLabelList::setData(const net::data::role::RoleAttr& delta) {
    for (int row = 0; row < 4; ++row) {
        const int change = of(delta, row);
        if (auto* label = _labels[std::size_t(row)].get()) label->setText(std::to_string(of(_base, row) + change));
        auto& increment = _increments[std::size_t(row)];
        if (change == 0) {
            if (auto* text = increment.get()) text->setText("");
            continue;
        }
        if (!increment) {
            auto text = std::make_unique<engine::display::TextField>(
                StagePixels::px(INCREMENT_WIDTH), StagePixels::px(ROW_HEIGHT), "", welcome::UIConfig::COMMON_FONT,
                static_cast<float>(FontSize::NORMAL()), UP_COLOUR);
            text->setPosition(StagePixels::px(LABEL_WIDTH), StagePixels::px(ROW_HEIGHT * float(row)));
            increment = &addChild(std::move(text));
        }
        auto* text = increment.get();
        text->setColor(change > 0 ? UP_COLOUR : DOWN_COLOUR);
        text->setText(change > 0 ? "+" + std::to_string(change) : std::to_string(change));
    }
}

std::string AttrIconLabelList::valueText(int row) const {
    const auto* label = row >= 0 && row < 4 ? _labels[std::size_t(row)].get() : nullptr;
    return label ? label->text() : std::string();
}

std::string AttrIconLabelList::incrementText(int row) const {
    const auto* text = row >= 0 && row < 4 ? _increments[std::size_t(row)].get() : nullptr;
    return text ? text->text() : std::string();
}

std::uint32_t AttrIconLabelList::incrementColour(int row) const {
    const auto* text = row >= 0 && row < 4 ? _increments[std::size_t(row)].get() : nullptr;
    return text ? text->color() : 0;
}

}  // namespace client::ui::components
