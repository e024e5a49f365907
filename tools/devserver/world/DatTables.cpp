#include "devserver/world/DatTables.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace devserver::world {

namespace {

const Json& noObject() {
    static const Json none = Json::object();
    return none;
}

// A number truncated toward zero and wrapped to 32 bits, as the client's int fields take it.
int truncated(double number) {
    constexpr double TWO_POW_32 = 4294967296.0;
    constexpr double TWO_POW_31 = 2147483648.0;
    if (!std::isfinite(number)) return 0;
    double wrapped = std::fmod(std::trunc(number), TWO_POW_32);
    if (wrapped < 0) wrapped += TWO_POW_32;
    if (wrapped >= TWO_POW_31) wrapped -= TWO_POW_32;
    return static_cast<int>(wrapped);
}

// A text read as a decimal number, white space around it dropped: the empty text is 0, a text
// that is not a number as a whole is 0.
double textNumber(std::string_view text) {
    constexpr std::string_view SPACE = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos) return 0;
    text = text.substr(first, text.find_last_not_of(SPACE) - first + 1);
    if (text.front() == '+') text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(number) ? number : 0;
}

std::mutex& tablesMutex() {
    static std::mutex mutex;
    return mutex;
}

// The tables read so far, by name; the caller holds tablesMutex().
Json& loadedTable(const std::string& name) {
    static std::map<std::string, Json> tables;
    const auto it = tables.find(name);
    if (it != tables.end()) return it->second;
    std::ifstream in(std::filesystem::path(TOLVANE_DEV_TABLES) / (name + ".json"));
    Json table = Json::parse(in, nullptr, false);
    if (!table.is_object()) table = Json::object();
    return tables.emplace(name, std::move(table)).first->second;
}

}  // namespace

const Json& datTable(const std::string& name) {
    const std::lock_guard lock(tablesMutex());
    return loadedTable(name);
}

Json replaceTable(const std::string& name, Json rows) {
    const std::lock_guard lock(tablesMutex());
    Json& table = loadedTable(name);
    if (!rows.is_object()) rows = Json::object();
    std::swap(table, rows);
    return rows;
}

double rowNumber(const Json& row, std::string_view key, double fallback) {
    if (!row.is_object()) return fallback;
    const auto it = row.find(key);
    if (it == row.end()) return fallback;
    if (it->is_number()) {
        const double number = it->get<double>();
        return std::isfinite(number) ? number : 0;
    }
    if (it->is_string()) return textNumber(it->get_ref<const std::string&>());
    if (it->is_boolean()) return it->get<bool>() ? 1 : 0;
    return 0;
}

// The same reading, truncated and wrapped; a fallback is an int already, so it comes back as it is.
int rowInt(const Json& row, std::string_view key, int fallback) { return truncated(rowNumber(row, key, fallback)); }

std::string rowText(const Json& row, std::string_view key) {
    if (!row.is_object()) return {};
    const auto it = row.find(key);
    if (it == row.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_float()) {
        const double number = it->get<double>();
        if (std::isfinite(number) && number == std::trunc(number) && std::abs(number) < 1e15)
            return std::to_string(static_cast<long long>(number));
    }
    return it->is_number() ? it->dump() : std::string();
}

const Json& datSheet(const std::string& table, std::string_view member) {
    const Json& rows = datTable(table);
    const auto it = rows.find(member);
    return it != rows.end() && it->is_object() ? *it : noObject();
}

const Json* rowOf(const Json& sheet, std::string_view key) {
    if (!sheet.is_object()) return nullptr;
    const auto it = sheet.find(key);
    return it != sheet.end() && it->is_object() ? &*it : nullptr;
}

const Json* rowOf(const Json& sheet, long long id) { return rowOf(sheet, std::to_string(id)); }

}  // namespace devserver::world
