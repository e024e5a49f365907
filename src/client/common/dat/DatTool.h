#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace client::common::dat {

// Reads the static tables. A table file is opened on its first use and decoded only to its
// top level; a member is decoded when it is first asked for, and then kept for the run,
// so every reader shares the one decoded object. A missing or damaged file or member
// gives no value (null) and a trace; the game goes on without it.
class DatTool {
public:
    using Json = nlohmann::ordered_json;
    using Row = std::shared_ptr<Json>;
    // Finds a file below the resource root ("dat/Role.dat"); none when it is absent.
    using FileResolver = std::function<std::optional<std::filesystem::path>(const std::string&)>;

    // A member name: a text as it is, a number as its decimal text, so 21010001 and
    // "21010001" name the same member.
    class Key {
    public:
        Key(std::string_view text) : _text(text) {}
        Key(const char* text) : _text(text ? text : "") {}
        Key(const std::string& text) : _text(text) {}
        Key(int value) : _text(std::to_string(value)) {}
        Key(long value) : _text(std::to_string(value)) {}
        Key(long long value) : _text(std::to_string(value)) {}
        Key(double value);
        Key(const Json& value);

        const std::string& text() const { return _text; }

    private:
        std::string _text;
    };

    DatTool() = delete;

    // The decoded member of table file named by key, or null.
    static Row getDatObj(std::string_view file, const Key& key);
    // The file's top object, opened on first use; members already decoded are gone from it.
    static Row getDatFileObj(std::string_view name);
    // The names of the file's members in the file's order, as it was opened (decoded members
    // too); null when the file cannot be opened.
    static const std::vector<std::string>* memberNames(std::string_view name);
    // The row of an item of a kind whose table is keyed by item id (skills, equipment,
    // gift packs, auxiliary and special items).
    static Row getItemObj(long long id);
    // The row of sheet "Role" of table "Role" for that id.
    static Row getRoleObj(long long roleId);

    // Every crew member id of sheet "Role"; sorted ascending when sort is true.
    static std::vector<long long> getAllRoleId(bool sort = true);
    // Every existing equipment id of the handbook's ranges; sorted by aptitude, then id.
    static std::vector<long long> getAllEquipId(bool sort = true);
    // Every existing skill id of the handbook's ranges; sorted by aptitude, then id.
    static std::vector<long long> getAllSkillId(bool sort = true);
    // The refining materials' rows, in the order tried.
    static std::vector<Row> getAllJingLianId();

    // Points lookups somewhere else than the resource folders (tools and tests).
    static void setFileResolver(FileResolver resolver);
    // Forgets every cached file, member and typed sheet (Sheet.h), and the resolver (tests).
    static void reset();
};

}  // namespace client::common::dat
