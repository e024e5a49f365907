#include "client/common/dat/Sheet.h"

#include <charconv>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "client/common/dat/DatTool.h"
#include "engine/codec/Json.h"

namespace client::common::dat::detail {

namespace {

using net::data::ProtoObj;

// The rows of a member holding them (an object keyed by id, or a list keyed by position),
// decoded all at once: the member is decoded whole anyway.
class MemberSheet final : public SheetRows {
public:
    MemberSheet(const engine::codec::Json& member, MakeRow make) {
        const bool list = member.is_array();
        if (!list && !member.is_object()) return;
        _keys.reserve(member.size());
        _rows.reserve(member.size());
        std::size_t position = 0;
        for (const auto& item : member.items()) {
            const std::size_t at = position++;
            // A row stored as null holds nothing, as a null member holds nothing.
            if (item.value().is_null()) continue;
            _keys.push_back(list ? std::to_string(at) : item.key());
            _rows.push_back(make());
            _rows.back()->fromObject(item.value());
        }
        _entries.reserve(_rows.size());
        _index.reserve(_rows.size());
        for (std::size_t i = 0; i < _rows.size(); ++i) {
            _entries.push_back({&_keys[i], _rows[i].get()});
            // The first of two rows of one key is the one found, as a search from the start finds it.
            _index.emplace(_keys[i], _rows[i].get());
        }
    }

    const ProtoObj* find(std::string_view key) const override {
        const auto it = _index.find(key);
        return it == _index.end() ? nullptr : it->second;
    }
    const std::vector<SheetEntry>& entries() const override { return _entries; }

private:
    std::vector<std::string> _keys;
    std::vector<std::unique_ptr<ProtoObj>> _rows;
    std::vector<SheetEntry> _entries;
    std::unordered_map<std::string_view, const ProtoObj*> _index;
};

// The rows of a table whose members are the rows, each decoded when it is first asked for (as
// DatTool decodes it), or all of them when every row is asked for.
class TableSheet final : public SheetRows {
public:
    TableSheet(std::string table, const std::vector<std::string>& names, MakeRow make)
        : _table(std::move(table)), _names(names), _make(make) {
        _slots.reserve(_names.size());
        for (const std::string& name : _names) _slots.emplace(name, Slot{});
    }

    const ProtoObj* find(std::string_view key) const override {
        const auto it = _slots.find(key);
        if (it == _slots.end()) return nullptr;
        Slot& slot = it->second;
        if (!slot.tried) {
            slot.tried = true;
            if (const auto member = DatTool::getDatObj(_table, key)) {
                slot.row = _make();
                slot.row->fromObject(*member);
            }
        }
        return slot.row.get();
    }

    const std::vector<SheetEntry>& entries() const override {
        if (!_complete) {
            _complete = true;
            for (const std::string& name : _names)
                if (const ProtoObj* row = find(name)) _entries.push_back({&name, row});
        }
        return _entries;
    }

private:
    struct Slot {
        bool tried = false;
        std::unique_ptr<ProtoObj> row;
    };

    std::string _table;
    std::vector<std::string> _names;
    MakeRow _make;
    // Keyed by views of _names, which never changes.
    mutable std::unordered_map<std::string_view, Slot> _slots;
    mutable std::vector<SheetEntry> _entries;
    mutable bool _complete = false;
};

class NoRows final : public SheetRows {
public:
    const ProtoObj* find(std::string_view) const override { return nullptr; }
    const std::vector<SheetEntry>& entries() const override { return _none; }

private:
    std::vector<SheetEntry> _none;
};

struct SheetKey {
    std::string table;
    std::string member;
    std::type_index type;
};

struct SheetKeyView {
    std::string_view table;
    std::string_view member;
    std::type_index type;
};

struct KeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        if (const int c = std::string_view(a.table).compare(b.table); c != 0) return c < 0;
        if (const int c = std::string_view(a.member).compare(b.member); c != 0) return c < 0;
        return a.type < b.type;
    }
};

std::map<SheetKey, std::shared_ptr<const SheetRows>, KeyLess>& sheets() {
    static std::map<SheetKey, std::shared_ptr<const SheetRows>, KeyLess> decoded;
    return decoded;
}

}  // namespace

std::shared_ptr<const SheetRows> sheetRows(std::string_view table, std::string_view member, const std::type_info& type,
                                           MakeRow make) {
    auto& decoded = sheets();
    const SheetKeyView key{table, member, std::type_index(type)};
    if (const auto it = decoded.find(key); it != decoded.end()) return it->second;
    std::shared_ptr<const SheetRows> rows;
    if (member.empty()) {
        if (const auto* names = DatTool::memberNames(table))
            rows = std::make_shared<TableSheet>(std::string(table), *names, make);
    } else if (const auto value = DatTool::getDatObj(table, member)) {
        rows = std::make_shared<MemberSheet>(*value, make);
    }
    if (!rows) return noRows();
    decoded.emplace(SheetKey{std::string(table), std::string(member), key.type}, rows);
    return rows;
}

const std::shared_ptr<const SheetRows>& noRows() {
    static const std::shared_ptr<const SheetRows> none = std::make_shared<NoRows>();
    return none;
}

void forgetSheets() { sheets().clear(); }

std::string_view idText(long long id, char (&buffer)[24]) {
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, id).ptr;
    return {buffer, static_cast<std::size_t>(end - buffer)};
}

}  // namespace client::common::dat::detail
