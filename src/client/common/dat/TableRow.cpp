/*
 * Fills a record from an object's keys or a list's positions, through the field table its class
 * declares.
 */
#include "client/common/dat/TableRow.h"

#include <string>

#include "client/net/data/FieldTable.h"
#include "engine/codec/Json.h"

namespace client::common::dat {

bool TableRow::fromObject(const net::data::Json& value) {
    const net::data::FieldTable& table = fields();
    if (value.is_object()) {
        for (const auto& [key, member] : value.items())
            if (const auto* field = table.find(key)) field->decode(*this, member);
    } else if (value.is_array()) {
        // A position serves as the field's name: element 0 goes to a field named "0", if there is
        // one.
        for (std::size_t index = 0; index < value.size(); ++index)
            if (const auto* field = table.find(std::to_string(index))) field->decode(*this, value[index]);
    }
    // A null or a bare number also ends here, with the fields left untouched.
    return true;
}

}  // namespace client::common::dat
