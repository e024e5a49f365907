#include "client/common/dat/DatTool.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "client/common/Debug.h"
#include "client/common/KLUtil.h"
#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/enum/ItemType.h"
#include "client/net/data/EcmaConvert.h"
#include "client/utils/Constants.h"
#include "engine/codec/Json.h"
#include "engine/codec/TableFile.h"

namespace client::common::dat {

namespace {

using Json = DatTool::Json;
using Row = DatTool::Row;

struct Caches {
    // Table name to the file's top object.
    std::unordered_map<std::string, Row> files;
    // Table name and key to the decoded member.
    std::unordered_map<std::string, Row> members;
    // Table name to its members' names, in the file's order.
    std::unordered_map<std::string, std::vector<std::string>> names;
    DatTool::FileResolver resolver;
};

Caches& caches() {
    static Caches c;
    return c;
}

std::optional<std::filesystem::path> resolve(const std::string& relative) {
    const auto& resolver = caches().resolver;
    return resolver ? resolver(relative) : utils::Constants::getSafeFile(relative);
}

void trace(std::string_view what, std::string_view name, std::string_view why) {
    Debug::fmTrace(std::string("DatTool: ") + std::string(what) + " " + std::string(name) + ": " + std::string(why));
}

// A row's aptitude for the order of the handbook, by the typed rows' number rule; a value that
// is no number (or none) orders as 0, so the order stays a strict one.
double aptitudeOf(const Row& row) {
    const auto it = row->find("aptitude");
    const double aptitude = it == row->end() ? 0 : net::data::EcmaConvert::toNumber(*it);
    return std::isnan(aptitude) ? 0 : aptitude;
}

// The rows of table for ids first + i + q * step, for q in [0, qCount) and i over the
// given ranges, each found row given its id in field.
std::vector<std::pair<long long, Row>> scan(std::string_view table, long long first, long long step, int qCount,
                                            std::initializer_list<std::pair<int, int>> ranges, const char* field) {
    std::vector<std::pair<long long, Row>> found;
    for (int q = 0; q < qCount; ++q) {
        for (auto [from, to] : ranges) {
            for (int i = from; i <= to; ++i) {
                long long id = first + i + q * step;
                Row row = DatTool::getDatObj(table, id);
                if (!row || !row->is_object()) continue;
                (*row)[field] = id;
                found.emplace_back(id, row);
            }
        }
    }
    return found;
}

std::vector<long long> idsByAptitude(std::vector<std::pair<long long, Row>> rows, bool sort) {
    if (sort) {
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            const double aptA = aptitudeOf(a.second);
            const double aptB = aptitudeOf(b.second);
            if (aptA != aptB) return aptA < aptB;
            return a.first < b.first;
        });
    }
    std::vector<long long> ids;
    ids.reserve(rows.size());
    for (const auto& entry : rows) ids.push_back(entry.first);
    return ids;
}

}  // namespace

DatTool::Key::Key(double value) : _text(engine::codec::numberToText(value)) {}

DatTool::Key::Key(const Json& value)
    : _text(value.is_string() ? value.get<std::string>() : engine::codec::numberToText(value)) {}

Row DatTool::getDatFileObj(std::string_view name) {
    std::string table(name);
    auto& files = caches().files;
    if (auto it = files.find(table); it != files.end()) return it->second;
    if (table.empty()) {
        trace("no table", "(empty name)", "nothing to open");
        return nullptr;
    }
    auto path = resolve("dat/" + table + ".dat");
    if (!path) {
        trace("no table", table, "file not found");
        return nullptr;
    }
    auto decoded = engine::codec::readTableFile(*path);
    if (!decoded) {
        trace("bad table", table, decoded.error);
        return nullptr;
    }
    Row top = std::make_shared<Json>(std::move(*decoded.value));
    std::vector<std::string> names;
    if (top->is_object()) {
        names.reserve(top->size());
        for (const auto& member : top->items()) names.push_back(member.key());
    }
    caches().names.emplace(table, std::move(names));
    files.emplace(table, top);
    return top;
}

const std::vector<std::string>* DatTool::memberNames(std::string_view name) {
    if (!getDatFileObj(name)) return nullptr;
    const auto& names = caches().names;
    const auto it = names.find(std::string(name));
    return it == names.end() ? nullptr : &it->second;
}

Row DatTool::getDatObj(std::string_view file, const Key& key) {
    // The table name and the key, kept apart so no pair of them can collide.
    std::string cacheKey = std::string(file) + std::string(1, '\0') + key.text();
    auto& members = caches().members;
    if (auto it = members.find(cacheKey); it != members.end()) return it->second;
    Row top = getDatFileObj(file);
    if (!top || !top->is_object()) return nullptr;
    auto member = top->find(key.text());
    if (member == top->end()) return nullptr;
    auto decoded = engine::codec::decodeTableMember(*member);
    if (!decoded) {
        trace("bad member", std::string(file) + "_" + key.text(), decoded.error);
        return nullptr;
    }
    // A member stored as null holds nothing: callers see no value, as for a missing one.
    if (decoded.value->is_null()) return nullptr;
    Row result = std::make_shared<Json>(std::move(*decoded.value));
    members.emplace(std::move(cacheKey), result);
    // The compressed bytes are not needed once the member is decoded.
    top->erase(member);
    return result;
}

Row DatTool::getItemObj(long long id) {
    auto table = enum_::ItemType::getDatTypeByItemid(id);
    if (!table) {
        trace("no table", "for item " + std::to_string(id), "no kind");
        return nullptr;
    }
    return getDatObj(*table, id);
}

Row DatTool::getRoleObj(long long roleId) {
    Row sheet = getDatObj(DatType::Role, "Role");
    Json* row = KLUtil::getFromObject(sheet.get(), Json::array({std::to_string(roleId)}));
    // The row lives inside the cached sheet; the pointer shares the sheet's lifetime.
    return row ? Row(sheet, row) : nullptr;
}

std::vector<long long> DatTool::getAllRoleId(bool sort) {
    std::vector<long long> ids;
    Row sheet = getDatObj(DatType::Role, "Role");
    if (!sheet || !sheet->is_object()) return ids;
    for (const auto& [name, row] : sheet->items()) {
        try {
            std::size_t used = 0;
            long long id = std::stoll(name, &used);
            if (used == name.size()) ids.push_back(id);
        } catch (...) {
            // A member name that is no number names no crew member.
        }
    }
    if (sort) std::sort(ids.begin(), ids.end());
    return ids;
}

std::vector<long long> DatTool::getAllEquipId(bool sort) {
    return idsByAptitude(scan(DatType::ZhuangBei, 22010001, 10000, 3, {{0, 50}, {9000, 9049}}, "id"), sort);
}

std::vector<long long> DatTool::getAllSkillId(bool sort) {
    return idsByAptitude(scan(DatType::Skill, 21010001, 10000, 3, {{0, 49}}, "id"), sort);
}

std::vector<Row> DatTool::getAllJingLianId() {
    std::vector<Row> rows;
    for (auto& [id, row] : scan(DatType::TeShu, 25080001, 100, 3, {{0, 19}}, "itemid")) rows.push_back(row);
    return rows;
}

void DatTool::setFileResolver(FileResolver resolver) { caches().resolver = std::move(resolver); }

void DatTool::reset() {
    auto& c = caches();
    c.files.clear();
    c.members.clear();
    c.names.clear();
    detail::forgetSheets();
    c.resolver = nullptr;
}

}  // namespace client::common::dat
