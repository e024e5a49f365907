/*
 * Draws one rebate tier into a list cell and handles the taps on it. fill takes the button's look
 * and whether it is enabled from buttonOf, and claim asks buttonOf again before it sends anything.
 * Prize icons lead to showPrize, which picks a window or a notice by item kind. The class holds no
 * state of its own: the claim guard is in the open rebate window, and the items being claimed are
 * left in the rebate manager.
 */
#include "client/ui/displays/chongzhiyouli/ChongZhiYouLiListRender.h"

#include <cmath>
#include <optional>

#include "client/common/dat/rows/ItemRow.h"
#include "client/common/dat/rows/NumberRow.h"
#include "client/common/dat/rows/RoleRecruitRow.h"
#include "client/common/dat/rows/RoleRow.h"
#include "client/common/dat/rows/StoneRow.h"
#include "client/common/dat/rows/TuoBenRow.h"
#include "client/common/enum/ItemType.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/equip/EquipData.h"
#include "client/net/data/skill/SkillData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/CzylDataManager.h"
#include "client/ui/displays/bag/ItemInfoWindow.h"
#include "client/ui/displays/chongzhiyouli/ChongZhiYouLiPopWindow.h"
#include "client/ui/displays/equip/EquipInfoPanel.h"
#include "client/ui/displays/skill/SkillInfoPanel.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/ItemIcon.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::chongzhiyouli {

namespace {

namespace dat = common::dat;
using common::enum_::ItemType;

constexpr float HEADER = 30;
constexpr float PRIZES_TOP = 45;
constexpr float PRIZES_LEFT = 20;
// Links between sheet ids: a soul's id minus this is its role's id, while the two fragment offsets
// below are added to a fragment's id to reach the whole item. Soul 1000012 would belong to role
// 12.
constexpr int SOUL_OFFSET = 1000000;
constexpr int EQUIP_FRAGMENT_OFFSET = 9000000;
constexpr int CARVING_FRAGMENT_OFFSET = 14000000;
// Indexed by apt - 1, so 1 is A and 4 is D; the letter is the key into the recruit sheet.
constexpr const char* APT_LETTERS[] = {"A", "B", "C", "D"};

// A count that a sheet gives as a number, none when it gives none.
std::optional<int> countOf(double value) {
    // NaN has to be caught before the conversion, since ECMAScript's ToInt32 turns it into 0 and
    // the notice would then name 0 pieces.
    return std::isnan(value) ? std::nullopt : std::optional<int>(net::data::EcmaConvert::toInt32(value));
}

void notice(const std::string& text) { croe::GameHandle::getInstance().addSystemNotice(text); }

// One window per class: while one is open, a tap on another prize of the same sort does nothing,
// and no second window is constructed.
template <class W, class... Args>
void popUp(Args&&... args) {
    if (components::KLPopUpManager::getPopUpByClassName<W>()) return;
    components::KLPopUpManager::addPopUp(std::make_unique<W>(std::forward<Args>(args)...));
}

}  // namespace

// isLingJiang means different things by tier. On a cumulative tier it is a state: 1 can be
// claimed, 0 not yet, anything else is claimed. On a per-amount tier it counts the claims left and
// matters only once the threshold is reached: with ybCount 100, a totalCharge of 80 is Disabled,
// and 250 is Enabled with 2 left and Claimed with 0.
ChongZhiYouLiListRender::Button ChongZhiYouLiListRender::buttonOf(const Row& row) {
    if (row.isTotal)
        return row.isLingJiang == 1 ? Button::Enabled : row.isLingJiang == 0 ? Button::Disabled : Button::Claimed;
    if (row.totalCharge < row.ybCount) return Button::Disabled;
    return row.isLingJiang > 0 ? Button::Enabled : Button::Claimed;
}

// A cumulative tier gives no text because its isLingJiang is a state, not a count.
std::string ChongZhiYouLiListRender::claimsText(const Row& row) {
    return row.isTotal ? std::string() : "可领：" + std::to_string(row.isLingJiang) + "次";
}

// The two currencies are told by their type string and get the icon's special codes; for them the
// prize's id is ignored.
int ChongZhiYouLiListRender::iconIdOf(const Prize& prize) {
    if (prize.type == "yinBi") return kit::ItemIcon::TYPE_YINBI;
    if (prize.type == "yuanBao") return kit::ItemIcon::TYPE_YUANBAO;
    return prize.id;
}

