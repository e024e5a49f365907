/*
 * Turns a role's Combine row into bond lines and words the member's plea for the bonds still
 * missing. BondLine::of() stores each bond's text, kind and parsed ids, and BondLine::speech()
 * later goes through that list with the JSON list of bond positions. A bond's zero-based index in
 * the vector is what gets compared with `combines`, so the list must keep table order, without
 * gaps.
 */
#include "client/ui/data/crew/BondLines.h"

#include "client/common/dat/rows/CombineRow.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/common/dat/rows/RoleRow.h"
#include "client/net/data/EcmaConvert.h"
#include "client/ui/data/TeamDataManager.h"

namespace client::ui::data::crew {

namespace {

namespace dat = common::dat;
using engine::codec::Json;
using net::data::EcmaConvert;

// "10000002:10000005" (or a single number) as ids.
std::vector<long long> idsOf(const dat::CombineEntry& bond) {
    std::vector<long long> ids;
    const std::string list = bond.combine.value_or("");
    std::size_t start = 0;
    // The `<=` lets an empty list or a trailing colon yield one last empty part, which is then
    // skipped: "5:" moves start to 2, equal to the size, and the loop ends there.
    while (start <= list.size()) {
        const std::size_t end = list.find(':', start);
        const std::string part = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const double id = EcmaConvert::textToNumber(part);
        // NaN fails `id > 0` and so drops out along with zero and negative ids; a fraction is cut
        // to its whole part.
        if (!part.empty() && id > 0) ids.push_back(static_cast<long long>(id));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return ids;
}

std::string roleName(long long id) { return dat::text(dat::row(dat::ROLE_SHEET, id), &dat::RoleRow::name); }

std::string itemName(const dat::SheetName<dat::ItemRow>& sheet, long long id) {
    return dat::text(dat::row(sheet, id), &dat::ItemRow::name);
}

bool listed(const Json& combines, int position) {
    // Anything but an array lists no position, so speech() then takes every bond as missing.
    if (!combines.is_array()) return false;
    for (const Json& entry : combines)
        if (EcmaConvert::toInt32(entry) == position) return true;
    return false;
}

std::string speechLine(const BondLine& bond) {
    static const std::string WISH = "是我梦寐以求的东西，请您多费些心思。\n";
    if (bond.type == "Role") {
        std::string names;
        for (const long long id : bond.ids) names += (names.empty() ? "" : "、") + roleName(id);
        return "报告船长，我和" + names + "相熟甚久，若是结伴而行定能如虎添翼。\n";
    }
    // Equipment and skill lines name just the first id, while a role line joins all of them;
    // without ids the lookup uses 0.
    const long long first = bond.ids.empty() ? 0 : bond.ids.front();
    if (bond.type == "Equip") return "报告船长，" + itemName(dat::ZHUANGBEI_SHEET, first) + WISH;
    if (bond.type == "Skill") return itemName(dat::SKILL_SHEET, first) + WISH;
    return {};
}

}  // namespace

std::vector<BondLine> BondLine::of(int roleId) {
    std::vector<BondLine> bonds;
    const auto* row = dat::row(dat::COMBINE_SHEET, roleId);
    if (!row) return bonds;
    for (const dat::CombineEntry& entry : row->bonds) {
        BondLine bond;
        bond.text = entry.name.value_or("") + "：" + entry.desc.value_or("") +
                    TeamDataManager::getCombineString(entry.attrType.value_or(""), entry.attrValue);
        bond.type = entry.type.value_or("");
        bond.ids = idsOf(entry);
        bonds.push_back(std::move(bond));
    }
    return bonds;
}

std::string BondLine::speech(const std::vector<BondLine>& bonds, const Json& combines) {
    std::string said;
    int missing = 0;
    // Stops after two missing bonds: with four bonds and `combines` [0, 2], positions 1 and 3 are
    // spoken for.
    for (std::size_t i = 0; i < bonds.size() && missing < 2; ++i) {
        if (listed(combines, static_cast<int>(i))) continue;
        ++missing;
        said += speechLine(bonds[i]);
    }
    return said;
}

}  // namespace client::ui::data::crew
