/*
 * Shows what a finished retreat gave: the member, the skill, and two blocks of values side by side
 * with an arrow between them. The constructor reads the member's cultivation data from the crew
 * store into fields, and configUI lays the window out from top to bottom using those fields. The
 * static helpers turn raw attribute and skill data into pairs of icon and text, which block
 * gathers and configUI draws.
 */
#include "client/ui/displays/qiyu/xiulian/XiuLianResultPopWindow.h"

#include <cmath>

#include "client/FontSize.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/player/RoleBiguanRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/SkillIcon.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/displays/qiyu/xiulian/XiuLianFigure.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"

namespace client::ui::displays::qiyu::xiulian {

namespace {

using net::data::EcmaConvert;

constexpr float MEMBER_DOWN = 45;
constexpr float SKILL_BELOW_MEMBER = 20;
constexpr float BLOCKS_BELOW = 10;
constexpr float NAME_WIDTH = 200;
constexpr float LINE_WIDTH = 200;
constexpr float LINE_HEIGHT = 30;
constexpr float OK_TOP_ABOVE_BOTTOM = 170;

// A missing key, or data that is not an object, counts as 0, so incomplete cultivation data still
// gives a number.
double number(const engine::codec::Json& object, const char* key) {
    return object.is_object() && object.contains(key) ? EcmaConvert::toNumber(object[key]) : 0;
}

std::string decimal(double value) { return EcmaConvert::toText(engine::codec::Json(value)).value_or("0"); }

}  // namespace

XiuLianResultPopWindow::XiuLianResultPopWindow(std::shared_ptr<net::data::player::RoleBiguanRes> record)
    : KLPopupWindow(true), _record(std::move(record)) {
    setDesignHeight(HEIGHT);
    _roleId = _record ? _record->roleId : 0;
    if (const auto& crew = croe::GameHandle::getInstance().data().roleData) {
        const auto info = crew->getXiuLianInfoByRoleId(_roleId);
        _skillId = info.skillId.value_or(0);
        // The defaults stand in for missing data: level 1 makes the block on the left ask for
        // level 0, which has no attribute line, and an empty object makes the attribute's numbers
        // 0.
        _skillLevel = info.skillLevel.value_or(1);
        _biguanLevel = info.biguan_level.value_or(0);
        _biguan = info.biguan.value_or(engine::codec::Json::object());
    }
}

XiuLianResultPopWindow::~XiuLianResultPopWindow() = default;

components::SkillIcon* XiuLianResultPopWindow::skillIcon() const { return _skillIcon.get(); }

// The match is exact, including case. An unknown or empty type falls through to the "hp" icon.
std::string XiuLianResultPopWindow::attributeIcon(const std::string& attrType) {
    static const std::pair<const char*, const char*> ICONS[] = {
        {"REDUCE", "gedang"}, {"REFLECT", "pozhao"}, {"HIT", "mingzhong"}, {"ANTI_BSK", "fangbao"},
        {"BSK", "baoji"},     {"AVD", "shanbi"},     {"MP", "mp"},         {"ATK", "attack"},
        {"HP", "hp"},         {"DEF", "define"}};
    for (const auto& [type, icon] : ICONS)
        if (attrType == type) return icon;
    return "hp";
}

// Level 1 gives the base alone, and each further level adds one increment. The fraction is cut
// off, not rounded: base 10 and inc 2.5 at level 4 make 10 + 3 * 2.5 = 17.5, shown as 17. Level 0
// or below has no line at all.
std::optional<XiuLianResultPopWindow::Line> XiuLianResultPopWindow::attributeLine(const engine::codec::Json& biguan,
                                                                                  int level) {
    if (level <= 0) return std::nullopt;
    const std::string type =
        biguan.is_object() && biguan.contains("attrType") ? EcmaConvert::toText(biguan["attrType"]).value_or("") : "";
    const double value = number(biguan, "base") + double(level - 1) * number(biguan, "inc");
    return Line{attributeIcon(type), std::to_string(static_cast<long long>(std::trunc(value)))};
}

XiuLianResultPopWindow::Line XiuLianResultPopWindow::skillLine(const ::client::common::dat::ItemRow& skill,
                                                               int skillLevel) {
    // Uses the same rule as the attribute, but without cutting off the fraction: base 20 and add 5
    // at level 3 make 30.
    const double value = skill.base + double(skillLevel - 1) * skill.add;
    const std::string skillType = skill.skillType.value_or("");
    // Skills that raise attributes show a percentage, with a prefix when they cover the whole
    // crew. Their icon follows the attribute and stays empty for a type outside the four below.
    // Other skills are shown as attacks, on a group for ATTACK_ALL and on a single target for the
    // rest.
    if (skillType == "ADD_ATTR" || skillType == "ADD_ALL") {
        const std::string type = skill.type.value_or("");
        std::string icon;
        if (type == "ATK") icon = "attack+";
        if (type == "DEF") icon = "define+";
        if (type == "MP") icon = "mp+";
        if (type == "HP") icon = "hp+";
        return Line{icon, (skillType == "ADD_ALL" ? "(全体)" : "") + decimal(value) + " %"};
    }
    return Line{"qiang", decimal(value) + (skillType == "ATTACK_ALL" ? " 群体攻击" : " 单体攻击")};
}

// Keeps the badge between 0 and 9: level 12 gives 9 and level -1 gives 0.
int XiuLianResultPopWindow::badgeLevel(int biguanLevel) { return std::min(std::max(biguanLevel, 0), 9); }

// The attribute comes first and the skill second, and either may be absent. With no attribute and
// no skill row the block is empty and draws nothing.
std::vector<XiuLianResultPopWindow::Line> XiuLianResultPopWindow::block(int level) const {
    std::vector<Line> lines;
    if (auto attribute = attributeLine(_biguan, level)) lines.push_back(std::move(*attribute));
    if (const auto* skill = ::client::common::dat::row(::client::common::dat::SKILL_SHEET, _skillId))
        lines.push_back(skillLine(*skill, _skillLevel));
    return lines;
}

void XiuLianResultPopWindow::configUI() {
    setTitle(TITLE);
    // The pool has to exist before the pictures, which are created with its id. Its callback tests
    // both references, as it may run before they are set.
    _pool = ::client::common::image::ResTexturePool::getInstance().addOnePool([this] {
        if (auto* member = _member.get()) member->flatten();
        if (auto* skill = _skillIcon.get()) skill->flatten();
    });
    const kit::Builder panel(*this, GameUI::atlas_icon(), _subscriptions, panelBox());
    const float middle = (panel.width() - XiuLianFigure::PICTURE) / 2;
    _member = &XiuLianFigure::place(panel, XiuLianFigure::member(_roleId, _pool.id()),
                                    XiuLianFigure::memberName(_roleId), NAME_WIDTH, middle, MEMBER_DOWN);
    // The layout adds up downwards: the member's figure takes 45 to 175, the skill starts at 195
    // and ends at 325, and the blocks begin at 335.
    const float skillTop = MEMBER_DOWN + XiuLianFigure::HEIGHT + SKILL_BELOW_MEMBER;
    auto& skill = XiuLianFigure::place(panel, XiuLianFigure::skill(_skillId, _pool.id()),
                                       XiuLianFigure::skillName(_skillId), NAME_WIDTH, middle, skillTop);
    // place returns a plain Control, and the cast gets back the icon type that setXiuLian needs.
    // If the cast fails, the badge is left out.
    _skillIcon = dynamic_cast<components::SkillIcon*>(&skill);
    if (auto* icon = _skillIcon.get()) {
        const auto* row = ::client::common::dat::row(::client::common::dat::SKILL_SHEET, _skillId);
        icon->setXiuLian(badgeLevel(_biguanLevel), row ? row->grade() : 0);
    }

    const float blocksTop = skillTop + XiuLianFigure::HEIGHT + BLOCKS_BELOW;
    _before = block(_skillLevel - 1);
    _after = block(_skillLevel);
    const kit::Size arrow = panel.regionSize("arrow");
    panel.image("arrow", kit::at((panel.width() - arrow.width) / 2, blocksTop + LINE_HEIGHT / 2));
    const auto drawBlock = [&](const std::vector<Line>& lines, bool hasAttribute, float x) {
        // Lines are 35 apart, so a block with an attribute has them at 335 and 370. Without one,
        // the lone skill line moves down to 355, about the middle of the two.
        float y = blocksTop + (hasAttribute ? 0 : 20);
        for (const Line& line : lines) {
            panel.put(kit::iconLabel({.width = LINE_WIDTH,
                                      .icon = line.icon,
                                      .text = line.text,
                                      .fontSize = FontSize::LITTLE_SMALL(),
                                      .colour = 0x000000}),
                      kit::at(x, y));
            y += LINE_HEIGHT + 5;
        }
    };
    const float half = panel.width() / 2;
    // The flag repeats attributeLine's test that the level is above 0, so a change to that test
    // must be made here too. In a panel 500 wide with an arrow 40 wide, the left block starts at
    // 250 - 20 - 10 - 200 = 20 and the right one at 280.
    drawBlock(_before, _skillLevel - 1 > 0, half - arrow.width / 2 - 10 - LINE_WIDTH);
    drawBlock(_after, _skillLevel > 0, half + arrow.width / 2 + 10);

    // The button is placed against the whole window, not the panel used above, so its offset
    // counts from the window's bottom edge.
    const kit::Builder frame(*this, _atlas, _subscriptions, windowBox());
    const kit::Look ok{.up = "btn_upSkin2",
                       .down = "btn_upSkin2_down",
                       .icon = "text_ok",
                       .skins = GameUI::atlas_icon(),
                       .icons = _atlas};
    frame.button(ok, kit::topCentre(0, frame.height() - OK_TOP_ABOVE_BOTTOM), [this] { closeWindow(); });
}

void XiuLianResultPopWindow::dispose() {
    if (disposed()) return;
    // The pool's callback captures this window, so the pool is released before the base class
    // disposes of the rest.
    _pool.reset();
    KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::qiyu::xiulian
