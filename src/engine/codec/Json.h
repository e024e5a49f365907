#pragma once

#include "engine/codec/JsonFwd.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine::codec {

// Json (see JsonFwd.h) is nlohmann's ordered_json: key order is kept and integers stay
// apart from doubles, so a reply read and written again keeps its shape.

// The outcome of a parse: the value, or the reason it could not be read.
struct JsonResult {
    std::optional<Json> value;
    std::string error;

    bool ok() const { return value.has_value(); }
    explicit operator bool() const { return ok(); }
};

// Parses text into a Json value; never throws. Depth is capped so hostile input cannot
// exhaust the stack. Time is linear in the size of the text, however many members an object
// has; a key given twice keeps its first place and its last value.
JsonResult parseJson(std::string_view text);

// The same result from the streaming reader alone, which parseJson falls back to for the
// texts its fast reader refuses. Slower; for comparing the two.
JsonResult parseJsonStreaming(std::string_view text);

// Writes a Json value as compact text; never throws (invalid UTF-8 is replaced).
std::string dumpJson(const Json& value);

// Appends a value as indented text, two spaces a level, as Json::dump(2) writes it (invalid
// UTF-8 replaced); inner lines start `indent` spaces further in, as in a value nested that deep.
void appendIndentedJson(std::string& out, const Json& value, unsigned indent);

// Appends a text as a JSON string, quoted and escaped as both of the above write it.
void appendJsonString(std::string& out, std::string_view text);
// True when a text goes out as it is between the quotes: printable ASCII other than the quote
// and the backslash, and well-formed UTF-8.
bool isPlainJsonText(std::string_view text);

// Writes a finite double at `first` as the two above write it (the shortest digits that read
// back, "3.0" for whole values, exponent form from 1e16 up and below 1e-4) and returns the
// end; `last - first` is at least 32.
char* writeJsonDouble(char* first, char* last, double value);

// Number to text as ECMAScript writes it: the shortest text that reads back as the same
// double, "100" for integral values, exponent form from 1e21 up and below 1e-6,
// "0" for -0, "NaN", "Infinity", "-Infinity".
std::string numberToText(double value);

// The same for a Json number (integers print as integers); other values give dumpJson.
std::string numberToText(const Json& value);

}  // namespace engine::codec
