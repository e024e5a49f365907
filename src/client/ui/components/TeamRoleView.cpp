/*
 * Draws the details around the member figure that RoleBodyCell makes. initUI lets the base build
 * first, then adds the experience bar with level and tier, moves the base's aptitude and soul
 * icons to fit, and adds the attribute totals and growth text when asked. The height of the bar is
 * the reference for the icons even when no bar is shown. The text getters read back what initUI
 * put on screen.
 */
#include "client/ui/components/TeamRoleView.h"

#include <cmath>

#include "client/FontSize.h"
#include "client/common/dat/rows/ExpRows.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLProgressBar.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/DesignSize.h"
#include "client/ui/kit/IconLabel.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/display/TextureAtlas.h"

namespace client::ui::components {

namespace {

using kit::Builder;

constexpr float BAR_TOP_PLAIN = 300;
constexpr float BAR_TOP_ATTR = 330;
constexpr float BAR_LEFT = 20;
constexpr std::uint32_t WHITE = 0xffffffff;
constexpr std::uint32_t BLACK = 0xff000000;
constexpr kit::DesignSize SIZE{TeamRoleView::WIDTH, TeamRoleView::HEIGHT};

using ::client::common::dat::RoleRow;

// A growth rate as the table writes it; "0" without one.
std::string growth(const RoleRow* row, const net::data::String RoleRow::*rate) {
    // Covers both a missing row and a value the row leaves out.
    return row && row->*rate ? *(row->*rate) : std::string("0");
}

// A small text of the view in the text field's own font, as the view has always drawn it.
engine::display::TextField& addText(const Builder& view, const std::string& text, const kit::Box& box,
                                    std::uint32_t colour) {
    const kit::TextStyle style{.size = static_cast<float>(FontSize::LITTLE_SMALL()), .color = colour, .font = {}};
    return view.text(text, box, style);
}

}  // namespace

// Copies the role, so later changes to the caller's data do not reach this view.
TeamRoleView::TeamRoleView(const net::data::role::RoleData& role, Atlas atlas, bool showAttr, bool isSoul,
                           bool showExpBar)
    : RoleBodyCell(role.role_id, isSoul),
      _role(role),
      _atlas(std::move(atlas)),
      _showAttr(showAttr),
      _showExpBar(showExpBar) {}

// Defined here, where the types the header only forward declares are complete.
TeamRoleView::~TeamRoleView() = default;

int TeamRoleView::neededExp(const ::client::common::dat::RoleRow* roleRow, int level) {
    const auto* levelRow = common::dat::row(common::dat::CREW_EXP_SHEET, level);
    // A missing row counts as 0. A multiplier of 1.5 and a level figure of 101 give 151.5,
    // returned as 151.
    const double needed = (roleRow ? roleRow->exp : 0) * (levelRow ? levelRow->exp : 0);
    // Converting NaN or infinity to int is undefined, so these become 0.
    return std::isfinite(needed) ? static_cast<int>(std::trunc(needed)) : 0;
}

std::string TeamRoleView::growthText(const ::client::common::dat::RoleRow* roleRow) {
    const std::string hp = growth(roleRow, &RoleRow::hp_inc);
    const std::string mp = growth(roleRow, &RoleRow::mp_inc);
    // Longer numbers take a narrower gap: an hp of "12" is followed by three spaces, "1.5" by one.
    // The second line also narrows when only hp is long.
    const std::string first = hp.size() > 2 ? " " : "   ";
    const std::string second = mp.size() > 2 || hp.size() > 2 ? " " : "   ";
    return "血量成长:" + hp + first + "攻击成长:" + growth(roleRow, &RoleRow::atk_inc) + "\n" + "气力成长:" + mp +
           second + "防御成长:" + growth(roleRow, &RoleRow::def_inc);
}

// Empty before initUI runs and in a view made without the experience bar, since the text is
// created with the bar.
std::string TeamRoleView::levelText() const { return _txtLevel ? _txtLevel->text() : std::string(); }
std::string TeamRoleView::tierText() const { return _txtCengCi ? _txtCengCi->text() : std::string(); }
std::string TeamRoleView::expText() const {
    const auto* bar = _expBar.get();
    return bar && bar->textField() ? bar->textField()->text() : std::string();
}

void TeamRoleView::initUI() {
    RoleBodyCell::initUI();
    // A level below 1 is treated as 1, both in the text and in the experience looked up.
    const int level = _role.level > 0 ? _role.level : 1;
    const int needed = neededExp(roleDat(), level);
    const float barTop = _showAttr ? BAR_TOP_ATTR : BAR_TOP_PLAIN;
    const Builder view(*this, _atlas, _subscriptions);
    if (_showExpBar) {
        auto bar = std::make_unique<KLProgressBar>();
        if (_atlas) {
            bar->setBgSkin(std::make_unique<engine::display::Image>(_atlas->getTexture("fm_ui_team_blackline1")));
            bar->setFillSkin(std::make_unique<engine::display::Image>(_atlas->getTexture("fm_ui_team_blackline")));
        }
        bar->setTextSize(static_cast<float>(FontSize::LITTLE_SMALL()));
        bar->setText(std::to_string(_role.exp) + "/" + std::to_string(needed));
        // 50 of 200 fills a quarter; a need of 0 shows a full bar and avoids the division.
        bar->setValue(needed > 0 ? double(_role.exp) / needed : 1.0);
        _expBar = &view.add(std::move(bar), BAR_LEFT, barTop);
        _txtLevel = &addText(view, std::to_string(level), {BAR_LEFT - 10, barTop - 30, 60, 30}, WHITE);
        _txtCengCi = &addText(view, "+" + std::to_string(_role.cengci), {BAR_LEFT + 40, barTop - 30, 60, 30}, WHITE);
    }
    if (auto* apt = aptIcon()) {
        // With attributes this is x 240, y 250; without them x 280, y 260.
        view.moveTo(*apt, kit::at(_showAttr ? WIDTH - 60 : BAR_LEFT + 260, barTop - (_showAttr ? 80 : 40)));
        // The soul mark sits in the aptitude's lower left corner.
        if (auto* soul = soulIcon()) view.within(view.boxOf(*apt)).moveTo(*soul, kit::bottomLeft(0, -5));
    }
    if (_showAttr) {
        const struct {
            const char* icon;
            int value;
            float x, y;
        } attrs[] = {{"hp", _role.total_attr.hp, 0, 370},
                     {"atk", _role.total_attr.atk, 150, 370},
                     {"mp", _role.total_attr.mp, 0, 405},
                     {"def", _role.total_attr.def, 150, 405}};
        for (const auto& a : attrs) {
            // With no atlas the label shows its number alone.
            auto label = kit::iconLabel(
                {.width = 140, .icon = _atlas ? a.icon : "", .atlas = _atlas, .text = std::to_string(a.value)});
            view.put(std::move(label), kit::at(a.x, a.y));
        }
        addText(view, growthText(roleDat()), {0, 440, 300, 60}, BLACK);
    }
    flatten();
}

float TeamRoleView::cWidth() const { return SIZE.stageWidth(); }
// The same with and without attributes; those start at design y 370, below this height.
float TeamRoleView::cHeight() const { return SIZE.stageHeight(); }

}  // namespace client::ui::components
