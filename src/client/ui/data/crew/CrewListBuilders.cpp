#include "client/ui/data/crew/CrewListBuilders.h"

#include <algorithm>

#include "client/net/data/EcmaConvert.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/net/data/team/TeamRes.h"
#include "engine/core/Trace.h"

namespace client::ui::data::crew {

namespace {

using net::data::EcmaConvert;
using net::data::role::RoleBagData;
using net::data::role::RoleData;

constexpr int SOUL_OFFSET = 1000000;
constexpr int MAX_TEAM_LIMIT = 8;
constexpr int CULTIVATION_MIN_LEVEL = 40;
constexpr int CULTIVATION_MAX_APT = 2;

const Json* member(const Json* object, const std::string& key) {
    if (object == nullptr || !object->is_object()) return nullptr;
    const auto it = object->find(key);
    return it == object->end() || it->is_null() ? nullptr : &*it;
}

double number(const Json* row, const std::string& key) {
    const Json* value = member(row, key);
    return value == nullptr ? 0 : EcmaConvert::toNumber(*value);
}

std::shared_ptr<const RoleData> shared(const RoleData& role) { return std::make_shared<const RoleData>(role); }

HeadRow picture(const char* type, const char* image, const std::string& strip) {
    HeadRow row;
    row.type = type;
    row.bgImage = image;
    row.pos = strip;
    return row;
}

}  // namespace

bool LineUp::contains(int roleId) const { return std::find(members.begin(), members.end(), roleId) != members.end(); }
bool LineUp::onBench(int roleId) const { return std::find(bench.begin(), bench.end(), roleId) != bench.end(); }

std::string aptLetter(int apt) { return apt >= 1 && apt <= 4 ? std::string(1, char('A' + apt - 1)) : std::string(); }

const Json* roleRow(const Json* roleSheet, int roleId) { return member(roleSheet, std::to_string(roleId)); }

int roleApt(const Json* roleSheet, int roleId) {
    return EcmaConvert::toInt32(number(roleRow(roleSheet, roleId), "apt"));
}

std::string roleName(const Json* roleSheet, int roleId) {
    const Json* name = member(roleRow(roleSheet, roleId), "name");
    return name == nullptr ? std::string() : EcmaConvert::toText(*name).value_or("");
}

std::vector<HeadRow> headRows(const net::data::team::TeamRes* team, int teamLimit, bool benchOpen, int poolId,
                              const std::string& strip) {
    const std::size_t memberCount = team ? team->team.members.size() : 0;
    std::vector<HeadRow> rows;
    for (int i = 0; i < teamLimit; ++i) {
        if (static_cast<std::size_t>(i) < memberCount) {
            HeadRow row;
            row.type = HeadRow::FULL;
            row.role_id = team->team.members.value()[i].role.role_id;
            row.poolid = poolId;
            row.pos = strip;
            rows.push_back(std::move(row));
        } else {
            rows.push_back(picture(HeadRow::OPEN, "head_hide", strip));
        }
    }
    if (strip == HeadRow::STRIP_TEAM) rows.push_back(picture(HeadRow::CHENGHAO, "icon_chenghao", strip));
    if (benchOpen) rows.push_back(picture(HeadRow::SUB_TEAM, "icon_bu", strip));
    if (teamLimit < MAX_TEAM_LIMIT) rows.push_back(picture(HeadRow::LOCK, "head_lock", strip));
    return rows;
}

std::vector<CrewRow> crewRows(const RoleBagData* bag, const LineUp& lineUp, const CrewTables& tables,
                              const Atlas& atlas, int poolId, bool fishing, bool cultivation) {
    std::vector<CrewRow> rows;
    if (bag == nullptr) return rows;
    rows.reserve(bag->roles.size());
    for (const RoleData& role : bag->roles) {
        CrewRow row;
        row.role_id = role.role_id;
        row.name = roleName(tables.role, role.role_id);
        row.level = role.level;
        row.exp = role.exp;
        row.total_attr = role.total_attr;
        row.price = role.shenjia;
        row.quality = roleApt(tables.role, role.role_id);
        row.qianli = role.potential;
        row.cengci = role.cengci;
        row.inTeam = lineUp.contains(role.role_id) ? 1 : 0;
        row.potentialOfTea = role.potentialOfTea;
        row.totalPotentialOfTea = role.totalPotentialOfTea();
        row.biguan_level = role.biguan_level;
        row.iskaorou = fishing;
        row.isxiulian = cultivation;
        row.poolid = poolId;
        row.atlas = atlas;
        if (cultivation && (row.level < CULTIVATION_MIN_LEVEL || row.quality < 1 || row.quality > CULTIVATION_MAX_APT))
            continue;
        row.content = shared(role);
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const CrewRow& a, const CrewRow& b) {
        return a.level != b.level ? a.level > b.level : a.quality < b.quality;
    });
    return rows;
}

