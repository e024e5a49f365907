/*
 * Builds the row lists of the crew screens from the crew bag, the line-up and the table sheets.
 * The list builders share one pattern: look up each record's role row, filter, fill a row that
 * carries its own copy of the record, then sort where the list has an order. A null bag gives an
 * empty list, and a null team gives a strip without members. Nothing is kept between calls, so a
 * caller must build again after the bag or line-up changes. The sorts are stable, so rows that tie
 * stay in bag order.
 */
#include "client/ui/data/crew/CrewListBuilders.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "client/net/data/EcmaConvert.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/net/data/team/TeamRes.h"
#include "engine/core/Trace.h"

namespace client::ui::data::crew {

namespace {

using net::data::EcmaConvert;
using net::data::role::RoleBagData;
using net::data::role::RoleData;

// A soul's id is its role's id plus this offset: soul 11000002 belongs to role 10000002.
constexpr int SOUL_OFFSET = 1000000;
constexpr int MAX_TEAM_LIMIT = 8;
constexpr int CULTIVATION_MIN_LEVEL = 40;
constexpr int CULTIVATION_MAX_APT = 2;

// Copies the record into an object the rows own, so a row holds no pointer into the bag's list.
std::shared_ptr<const RoleData> shared(const RoleData& role) { return std::make_shared<const RoleData>(role); }

// What every crew picker shows of a member: his record, the name and aptitude of his role row.
void fillMember(PickerRow& row, const RoleData& role, const ::client::common::dat::RoleRow* roleRow, const Atlas& atlas,
                int poolId) {
    row.role_id = role.role_id;
    // A role without a table row still gets a picker row, with an empty name and quality 0.
    row.name = roleRow ? roleRow->name.value_or("") : std::string();
    row.level = role.level;
    row.exp = role.exp;
    row.price = role.shenjia;
    row.quality = roleRow ? roleRow->apt : 0;
    row.cengci = role.cengci;
    row.content = shared(role);
    row.poolid = poolId;
    row.atlas = atlas;
}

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

// Counts up from 'A', so 3 gives "C"; soulRows() relies on the empty result to refuse an aptitude
// outside 1 to 4.
std::string aptLetter(int apt) { return apt >= 1 && apt <= 4 ? std::string(1, char('A' + apt - 1)) : std::string(); }

int roleApt(const RoleSheet& roleSheet, int roleId) {
    const auto* row = roleSheet.find(roleId);
    return row ? row->apt : 0;
}

std::string roleName(const RoleSheet& roleSheet, int roleId) {
    const auto* row = roleSheet.find(roleId);
    return row ? row->name.value_or("") : std::string();
}

RoleData freshRole(const RoleSheet& roleSheet, int roleId) {
    const auto* row = roleSheet.find(roleId);
    RoleData role;
    role.role_id = roleId;
    role.level = 1;
    role.exp = 0;
    // Without a row the attributes stay as a new RoleData has them; the id, level and exp are set
    // either way.
    if (row) {
        role.total_attr.atk = row->atk;
        role.total_attr.def = row->def;
        role.total_attr.hp = row->hp;
        role.total_attr.mp = row->mp;
    }
    return role;
}

std::vector<HeadRow> headRows(const net::data::team::TeamRes* team, int teamLimit, bool benchOpen, int poolId,
                              const std::string& strip) {
    const std::size_t memberCount = team ? team->team.members.size() : 0;
    std::vector<HeadRow> rows;
    for (int i = 0; i < teamLimit; ++i) {
        // The team is read only while i is below its member count, which is 0 for a null team, so
        // the pointer needs no further check. Members past teamLimit get no head.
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
    // One lock stands for all slots still closed. With a limit of 5, three members, the team strip
    // and an open bench, the strip is 3 members, 2 free slots, titles, bench and lock: 8 rows.
    if (teamLimit < MAX_TEAM_LIMIT) rows.push_back(picture(HeadRow::LOCK, "head_lock", strip));
    return rows;
}

std::vector<CrewRow> crewRows(const RoleBagData* bag, const LineUp& lineUp, const CrewTables& tables,
                              const Atlas& atlas, int poolId, bool fishing, bool cultivation) {
    std::vector<CrewRow> rows;
    if (bag == nullptr) return rows;
    rows.reserve(bag->roles.size());
    for (const RoleData& role : bag->roles) {
        const auto* roleRow = tables.role.find(role.role_id);
        CrewRow row;
        row.role_id = role.role_id;
        row.name = roleRow ? roleRow->name.value_or("") : std::string();
        row.level = role.level;
        row.exp = role.exp;
        row.total_attr = role.total_attr;
        row.price = role.shenjia;
        row.quality = roleRow ? roleRow->apt : 0;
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
        // The test reads the level and quality filled in above, so it must follow them. Level 40
        // passes and 39 does not; a member without a role row has quality 0 and is dropped as
        // well.
        if (cultivation && (row.level < CULTIVATION_MIN_LEVEL || row.quality < 1 || row.quality > CULTIVATION_MAX_APT))
            continue;
        // Copied after the cultivation test, so that members left out cost no copy of their
        // record.
        row.content = shared(role);
        rows.push_back(std::move(row));
    }
    // A smaller quality number is a better aptitude, hence the opposite directions: level 50 comes
    // before level 40, and at equal level quality 1 before 2. Quality 0, a member without a row,
    // sorts ahead of 1.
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
        const auto* roleRow = tables.role.find(role.role_id);
        const int apt = roleRow ? roleRow->apt : 0;
        if (lineUp.contains(role.role_id)) continue;
        if (!filter.keepBench && lineUp.onBench(role.role_id)) continue;
        // The setting holds one character per aptitude, and '0' hides it: "0111" hides aptitude 1.
        // An aptitude of 0 or one past the end of the text has no character and is not hidden.
        if (filter.useSetting && apt >= 1 && static_cast<std::size_t>(apt) <= rank.apts.size() &&
            rank.apts[apt - 1] == '0')
            continue;
        if (filter.skipRoleId != 0 && role.role_id == filter.skipRoleId) continue;
        // The floor itself is excluded: a floor of 10 keeps level 11 and up.
        if (role.level <= filter.levelFloor) continue;
        PickerRow row;
        fillMember(row, role, roleRow, atlas, poolId);
        rows.push_back(std::move(row));
    }
    // `!=` on two bools is an exclusive or, so reverse together with up_down gives ascending
    // again. The setting's direction counts only when useSetting is on.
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
    // The members by role id, the first of a role as a search from the start finds it.
    std::unordered_map<int, const RoleData*> members;
    members.reserve(bag->roles.size());
    // emplace() leaves an existing key alone, which is what keeps the first of two members with
    // the same role id. The pointers lead into bag->roles and are used only within this call.
    for (const RoleData& role : bag->roles) members.emplace(role.role_id, &role);
    int index = 0;
    for (const auto& soul : bag->souls) {
        const int roleId = soul.id - SOUL_OFFSET;
        const auto* row = tables.role.find(roleId);
        const auto found = members.find(roleId);
        const RoleData* owned = found == members.end() ? nullptr : found->second;
        const int apt = row ? row->apt : 0;
        const std::string letter = aptLetter(apt);
        // Stays empty when no need can be found, which is different from a need of 0: a soul with
        // need 0 is still listed.
        std::optional<double> need;
        if (row != nullptr && !letter.empty()) {
            if (owned) {
                const auto* tier = tables.roleBreak.find(owned->cengci);
                // NaN marks a count that cannot be read; it has to be caught here, before the
                // conversion to an integer below.
                if (tier && !std::isnan(tier->breakCount(apt))) need = tier->breakCount(apt);
            } else if (const auto* recruit = tables.roleRecruit.find(letter)) {
                // Reached only for a role not owned, whose need depends on the aptitude letter
                // alone and not on a tier.
                need = recruit->souls;
            }
        }
        if (!need) {
            engine::core::Trace::write("soul list: index " + std::to_string(index) + " soul " +
                                       std::to_string(soul.id) + " left out");
            // Souls left out are counted too, so the traced index is the soul's position in the
            // bag, not in the list.
            ++index;
            continue;
        }
        SoulRow out;
        out.soul_id = soul.id;
        out.role_id = roleId;
        // The row cannot be null here, since a need is set only when there is one.
        out.name = row->name.value_or("");
        out.count = soul.count;
        out.quality = apt;
        out.has = owned ? 1 : 0;
        if (owned) out.role = shared(*owned);
        // Holding more than needed shows 0, not a negative number: a need of 30 leaves 18 with 12
        // held, and 0 with 45 held.
        out.leftCount = std::max(0, EcmaConvert::toInt32(*need) - soul.count);
        out.poolid = poolId;
        out.atlas = atlas;
        rows.push_back(std::move(out));
        ++index;
    }
    // With rank the larger aptitude number comes first, so 4 leads and 1 ends the list; without it
    // 1 leads.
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
        const auto* roleRow = tables.role.find(role.role_id);
        const int apt = roleRow ? roleRow->apt : 0;
        // A member without a role row has aptitude 0 and is passed over here too.
        if (apt != 1) continue;
        WishRow row;
        fillMember(row, role, roleRow, atlas, poolId);
        row.inTeam = lineUp.contains(role.role_id) ? 1 : 0;
        row.selected = wishSoulId != 0 && role.role_id == wishSoulId;
        // Without a wishTarget function every row is enabled; with one, a target of 0 disables the
        // row but keeps it in the list.
        row.enableXuYuan = !wishTarget || wishTarget(role.role_id) != 0;
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace client::ui::data::crew
