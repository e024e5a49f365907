/*
 * Classifies item ids and converts between related ones. Most answers come from arithmetic on the
 * id alone: its millions group selects a kind name, and a fixed offset leads from a fragment to
 * the item it belongs to. The engraving fields and the special uses need a table row instead, and
 * an id without one yields none or false. No state is kept here, so calls may come in any order.
 */
#include "client/common/enum/ItemType.h"

#include <initializer_list>

#include "client/common/dat/rows/ItemRow.h"
#include "client/common/dat/rows/TuoBenRow.h"

namespace client::common::enum_ {

namespace {

// Moves a fragment of kind 14 to the engraving of kind 28 with the same last six digits: 14000012
// becomes 28000012.
constexpr long long ENGRAVING_OF_FRAGMENT = 14000000;

// The names double as table names, so a new kind needs its case here before its ids resolve to a
// table.
std::optional<std::string_view> kindName(long long kind) {
    switch (kind) {
        case 10:
            return ItemType::Role();
        case 11:
            return ItemType::Soul();
        case 12:
            return ItemType::CanJuan();
        case 13:
            return ItemType::ZhuangBeiSuiPian();
        case 14:
            return ItemType::TaBenSuiPian();
        case 21:
            return ItemType::Skill();
        case 22:
            return ItemType::ZhuangBei();
        case 23:
            return ItemType::LiBao();
        case 24:
            return ItemType::FuZhu();
        case 25:
            return ItemType::TeShu();
        case 26:
            return ItemType::Spirit();
        case 27:
            return ItemType::Stone();
        case 28:
            return ItemType::Taben();
        default:
            return std::nullopt;
    }
}

// The kind number: the millions group, truncated toward zero.
long long kindOf(long long id) { return id / 1000000; }

// Looks the id up as it is, without checking its kind; the callers test for null.
const dat::TuoBenRow* engravingRow(long long id) { return dat::row(dat::TUOBEN_SHEET, id); }

bool hasSpecType(long long id, std::initializer_list<std::string_view> types) {
    const dat::ItemRow* row = dat::itemRow(id);
    // A row may exist without a spec type, so both are checked before the type is read.
    if (!row || !row->spec.type) return false;
    for (std::string_view wanted : types) {
        if (*row->spec.type == wanted) return true;
    }
    return false;
}

}  // namespace

std::optional<std::string_view> ItemType::getItemTypeByItemid(long long id) {
    // Gold and silver must be tested before the division: -1 / 1000000 is 0, which is no kind.
    if (id == -1) return YuanBao();
    if (id == -2) return YinBi();
    return kindName(kindOf(id));
}

std::optional<std::string_view> ItemType::getDatTypeByItemid(long long id) { return getItemTypeByItemid(id); }

bool ItemType::isItemASkill(long long id) { return kindOf(id) == 21; }
bool ItemType::isItemAEquip(long long id) { return kindOf(id) == 22; }
// A narrower range inside kind 23, so these ids are also LiBao by kind.
bool ItemType::isDongTaiLiBao(long long id) { return id >= 23030000 && id < 23040000; }

// From kind 11 to kind 10: 11000007 gives 10000007. The id's kind is not checked.
long long ItemType::getSouldByFragment(long long id) { return id - 1000000; }
// From kind 13 to kind 22: 13000007 gives 22000007, again unchecked.
long long ItemType::getEquipIdByFragment(long long id) { return id + 9000000; }

long long ItemType::getSkillIdFromCanjuanId(long long id) {
    // An id of no kind compares unequal to the name too, so it also ends here with 0.
    if (getItemTypeByItemid(id) != CanJuan()) return 0;
    // Keeps the last five digits and puts them in the skill range: 12000345 gives 21000345.
    return id % 100000 + 21000000;
}

std::optional<std::string> ItemType::getTaBenAptById(long long id) {
    const auto* row = engravingRow(id);
    return row ? row->aptitude : std::nullopt;
}
std::optional<std::string> ItemType::getTaBenTypeById(long long id) {
    const auto* row = engravingRow(id);
    return row ? row->type : std::nullopt;
}
std::optional<long long> ItemType::getTaBenSkillIdById(long long id) {
    const auto* row = engravingRow(id);
    // None means there is no row; a row that leaves skillId at its default gives 0.
    return row ? std::optional<long long>(row->skillId) : std::nullopt;
}

std::optional<std::string> ItemType::getTaBenSuiPianAptById(long long id) {
    return getTaBenAptById(id + ENGRAVING_OF_FRAGMENT);
}
std::optional<std::string> ItemType::getTaBenSuiPianTypeById(long long id) {
    return getTaBenTypeById(id + ENGRAVING_OF_FRAGMENT);
}
std::optional<long long> ItemType::getTaBenSuiPianSkillIdById(long long id) {
    return getTaBenSkillIdById(id + ENGRAVING_OF_FRAGMENT);
}

bool ItemType::isItemAChuanChengJuan(long long id) { return hasSpecType(id, {"chuancheng"}); }
bool ItemType::isItemAYaoShi(long long id) { return hasSpecType(id, {"yaoshi"}); }
bool ItemType::isItemABaoXiang(long long id) { return hasSpecType(id, {"baoxiang"}); }
bool ItemType::isItemAXiaoHao(long long id) { return hasSpecType(id, {"xiaohao"}); }
bool ItemType::isItemATiaoZhanFu(long long id) { return hasSpecType(id, {"tiaozhanfu"}); }
bool ItemType::isItemARenameTeam(long long id) { return hasSpecType(id, {"gaiming"}); }
bool ItemType::isItemAXiuLian(long long id) { return hasSpecType(id, {"xiulian"}); }
bool ItemType::isItemAJingTieShi(long long id) { return hasSpecType(id, {"jingtie"}); }
bool ItemType::isItemASiJIN(long long id) { return hasSpecType(id, {"sijing"}); }
bool ItemType::isItemALinMu(long long id) { return hasSpecType(id, {"lingmu"}); }
// Accepts the types of the three tests above it; a type added to one of them must be added here as
// well.
bool ItemType::isItemAJingLian(long long id) { return hasSpecType(id, {"lingmu", "sijing", "jingtie"}); }

}  // namespace client::common::enum_