std::vector<PickerRow> pickerRows(const RoleBagData* bag, const LineUp& lineUp, const CrewTables& tables,
                                  const game::dataCenter::UIListRankData& rank, const PickerFilter& filter,
                                  const Atlas& atlas, int poolId) {
    std::vector<PickerRow> rows;
    if (bag == nullptr) return rows;
    for (const RoleData& role : bag->roles) {
        const int apt = roleApt(tables.role, role.role_id);
        if (lineUp.contains(role.role_id)) continue;
        if (!filter.keepBench && lineUp.onBench(role.role_id)) continue;
        if (filter.useSetting && apt >= 1 && static_cast<std::size_t>(apt) <= rank.apts.size() &&
            rank.apts[apt - 1] == '0')
            continue;
        if (filter.skipRoleId != 0 && role.role_id == filter.skipRoleId) continue;
        if (role.level <= filter.levelFloor) continue;
        PickerRow row;
        row.role_id = role.role_id;
        row.name = roleName(tables.role, role.role_id);
        row.level = role.level;
        row.exp = role.exp;
        row.price = role.shenjia;
        row.quality = apt;
        row.cengci = role.cengci;
        row.content = shared(role);
        row.poolid = poolId;
        row.atlas = atlas;
        rows.push_back(std::move(row));
    }
    const bool descending = filter.reverse != (filter.useSetting && rank.up_down);
    std::stable_sort(rows.begin(), rows.end(), [descending](const PickerRow& a, const PickerRow& b) {
        if (a.quality != b.quality) return descending ? a.quality > b.quality : a.quality < b.quality;
        return descending ? a.level > b.level : a.level < b.level;
    });
    return rows;
}

std::vector<SoulRow> soulRows(const RoleBagData* bag, const CrewTables& tables, const Atlas& atlas, int poolId,
                              bool rank) {
    std::vector<SoulRow> rows;
    if (bag == nullptr) return rows;
    int index = 0;
    for (const auto& soul : bag->souls) {
        const int roleId = soul.id - SOUL_OFFSET;
        const Json* row = roleRow(tables.role, roleId);
        const RoleData* owned = nullptr;
        for (const RoleData& role : bag->roles)
            if (role.role_id == roleId) {
                owned = &role;
                break;
            }
        const int apt = EcmaConvert::toInt32(number(row, "apt"));
        const std::string letter = aptLetter(apt);
        const Json* need = nullptr;
        if (row != nullptr && !letter.empty()) {
            need = owned ? member(member(tables.roleBreak, std::to_string(owned->cengci)), letter + "_break_count")
                         : member(tables.roleRecruit, letter);
        }
        if (need == nullptr) {
            engine::core::Trace::write("soul list: index " + std::to_string(index) + " soul " +
                                       std::to_string(soul.id) + " left out");
            ++index;
            continue;
        }
        SoulRow out;
        out.soul_id = soul.id;
        out.role_id = roleId;
        out.name = roleName(tables.role, roleId);
        out.count = soul.count;
        out.quality = apt;
        out.has = owned ? 1 : 0;
        if (owned) out.role = shared(*owned);
        out.leftCount = std::max(0, EcmaConvert::toInt32(EcmaConvert::toNumber(*need)) - soul.count);
        out.poolid = poolId;
        out.atlas = atlas;
        rows.push_back(std::move(out));
        ++index;
    }
    std::stable_sort(rows.begin(), rows.end(), [rank](const SoulRow& a, const SoulRow& b) {
        return rank ? a.quality > b.quality : a.quality < b.quality;
    });
    return rows;
}

std::vector<WishRow> wishRows(const RoleBagData* bag, const LineUp& lineUp, const CrewTables& tables, int wishSoulId,
                              const std::function<int(int)>& wishTarget, const Atlas& atlas, int poolId) {
    std::vector<WishRow> rows;
    if (bag == nullptr) return rows;
    for (const RoleData& role : bag->roles) {
        const int apt = roleApt(tables.role, role.role_id);
        if (apt != 1) continue;
        WishRow row;
        row.role_id = role.role_id;
        row.name = roleName(tables.role, role.role_id);
        row.level = role.level;
        row.exp = role.exp;
        row.price = role.shenjia;
        row.cengci = role.cengci;
        row.quality = apt;
        row.content = shared(role);
        row.poolid = poolId;
        row.atlas = atlas;
        row.inTeam = lineUp.contains(role.role_id) ? 1 : 0;
        row.selected = wishSoulId != 0 && role.role_id == wishSoulId;
        row.enableXuYuan = !wishTarget || wishTarget(role.role_id) != 0;
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace client::ui::data::crew
