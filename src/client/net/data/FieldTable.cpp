#include "client/net/data/FieldTable.h"

#include <algorithm>

namespace client::net::data {

namespace {
bool nameLess(const FieldDesc& field, std::string_view key) { return field.name < key; }
}  // namespace

FieldTable::FieldTable(const FieldTable& base, const std::vector<FieldDesc>& own) : _byName(base._byName) {
    _byName.reserve(_byName.size() + own.size());
    for (const FieldDesc& field : own) add(field);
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
    auto at = std::lower_bound(_byName.begin(), _byName.end(), key, nameLess);
    return at != _byName.end() && at->name == key ? &*at : nullptr;
}

}  // namespace client::net::data