void ChongZhiYouLiListRender::fill(kit::Cell& cell, const Row& row) {
    // A row that is not a tier leaves the cell undrawn.
    if (!row.isTier()) return;
    cell.nine(GameUI::atlas_icon2(), "listBg", {30, 30, 1, 1});
    auto line = cell.build().row(kit::topCentre(0, 6), 4);
    line.text("累计充值 ", {110, HEADER}, kit::styles::rowTitle());
    line.add(kit::iconLabel({.width = 120, .icon = "gold", .text = std::to_string(row.ybCount)}));

    const Button state = buttonOf(row);
    kit::Look look;
    look.skins = cell.build().atlas();
    // A claimed button is disabled as well, so the claimed picture must also fill the disabled
    // skin.
    look.up = state == Button::Claimed ? "lingqu" : "btn_get";
    look.down = state == Button::Claimed ? "lingqu" : "btn_get_down";
    look.disabled = state == Button::Claimed ? "lingqu" : "btn_get_disabled";
    const kit::Builder below = cell.build().within({0, HEADER, cell.width(), cell.height() - HEADER});
    // The handler keeps its own copy of the row, so it does not depend on the caller's row staying
    // alive. The copy holds the claim state of this fill; a changed state needs a new fill.
    auto& button = below.button(look, kit::centreRight(-20), [row] { claim(row); });
    button.setEnabled(state == Button::Enabled);
    if (!row.isTotal)
        below.text(claimsText(row), {cell.width() - 170, below.height() - 36, 150, 32}, kit::styles::rowText());

    for (std::size_t i = 0; i < row.items.size(); ++i) {
        const Prize prize = row.items[i];
        // Prizes run left to right: the third stands at 20 + 2 * 107 = 234. The scale is
        // multiplied, not set, to keep whatever scale the cell gave the icon.
        auto& icon =
            cell.rewardIcon(iconIdOf(prize), kit::at(PRIZES_LEFT + PRIZE_STEP * float(i), PRIZES_TOP), prize.count);
        icon.setScale(icon.scale() * PRIZE_SCALE);
        cell.onTapOn(icon, [prize] { showPrize(prize); });
    }
}

// The state is checked before takeClaim, so a tap with nothing to claim never reaches the guard.
// When the open window is of another class or there is none, the cast gives null and the guard is
// skipped.
bool ChongZhiYouLiListRender::claim(const Row& row) {
    auto& rebate = croe::GameHandle::getInstance().data().manager<data::CzylDataManager>();
    // The open rebate window, which keeps the claims sent within the last second.
    auto* window = dynamic_cast<ChongZhiYouLiPopWindow*>(rebate.pop());
    if (row.isLingJiang <= 0 || buttonOf(row) != Button::Enabled) return false;
    if (window && !window->takeClaim(row.type, row.index)) return false;
    components::Loading::showLoading();
    // Stored before the request goes out, so the items are in place by the time an answer can
    // arrive.
    rebate.currItems = row.items;
    rebate.requestCZYLGains(row.index, row.type, row.huoDongId);
    return true;
}

// The item kind decides what opens. Currencies, ids without a known kind and kinds not handled
// below show nothing.
void ChongZhiYouLiListRender::showPrize(const Prize& prize) {
    const auto kind = ItemType::getItemTypeByItemid(prize.id);
    if (!kind || prize.type == "yuanBao" || prize.type == "yinBi") return;
    if (*kind == ItemType::ZhuangBei()) {
        // The prize is not an owned piece, so a sample with just the item id and strength 1 is
        // made for the panel; the skill branch does the same with level 1.
        net::data::equip::EquipData piece;
        piece.itemid = prize.id;
        piece.strength = 1;
        return popUp<equip::EquipInfoPanel>(piece, 3);
    }
    if (*kind == ItemType::Skill()) {
        net::data::skill::SkillData skill;
        skill.itemid = prize.id;
        skill.level = 1;
        return popUp<skill::SkillInfoPanel>(skill, 101);
    }
    if (*kind == ItemType::FuZhu() || *kind == ItemType::TeShu())
        return popUp<bag::ItemInfoWindow>(std::optional<long long>(prize.id), std::string("物品信息"), true);
    if (*kind == ItemType::ZhuangBeiSuiPian()) {
        // The name comes from the whole item's row and the count from the fragment's own row. If
        // either row or the count is missing, no notice appears.
        const auto* equip = dat::row(dat::ZHUANGBEI_SHEET, prize.id + EQUIP_FRAGMENT_OFFSET);
        const auto* needed = dat::row(dat::EQUIP_FRAGMENT_SHEET, prize.id);
        const auto n = needed ? countOf(needed->value) : std::nullopt;
        if (equip && n) notice(dat::text(equip, &dat::ItemRow::name) + "的碎片，集齐" + std::to_string(*n) + "可合成");
        return;
    }
    if (*kind == ItemType::Soul()) {
        const auto* role = dat::row(dat::ROLE_SHEET, prize.id - SOUL_OFFSET);
        const int apt = role ? role->apt : 0;
        // The range check keeps the index inside APT_LETTERS, and a missing role, taken as apt 0,
        // fails it too. A role with apt 2 reads the count from row B.
        const auto* recruit = apt >= 1 && apt <= 4 ? dat::row(dat::ROLE_RECRUIT_SHEET, APT_LETTERS[apt - 1]) : nullptr;
        const auto n = recruit ? countOf(recruit->souls) : std::nullopt;
        if (role && n) notice(dat::text(role, &dat::RoleRow::name) + "的灵魂,集齐" + std::to_string(*n) + "可合成");
        return;
    }
    if (*kind == ItemType::Stone()) {
        if (const auto* gem = dat::row(dat::STONE_SHEET, prize.id)) notice(dat::text(gem, &dat::StoneRow::name));
        return;
    }
    if (*kind == ItemType::Taben()) {
        if (const auto* carving = dat::row(dat::TUOBEN_SHEET, prize.id))
            notice(dat::text(carving, &dat::TuoBenRow::name));
        return;
    }
    if (*kind == ItemType::TaBenSuiPian()) {
        // Only the name is looked up here, through the offset id; unlike equipment fragments, the
        // notice gives no count.
        if (const auto* carving = dat::row(dat::TUOBEN_SHEET, prize.id + CARVING_FRAGMENT_OFFSET))
            notice(dat::text(carving, &dat::TuoBenRow::name) + " 碎片");
    }
}

}  // namespace client::ui::displays::chongzhiyouli
