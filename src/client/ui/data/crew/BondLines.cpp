#include "client/ui/data/crew/BondLines.h"

#include "client/common/dat/DatTool.h"
#include "client/common/dat/DatType.h"
#include "client/net/data/EcmaConvert.h"
#include "client/ui/data/TeamDataManager.h"

namespace client::ui::data::crew {

namespace {

using common::dat::DatTool;
using common::dat::DatType;
using engine::codec::Json;
using net::data::EcmaConvert;

std::string textOf(const Json& row, const char* key) {
    if (!row.is_object()) return {};
    const auto it = row.find(key);
    return it == row.end() ? std::string() : EcmaConvert::toText(*it).value_or("");
}

// "10000002:10000005" (or a single number) as ids.
std::vector<long long> idsOf(const Json& row) {
    std::vector<long long> ids;
    const std::string list = textOf(row, "combine");
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = list.find(':', start);
        const std::string part = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const double id = EcmaConvert::toNumber(Json(part));
        if (!part.empty() && id > 0) ids.push_back(static_cast<long long>(id));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return ids;
}

std::string nameIn(std::string_view table, long long id) {
    const auto row = table == DatType::Role ? DatTool::getRoleObj(id) : DatTool::getDatObj(table, id);
    return row ? textOf(*row, "name") : std::string();
}

bool listed(const Json& combines, int position) {
    if (!combines.is_array()) return false;
    for (const Json& entry : combines)
        if (EcmaConvert::toInt32(entry) == position) return true;
    return false;
}

std::string speechLine(const BondLine& bond) {
    static const std::string WISH = "是我梦寐以求的东西，请您多费些心思。\n";
    if (bond.type == "Role") {
        std::string names;
        for (const long long id : bond.ids) names += (names.empty() ? "" : "、") + nameIn(DatType::Role, id);
        return "报告船长，我和" + names + "相熟甚久，若是结伴而行定能如虎添翼。\n";
    }
    const long long first = bond.ids.empty() ? 0 : bond.ids.front();
    if (bond.type == "Equip") return "报告船长，" + nameIn(DatType::ZhuangBei, first) + WISH;
    if (bond.type == "Skill") return nameIn(DatType::Skill, first) + WISH;
    return {};
}

}  // namespace

std::vector<BondLine> BondLine::of(int roleId) {
    std::vector<BondLine> bonds;
    const auto row = DatTool::getDatObj(DatType::Combine, roleId);
    if (!row || !row->is_array()) return bonds;
    for (const Json& entry : *row) {
        BondLine bond;
        bond.text =
            textOf(entry, "name") + "：" + textOf(entry, "desc") +
            TeamDataManager::getCombineString(
                textOf(entry, "attrType"),
                entry.is_object() && entry.contains("attrValue") ? EcmaConvert::toNumber(entry["attrValue"]) : 0);
        bond.type = textOf(entry, "type");
        bond.ids = idsOf(entry);
        bonds.push_back(std::move(bond));
    }
    return bonds;
}

std::string BondLine::speech(const std::vector<BondLine>& bonds, const Json& combines) {
    std::string said;
    int missing = 0;
    for (std::size_t i = 0; i < bonds.size() && missing < 2; ++i) {
        if (listed(combines, static_cast<int>(i))) continue;
        ++missing;
        said += speechLine(bonds[i]);
    }
    return said;
}

}  // namespace client::ui::data::crew
