#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/common/dat/Sheet.h"
#include "client/common/dat/rows/RoleBreakRow.h"
#include "client/common/dat/rows/RoleRecruitRow.h"
#include "client/common/dat/rows/RoleRow.h"
#include "client/game/dataCenter/UIListRankData.h"
#include "client/ui/data/crew/CrewRow.h"
#include "client/ui/data/crew/HeadRow.h"
#include "client/ui/data/crew/PickerRow.h"
#include "client/ui/data/crew/SoulRow.h"
#include "client/ui/data/crew/WishRow.h"
#include "engine/codec/Json.h"

namespace client::net::data::role {
class RoleBagData;
class RoleData;
}  // namespace client::net::data::role
namespace client::net::data::team {
class TeamRes;
}  // namespace client::net::data::team

// The rows the crew screens show, built from the crew bag, the line-up and the crew table.
// Each builder is a pure function of what it is given: the crew data manager gathers the
// stored records and the table sheets and passes them in.
namespace client::ui::data::crew {

using Json = engine::codec::Json;
using Atlas = std::shared_ptr<const engine::display::TextureAtlas>;

// The sheets of the crew table the builders read; a missing sheet has no rows.
struct CrewTables {
    ::client::common::dat::Sheet<::client::common::dat::RoleRow> role;                // role id -> row
    ::client::common::dat::Sheet<::client::common::dat::RoleBreakRow> roleBreak;      // tier -> row
    ::client::common::dat::Sheet<::client::common::dat::RoleRecruitRow> roleRecruit;  // aptitude letter -> souls needed
};

// What the line-up tells the builders: the line-up's role ids in member order and the role ids
// placed on bench slots.
struct LineUp {
    std::vector<int> members;
    std::vector<int> bench;
    bool contains(int roleId) const;
    bool onBench(int roleId) const;
};

// The aptitude letter of the columns that depend on it: 1 "A" ... 4 "D"; empty otherwise.
std::string aptLetter(int apt);
using RoleSheet = ::client::common::dat::Sheet<::client::common::dat::RoleRow>;
// The aptitude (1 the best) of a role's row; 0 without a row.
int roleApt(const RoleSheet& roleSheet, int roleId);
// The name of a role's row; empty without one.
std::string roleName(const RoleSheet& roleSheet, int roleId);
// A level-1 member of a role as its row describes him: his attributes the row's, none without
// a row.
net::data::role::RoleData freshRole(const RoleSheet& roleSheet, int roleId);

// The head strip of a line-up: members, free slots, then (strip "team") the titles entry, the
// bench entry while the bench is open, and the next locked slot while fewer than 8 are open.
std::vector<HeadRow> headRows(const net::data::team::TeamRes* team, int teamLimit, bool benchOpen, int poolId,
                              const std::string& strip);

// The crew roster: every member, by level (highest first), then aptitude (best first). With the
// cultivation flag only members of level 40 and above of the two best aptitudes are kept.
std::vector<CrewRow> crewRows(const net::data::role::RoleBagData* bag, const LineUp& lineUp, const CrewTables& tables,
                              const Atlas& atlas, int poolId, bool fishing = false, bool cultivation = false);

// What a crew picker leaves out and how it orders.
struct PickerFilter {
    bool useSetting = false;
    bool reverse = false;
    int levelFloor = 0;
    int skipRoleId = 0;  // the selected member, when it is to be left out; 0 none
    bool keepBench = false;
};

// The members a picker offers: none of the line-up, none of the bench unless kept, none hidden
// by the list setting (when it is used), none at or below the level floor; ordered by aptitude,
// then level, ascending, or descending when exactly one of the reverse flag and the setting's
// "品质升" holds.
std::vector<PickerRow> pickerRows(const net::data::role::RoleBagData* bag, const LineUp& lineUp,
                                  const CrewTables& tables, const game::dataCenter::UIListRankData& rank,
                                  const PickerFilter& filter, const Atlas& atlas, int poolId);

// The souls held, with the souls still needed to recruit (not owned) or break through (owned);
// by aptitude, best first, or the reverse with rank. Souls without a role row or a readable
// need are left out with a trace.
std::vector<SoulRow> soulRows(const net::data::role::RoleBagData* bag, const CrewTables& tables, const Atlas& atlas,
                              int poolId, bool rank = false);

// The best-aptitude members for the soul prayer, in bag order. wishTarget gives the wish table's
// target of a role (0 none); the role of wishSoulId is marked selected.
std::vector<WishRow> wishRows(const net::data::role::RoleBagData* bag, const LineUp& lineUp, const CrewTables& tables,
                              int wishSoulId, const std::function<int(int)>& wishTarget, const Atlas& atlas,
                              int poolId);

}  // namespace client::ui::data::crew
