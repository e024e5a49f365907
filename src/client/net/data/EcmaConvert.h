#pragma once

#include "client/net/data/ProtoObj.h"
#include "engine/codec/JsonElement.h"

#include <cstdint>
#include <string_view>

namespace client::net::data {

// The conversions a reply value goes through on its way into a typed field, as ECMAScript
// defines them (ToNumber, ToString, ToBoolean; ToInt32 held to a range), with numbers held to
// ranges a screen can compute with. The game code uses them too, for the plain JSON elements
// of lists and free objects.
class EcmaConvert {
public:
    EcmaConvert() = delete;

    // The range of the ints a reply gives: a number beyond it is taken as its nearer end. The
    // difference of any two of them fits an int, and so does a sum with a constant of up to 2^26
    // (67,108,864: a count and one, an id and a picture base of 42,000,000) or a small constant
    // less one of them, so a screen computing with them cannot overflow. No count or id lies that
    // far below zero, and seconds since 1970 fit until 2035.
    static constexpr int LOWEST_INT = -(1 << 26);
    static constexpr int HIGHEST_INT = 0x7FFFFFFF - (1 << 26);
    // The largest number a reply gives (and the smallest, negated), infinities included: 2^53,
    // up to which integers are exact. Milliseconds since 1970 fit, and a number converted to a
    // 64-bit integer cannot overflow.
    static constexpr double NUMBER_LIMIT = 9007199254740992.0;

    // Null, false, 0, NaN and the empty text: the values that carry nothing.
    static bool isEmpty(const Json& value);

    // Numbers as they are, texts read as decimal numbers (NaN when they are none), true 1,
    // false and null 0, objects NaN; an array reads as the text of its joined elements. The
    // number is held within NUMBER_LIMIT (NaN stays NaN).
    static double toNumber(const Json& value);
    // toNumber truncated toward zero and held within LOWEST_INT and HIGHEST_INT; NaN gives 0.
    static int toInt32(const Json& value);
    static int toInt32(double number);
    // A figure computed from a record's ints (a sum of two, a multiple of one), held to their
    // range: the computation is done in 64 bits, where ints of the range cannot overflow.
    static constexpr int held(std::int64_t figure) {
        return figure < LOWEST_INT ? LOWEST_INT : figure > HIGHEST_INT ? HIGHEST_INT : static_cast<int>(figure);
    }
    // A number held within NUMBER_LIMIT; NaN stays NaN.
    static double bounded(double number) {
        if (number > NUMBER_LIMIT) return NUMBER_LIMIT;
        if (number < -NUMBER_LIMIT) return -NUMBER_LIMIT;
        return number;
    }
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
