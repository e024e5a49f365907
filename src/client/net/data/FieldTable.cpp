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

const FieldDesc* FieldTable::find(std::string_view key) const {
    if (_byName.empty()) return nullptr;
    const std::uint64_t hash = engine::codec::keyHash(key);
    const std::size_t mask = _index.size() - 1;
    // The probe ends at an empty slot, and half the slots are empty.
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot slot = _index[at];
        if (slot.field == 0) return nullptr;
        if (slot.hash == static_cast<std::uint32_t>(hash) && engine::codec::sameKey(_byName[slot.field - 1].name, key))
            return &_byName[slot.field - 1];
    }
}

const FieldDesc* FieldTable::findAfter(const FieldDesc* previous, std::string_view key) const {
    if (_byName.empty()) return nullptr;
    std::atomic<std::uint32_t>& next = _next[previous == nullptr ? 0 : previous - _byName.data() + 1];
    const std::uint32_t guess = next.load(std::memory_order_relaxed);
    if (guess != 0 && engine::codec::sameKey(_byName[guess - 1].name, key)) return &_byName[guess - 1];
    const FieldDesc* found = find(key);
    if (found != nullptr) next.store(static_cast<std::uint32_t>(found - _byName.data() + 1), std::memory_order_relaxed);
    return found;
}

}  // namespace client::net::data
