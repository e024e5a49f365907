#include "client/net/data/FieldTable.h"

#include "engine/codec/KeyHash.h"

#include <algorithm>
#include <bit>

namespace client::net::data {

namespace {
bool nameLess(const FieldDesc& field, std::string_view key) { return field.name < key; }
}  // namespace

FieldTable::FieldTable(const FieldTable& base, const std::vector<FieldDesc>& own) : _byName(base._byName) {
    _byName.reserve(_byName.size() + own.size());
    for (const FieldDesc& field : own) add(field);
    buildIndex();
}

void FieldTable::buildIndex() {
    _next = std::make_unique<std::atomic<std::uint32_t>[]>(_byName.size() + 1);
    _index.assign(std::bit_ceil(2 * _byName.size()), Slot{});
    const std::size_t mask = _index.size() - 1;
    for (std::size_t i = 0; i < _byName.size(); ++i) {
        const std::uint64_t hash = engine::codec::keyHash(_byName[i].name);
        std::size_t at = hash & mask;
        while (_index[at].field != 0) at = (at + 1) & mask;
        _index[at] = Slot{static_cast<std::uint32_t>(hash), static_cast<std::uint32_t>(i + 1)};
    }
}

void FieldTable::add(const FieldDesc& field) {
    auto at = std::lower_bound(_byName.begin(), _byName.end(), field.name, nameLess);
    if (at != _byName.end() && at->name == field.name) {
        *at = field;
    } else {
        _byName.insert(at, field);
    }
}

// find and findAfter are defined in ProtoObj.cpp, beside the member walk that calls them for
// every member of a decoded object, so they are compiled into it.

}  // namespace client::net::data
