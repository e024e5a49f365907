#include "client/common/enum/ItemType.h"

#include <initializer_list>

#include "client/common/dat/DatTool.h"
#include "client/common/dat/DatType.h"
#include "engine/codec/Json.h"

namespace client::common::enum_ {

namespace {

using dat::DatTool;
using engine::codec::Json;

constexpr long long ENGRAVING_OF_FRAGMENT = 14000000;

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

// The engraving's row, or null.
const Json* engravingRow(long long id, DatTool::Row& holder) {
    holder = DatTool::getDatObj(dat::DatType::TaBen, "tuoBen");
    if (!holder || !holder->is_object()) return nullptr;
    auto it = holder->find(std::to_string(id));
    return it == holder->end() || !it->is_object() ? nullptr : &*it;
}

std::optional<std::string> engravingText(long long id, const char* field) {
    DatTool::Row sheet;
    const Json* row = engravingRow(id, sheet);
    if (!row) return std::nullopt;
    auto it = row->find(field);
    if (it == row->end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<long long> engravingNumber(long long id, const char* field) {
    DatTool::Row sheet;
    const Json* row = engravingRow(id, sheet);
    if (!row) return std::nullopt;
    auto it = row->find(field);
    if (it == row->end()) return std::nullopt;
    if (it->is_number()) return it->get<long long>();
    if (it->is_string()) {
        try {
            return std::stoll(it->get<std::string>());
        } catch (...) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool hasSpecType(long long id, std::initializer_list<std::string_view> types) {
    DatTool::Row row = DatTool::getItemObj(id);
    if (!row || !row->is_object()) return false;
    auto spec = row->find("spec");
    if (spec == row->end() || !spec->is_object()) return false;
    auto type = spec->find("type");
    if (type == spec->end() || !type->is_string()) return false;
    const std::string& value = type->get_ref<const std::string&>();
    for (std::string_view wanted : types) {
        if (value == wanted) return true;
    }
    return false;
}

}  // namespace

std::optional<std::string_view> ItemType::getItemTypeByItemid(long long id) {
    if (id == -1) return YuanBao();
    if (id == -2) return YinBi();
    return kindName(kindOf(id));
}

std::optional<std::string_view> ItemType::getDatTypeByItemid(long long id) { return getItemTypeByItemid(id); }

bool ItemType::isItemASkill(long long id) { return kindOf(id) == 21; }
bool ItemType::isItemAEquip(long long id) { return kindOf(id) == 22; }
bool ItemType::isDongTaiLiBao(long long id) { return id >= 23030000 && id < 23040000; }

long long ItemType::getSouldByFragment(long long id) { return id - 1000000; }
long long ItemType::getEquipIdByFragment(long long id) { return id + 9000000; }

long long ItemType::getSkillIdFromCanjuanId(long long id) {
    if (getItemTypeByItemid(id) != CanJuan()) return 0;
    return id % 100000 + 21000000;
}

std::optional<std::string> ItemType::getTaBenAptById(long long id) { return engravingText(id, "aptitude"); }
std::optional<std::string> ItemType::getTaBenTypeById(long long id) { return engravingText(id, "type"); }
std::optional<long long> ItemType::getTaBenSkillIdById(long long id) { return engravingNumber(id, "skillId"); }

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
bool ItemType::isItemAJingLian(long long id) { return hasSpecType(id, {"lingmu", "sijing", "jingtie"}); }

}  // namespace client::common::enum_
