#pragma once

#include "client/net/data/ProtoObj.h"
#include "engine/codec/JsonElement.h"

#include <string_view>

namespace client::net::data {

// The conversions a reply value goes through on its way into a typed field, as ECMAScript
// defines them (ToInt32, ToNumber, ToString, ToBoolean). The game code uses them too, for
// the plain JSON elements of lists and free objects.
class EcmaConvert {
public:
    EcmaConvert() = delete;

    // Null, false, 0, NaN and the empty text: the values that carry nothing.
    static bool isEmpty(const Json& value);

    // Numbers as they are, texts read as decimal numbers (NaN when they are none), true 1,
    // false and null 0, objects NaN; an array reads as the text of its joined elements.
    static double toNumber(const Json& value);
    // toNumber truncated toward zero and wrapped to 32 bits; NaN and infinities give 0.
    static int toInt32(const Json& value);
    static int toInt32(double number);
    // Null gives no text; 12 gives "12", 1.5 "1.5", true "true", an object "[object Object]",
    // an array its elements joined with commas.
    static String toText(const Json& value);
    // 0, NaN, null, false and the empty text are false; everything else is true ("0" too).
    static bool toBoolean(const Json& value);

    // The same conversions of a value of a read reply text.
    static bool elementIsEmpty(const engine::codec::JsonElement& value);
    static double elementToNumber(const engine::codec::JsonElement& value);
    static int elementToInt32(const engine::codec::JsonElement& value);
    static String elementToText(const engine::codec::JsonElement& value);
    static bool elementToBoolean(const engine::codec::JsonElement& value);

    // ECMAScript's reading of a text as a number: surrounding white space is dropped, the
    // empty text is 0, "Infinity" and hex, octal and binary forms are read, anything else NaN.
    static double textToNumber(std::string_view text);
};

}  // namespace client::net::data
