#pragma once

#include "client/net/data/ProtoObj.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace client::net::data {

// The member kinds the walk of a read reply's object stores itself, without a call.
enum class FieldKind : std::uint8_t { OTHER, FLAG, INT, NUMBER, TEXT };

// One field of a record: its JSON key, how a JSON value is stored into the member (false
// when a nested record or list fails), and how the member reads back as JSON (into out).
struct FieldDesc {
    std::string_view name;
    bool (*decode)(ProtoObj& record, const Json& value);
    void (*read)(const ProtoObj& record, Json& out);
    // decode for a value of a read reply text.
    bool (*decodeElement)(ProtoObj& record, const engine::codec::JsonElement& value);
    // For a flag, int, number or text member: its kind and its place in bytes from the
    // record's ProtoObj, where the walk stores it as decodeElement would.
    FieldKind kind = FieldKind::OTHER;
    std::uint32_t offset = 0;
};

// The fields of one record type, looked up by JSON key. A derived record's table starts
// from its base's table; a field declared again replaces the base's.
class FieldTable {
public:
    FieldTable() = default;
    FieldTable(const FieldTable& base, const std::vector<FieldDesc>& own);

    const FieldDesc* find(std::string_view key) const;
    // The same for the next key of an object whose last known key named previous (null at
    // the object's start). Records of one type mostly arrive with their keys in the same
    // order, so the field that followed previous last time is tried before the lookup.
    const FieldDesc* findAfter(const FieldDesc* previous, std::string_view key) const;
    std::size_t size() const { return _byName.size(); }
    const std::vector<FieldDesc>& byName() const { return _byName; }
    bool empty() const { return _byName.empty(); }

private:
    void add(const FieldDesc& field);
    void buildIndex();

    std::vector<FieldDesc> _byName;  // sorted by name
    // An open-addressed index of the fields by name hash, at most half full; an empty slot has
    // field 0. Replies name several fields per record, so find() is on every decode's path.
    struct Slot {
        std::uint32_t hash = 0;   // low bits of the name's hash
        std::uint32_t field = 0;  // index in _byName plus one
    };
    std::vector<Slot> _index;
    // For each field (and, first, the object's start), the field that followed it last time,
    // plus one, or 0. Decodes on several threads may update it at once: any value kept is a
    // valid guess.
    std::unique_ptr<std::atomic<std::uint32_t>[]> _next;
};

}  // namespace client::net::data
