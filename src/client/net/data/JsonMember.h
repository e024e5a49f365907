#pragma once

#include "engine/codec/JsonFwd.h"

#include <string>
#include <string_view>

namespace client::net::data {

// Values and members of free JSON (a list entry, a settings file, a server-list entry, an
// order, a reply's plain object) read by the conversions a record's field takes
// (EcmaConvert), so a number written as a text, a missing member and a value that is no
// object mean the same wherever they are read.

// The member; null when the object is none or lacks it.
const engine::codec::Json& memberOf(const engine::codec::Json& object, std::string_view key);

// A value as an int field takes it: held within EcmaConvert's range, NaN (a word, an object) 0.
int intOf(const engine::codec::Json& value);
int intOf(const engine::codec::Json& object, std::string_view key);

// A value as a text field takes it ("12" for 12, "1.5", "true", a list's elements joined with
// commas), null and a missing member giving the empty text.
std::string textOf(const engine::codec::Json& value);
std::string textOf(const engine::codec::Json& object, std::string_view key);

}  // namespace client::net::data
