#pragma once

// Typed rows of the static tables. A sheet's rows are records declared with RECORD and FIELD
// (client/net/data/RecordField.h), as replies are, and a sheet is named once, with its row type:
//
//     class RoleRow : public TableRow {
//     public:
//         RECORD(RoleRow, TableRow);
//         FIELD(String, name);
//         FIELD(int, apt, 0);
//     };
//     inline constexpr SheetName<RoleRow> ROLE_SHEET{DatType::Role, "Role"};
//
//     const RoleRow* row = dat::row(ROLE_SHEET, roleId);          // or null
//     for (const RoleRow& row : dat::sheet(ROLE_SHEET).rows()) ...
//
// A sheet is decoded into its records once, when it is first asked for, and indexed by key
// then, so a lookup costs the same however many rows the sheet has; it is kept until
// DatTool::reset. The table's own JSON (DatTool::getDatObj) stays as it was. A row is read whole
// (TableRow): a value that does not fit its field leaves that field at its default.
//
// The one number rule of the rows is FIELD's, the reply records' rule (EcmaConvert): an int
// field takes a number truncated toward zero and a text read as a decimal number ("12" is 12,
// "" and "abc" are 0), a double field the same without truncating, and a String field a text
// as it is and a number as its shortest decimal text (1.5 is "1.5", 3 is "3"); a key the row
// lacks keeps the field's default. The tables hold both numbers and numeric texts (the lists
// of the crew combinations and fusions, the titles' flags) and fractions (growth rates), so
// neither the rule that takes numbers only nor the one that prints numbers as integers keeps
// every value; and with the replies' rule a value reads alike in a table row and in a reply.

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "client/common/dat/TableRow.h"
#include "client/net/data/ProtoObj.h"

namespace client::common::dat {

// The field types of the row records, as the reply records name them.
using net::data::Json;
using net::data::String;

// Where the rows of a sheet are: member of table, an object keyed by id ("Role" of table
// "Role") or a list (keyed by position, "0" first); or, with no member, the table's own
// members, each a row named by its id (table "Skill"), decoded one at a time as they are
// asked for.
template <class Row>
struct SheetName {
    std::string_view table;
    std::string_view member;
};

namespace detail {

using MakeRow = std::unique_ptr<net::data::ProtoObj> (*)();

// One row of a sheet with its key.
struct SheetEntry {
    const std::string* key;
    const net::data::ProtoObj* row;
};

// The decoded rows of one sheet as records of one type, by key.
class SheetRows {
public:
    virtual ~SheetRows() = default;
    // The row of key, or null.
    virtual const net::data::ProtoObj* find(std::string_view key) const = 0;
    // Every row, in the sheet's order.
    virtual const std::vector<SheetEntry>& entries() const = 0;
};

// The rows of a sheet decoded as make() records, decoded and indexed on the first call (for
// that type) and kept; a sheet whose table or member is missing has no rows, and is looked for
// again on the next call.
std::shared_ptr<const SheetRows> sheetRows(std::string_view table, std::string_view member, const std::type_info& type,
                                           MakeRow make);
// The rows of no sheet.
const std::shared_ptr<const SheetRows>& noRows();
// Forgets every decoded sheet (DatTool::reset).
void forgetSheets();
// The decimal text of id in buffer.
std::string_view idText(long long id, char (&buffer)[24]);

}  // namespace detail

// The rows of one sheet, typed. A cheap handle that keeps the decoded rows alive.
template <class Row>
class Sheet {
public:
    // A sheet without rows.
    Sheet() : _rows(detail::noRows()) {}
    explicit Sheet(std::shared_ptr<const detail::SheetRows> rows) : _rows(std::move(rows)) {}

    // The row of a key: a text as it is, a number as its decimal text; null when there is none.
    const Row* find(std::string_view key) const { return static_cast<const Row*>(_rows->find(key)); }
    const Row* find(long long id) const {
        char buffer[24];
        return find(detail::idText(id, buffer));
    }

    // A row with its key, for loops over entries().
    struct Entry {
        const std::string& key;
        const Row& row;
    };

    template <class Value>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Value;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Value;
        explicit Iterator(std::vector<detail::SheetEntry>::const_iterator at) : _at(at) {}
        Value operator*() const {
            if constexpr (std::is_same_v<Value, Entry>) {
                return Entry{*_at->key, *static_cast<const Row*>(_at->row)};
            } else {
                return *static_cast<const Row*>(_at->row);
            }
        }
        Iterator& operator++() {
            ++_at;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++_at;
            return before;
        }
        bool operator==(const Iterator& other) const { return _at == other._at; }

    private:
        std::vector<detail::SheetEntry>::const_iterator _at;
    };

    template <class Value>
    struct Range {
        Iterator<Value> first;
        Iterator<Value> last;
        Iterator<Value> begin() const { return first; }
        Iterator<Value> end() const { return last; }
    };

    // Every row, in the sheet's order.
    Range<const Row&> rows() const { return {Iterator<const Row&>(all().begin()), Iterator<const Row&>(all().end())}; }
    // Every row with its key, in the sheet's order.
    Range<Entry> entries() const { return {Iterator<Entry>(all().begin()), Iterator<Entry>(all().end())}; }
    std::size_t size() const { return all().size(); }
    bool empty() const { return all().empty(); }

private:
    const std::vector<detail::SheetEntry>& all() const { return _rows->entries(); }

    std::shared_ptr<const detail::SheetRows> _rows;
};

// The sheet named, its rows decoded once.
template <class Row>
Sheet<Row> sheet(const SheetName<Row>& name) {
    static_assert(std::is_base_of_v<TableRow, Row>, "a sheet's rows are TableRow records");
    return Sheet<Row>(
        detail::sheetRows(name.table, name.member, typeid(Row),
                          []() -> std::unique_ptr<net::data::ProtoObj> { return std::make_unique<Row>(); }));
}

// A text field of a row (text(row, &RoleRow::name)); empty without a row or a value.
template <class Row>
std::string text(const Row* row, const String Row::*field) {
    return row && row->*field ? *(row->*field) : std::string();
}

// The row of key in the sheet named, or null. For many lookups take the sheet once.
template <class Row, class Key>
const Row* row(const SheetName<Row>& name, const Key& key) {
    return sheet(name).find(key);
}

}  // namespace client::common::dat
