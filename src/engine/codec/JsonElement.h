#pragma once

// A text kept in the fast reader's own form, so values are read from it directly without a
// Json tree; only the reader's names are declared here, its header stays in the .cpp files.
#include "engine/codec/JsonFwd.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace simdjson::dom {
class element;
class parser;
}  // namespace simdjson::dom

namespace engine::codec {

// One value of a read text; valid while its JsonDocument lives.
using JsonElement = simdjson::dom::element;

class JsonDocument {
public:
    JsonDocument();
    ~JsonDocument();
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    // Reads a text. False when the fast reader does not take it (damaged, nested past the cap,
    // an integer beyond 64 bits): parseJson then decides and gives the error text. An object
    // may name a key twice: its Json tree keeps the last value, so readers of a document that
    // look a key up or walk an object's members take care of that themselves.
    bool read(std::string_view text);
    // The same for a text kept with READ_SPARE bytes of room past its end (as readableText
    // keeps it), read where it lies: the reader loads whole blocks and may look past the end,
    // so a text without that room is first copied into the reader's own buffer, as read does.
    bool readInPlace(const std::string& text);
    // The top value of the last text read.
    const JsonElement& root() const { return *root_; }

private:
    std::unique_ptr<simdjson::dom::parser> parser_;
    std::unique_ptr<JsonElement> root_;
};

// The room past a text's end that lets a JsonDocument read it where it lies.
inline constexpr std::size_t READ_SPARE = 64;

// A copy of a text with READ_SPARE bytes of room (zeroed) past its end, for readInPlace.
std::string readableText(std::string_view text);

// The value as a Json tree (the same tree parseJson gives for its text).
Json toJson(const JsonElement& element);

// False when the value is an object naming a key twice (its own keys, not those of the values
// it holds).
bool repeatsNoKey(const JsonElement& object);

}  // namespace engine::codec
