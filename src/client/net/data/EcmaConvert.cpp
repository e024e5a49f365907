/*
 * Turns loosely typed JSON values into numbers, ints, texts and flags by ECMAScript's rules. Two
 * parallel sets of switches do it, one over Json trees and one over simdjson elements, and both
 * must agree, since the same reply value may arrive by either road. Texts from both meet in
 * textToNumber, which trims, picks a radix or checks the decimal grammar, and can still return an
 * infinity; its callers here then apply bounded. Arrays become comma-joined text through
 * appendJoined, and the element functions build a Json tree first to reach it. No state is kept
 * between calls.
 */
#include "client/net/data/EcmaConvert.h"

#include "engine/codec/Json.h"

#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <string>

namespace client::net::data {

namespace {

// ECMAScript white space and line terminators, as UTF-8 sequences.
std::size_t whiteSpaceLength(std::string_view text, std::size_t at) {
    static constexpr std::string_view MULTI_BYTE[] = {
        "\xC2\xA0",                      // no-break space
        "\xEF\xBB\xBF",                  // byte order mark
        "\xE1\x9A\x80",                  // ogham space mark
        "\xE2\x80\xA8", "\xE2\x80\xA9",  // line and paragraph separators
        "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80",
    };
    // The caller keeps at below text.size(), so this read is in range; a result of 0 means no
    // white space starts here.
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return 1;
    const std::string_view rest = text.substr(at);
    for (std::string_view space : MULTI_BYTE) {
        if (rest.substr(0, space.size()) == space) return space.size();
    }
    // U+2000 to U+200A
    if (rest.size() >= 3 && c == 0xE2 && static_cast<unsigned char>(rest[1]) == 0x80 &&
        static_cast<unsigned char>(rest[2]) >= 0x80 && static_cast<unsigned char>(rest[2]) <= 0x8A) {
        return 3;
    }
    return 0;
}

std::string_view trimWhiteSpace(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t n = whiteSpaceLength(text, begin);
        if (n == 0) break;
        begin += n;
    }
    text = text.substr(begin);
    // Trailing white space: scan forward and remember where the last non-space ended.
    std::size_t end = 0;
    // Stepping one byte at a time through other characters is harmless: no white space sequence
    // starts with a UTF-8 continuation byte, so none can match in the middle of a character. For
    // "a b " end becomes 1, then 3, and the last space leaves it there.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t n = whiteSpaceLength(text, at);
        if (n == 0) {
            ++at;
            end = at;
        } else {
            at += n;
        }
    }
    return text.substr(0, end);
}

// Gives NaN on the first character that is no digit of the radix: 'g' is worth 16 and fails for
// 16, '8' fails for 8. "1F" runs 1, then 1 * 16 + 15 = 31. Summing in a double means a long run of
// digits loses low bits or reaches infinity instead of wrapping round.
double radixToNumber(std::string_view digits, int radix) {
    if (digits.empty()) return NAN;
    double value = 0;
    for (char c : digits) {
        int d;
        if (c >= '0' && c <= '9') {
            d = c - '0';
        } else if (c >= 'a' && c <= 'z') {
            d = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'Z') {
            d = c - 'A' + 10;
        } else {
            return NAN;
        }
        if (d >= radix) return NAN;
        value = value * radix + d;
    }
    return value;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the StrDecimalLiteral grammar (sign already removed) before handing it to
// from_chars, which would accept some forms ECMAScript does not and the other way round.
bool isDecimalLiteral(std::string_view text) {
    std::size_t at = 0;
    std::size_t intDigits = 0;
    while (at < text.size() && isDigit(text[at])) ++at, ++intDigits;
    std::size_t fracDigits = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && isDigit(text[at])) ++at, ++fracDigits;
    }
    // A lone dot or an empty text (what a lone sign leaves) has no digit on either side and is no
    // number, while "1." and ".5" pass.
    if (intDigits + fracDigits == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        std::size_t expDigits = 0;
        while (at < text.size() && isDigit(text[at])) ++at, ++expDigits;
        // "1e" and "1e+" are refused: an exponent mark needs a digit after it.
        if (expDigits == 0) return false;
    }
    return at == text.size();
}

double decimalToNumber(std::string_view text) {
    // from_chars does not take "1." or ".5" in every library version; give it a full form.
    std::string literal(text);
    const std::size_t dot = literal.find('.');
    if (dot != std::string::npos) {
        // ".5" becomes "0.5"; the dot has then moved, so it is looked up again below.
        if (dot == 0) literal.insert(0, "0");
        const std::size_t afterDot = literal.find('.') + 1;
        if (afterDot == literal.size() || !isDigit(literal[afterDot])) literal.insert(afterDot, "0");
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(literal.data(), literal.data() + literal.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too large becomes Infinity, too small becomes 0, as in ECMAScript.
        const std::size_t e = literal.find_first_of("eE");
        const bool tiny = e != std::string::npos && e + 1 < literal.size() && literal[e + 1] == '-';
        return tiny ? 0.0 : INFINITY;
    }
    // A partial read counts as a failure, so the number is that of the whole text or NaN.
    if (ec != std::errc() || end != literal.data() + literal.size()) return NAN;
    return value;
}

// Declared ahead because it and appendElementText call each other for nested arrays.
void appendJoined(const Json& array, std::string& out);

// ToString of an array element inside a join: null becomes the empty text.
void appendElementText(const Json& element, std::string& out) {
    if (element.is_null()) return;
    if (element.is_array()) {
        appendJoined(element, out);
        return;
    }
    out += EcmaConvert::toText(element).value_or(std::string());
}

void appendJoined(const Json& array, std::string& out) {
    // A flag rather than a test for an empty out: out may already hold an outer array's text, and
    // an empty first element still needs its comma. [null, 1] gives ",1" and [1, [2, null]] gives
    // "1,2,".
    bool first = true;
    for (const Json& element : array) {
        if (!first) out += ',';
        first = false;
        appendElementText(element, out);
    }
}

}  // namespace

bool EcmaConvert::isEmpty(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
        case Json::value_t::discarded:
            return true;
        case Json::value_t::boolean:
            return !value.get<bool>();
        case Json::value_t::number_integer:
            return value.get<Json::number_integer_t>() == 0;
        case Json::value_t::number_unsigned:
            return value.get<Json::number_unsigned_t>() == 0;
        case Json::value_t::number_float: {
            const double d = value.get<double>();
            // -0.0 compares equal to 0, so it is empty as well.
            return d == 0 || std::isnan(d);
        }
        case Json::value_t::string:
            return value.get_ref<const std::string&>().empty();
        default:
            // Lists and objects count as carrying something even with no entries.
            return false;
    }
}

double EcmaConvert::toNumber(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return 0;
        case Json::value_t::boolean:
            return value.get<bool>() ? 1 : 0;
        case Json::value_t::number_integer:
            return bounded(static_cast<double>(value.get<Json::number_integer_t>()));
        case Json::value_t::number_unsigned:
            return bounded(static_cast<double>(value.get<Json::number_unsigned_t>()));
        case Json::value_t::number_float:
            return bounded(value.get<double>());
        case Json::value_t::string:
            return bounded(textToNumber(value.get_ref<const std::string&>()));
        case Json::value_t::array: {
            // The joined text decides the outcome: [] joins to "" and gives 0, [5] to "5" and
            // gives 5, [1, 2] to "1,2" and gives NaN.
            std::string joined;
            appendJoined(value, joined);
            return bounded(textToNumber(joined));
        }
        default:
            return NAN;
    }
}

int EcmaConvert::toInt32(double number) {
    // Tested first because std::clamp does not turn NaN into a number and casting NaN to int is
    // undefined.
    if (std::isnan(number)) return 0;
    // Clamping comes before the cast, as a double beyond int's range has no defined conversion.
    // -3.7 gives -3 and 3e9 gives 2080374783, the value of HIGHEST_INT.
    return static_cast<int>(std::trunc(std::clamp(number, double{LOWEST_INT}, double{HIGHEST_INT})));
}

int EcmaConvert::toInt32(const Json& value) { return toInt32(toNumber(value)); }

String EcmaConvert::toText(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
        case Json::value_t::discarded:
            return std::nullopt;
        case Json::value_t::boolean:
            return std::string(value.get<bool>() ? "true" : "false");
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            // Integers print exactly, so ids above 2^53 survive the trip into a text field.
            return engine::codec::numberToText(value);
        case Json::value_t::string:
            return value.get<std::string>();
        case Json::value_t::array: {
            std::string joined;
            appendJoined(value, joined);
            return joined;
        }
        default:
            return std::string("[object Object]");
    }
}

bool EcmaConvert::toBoolean(const Json& value) {
    if (value.is_object() || value.is_array()) return true;
    // Tests the text's length, not its meaning, so " " is true although toNumber makes it 0.
    return !isEmpty(value);
}

// A read value takes the same road as its Json form. Lists and objects, rare in a plain field,
// are converted to Json first so their joined text comes from one place.
using Element = engine::codec::JsonElement;
using ElementType = simdjson::dom::element_type;

bool EcmaConvert::elementIsEmpty(const Element& value) {
    // The type picked by the switch is what makes each value_unsafe call below valid: it skips
    // simdjson's error check, so a case must read only the type it names.
    switch (value.type()) {
        case ElementType::NULL_VALUE:
            return true;
        case ElementType::BOOL:
            return !value.get_bool().value_unsafe();
        case ElementType::INT64:
            return value.get_int64().value_unsafe() == 0;
        case ElementType::UINT64:
            return value.get_uint64().value_unsafe() == 0;
        case ElementType::DOUBLE: {
            const double d = value.get_double().value_unsafe();
            return d == 0 || std::isnan(d);
        }
        case ElementType::STRING:
            return value.get_string().value_unsafe().empty();
        default:
            return false;
    }
}

double EcmaConvert::elementToNumber(const Element& value) {
    switch (value.type()) {
        case ElementType::NULL_VALUE:
            return 0;
        case ElementType::BOOL:
            return value.get_bool().value_unsafe() ? 1 : 0;
        case ElementType::INT64:
            return bounded(static_cast<double>(value.get_int64().value_unsafe()));
        case ElementType::UINT64:
            // simdjson uses UINT64 just for integers above the int64 range, so bounded brings each
            // of these to NUMBER_LIMIT.
            return bounded(static_cast<double>(value.get_uint64().value_unsafe()));
        case ElementType::DOUBLE:
            return bounded(value.get_double().value_unsafe());
        case ElementType::STRING:
            return bounded(textToNumber(value.get_string().value_unsafe()));
        case ElementType::ARRAY:
            return toNumber(engine::codec::toJson(value));
        default:
            return NAN;
    }
}

int EcmaConvert::elementToInt32(const Element& value) {
    // Ints, as they mostly come, are held to the range without a detour through a double.
    if (value.type() == ElementType::INT64)
        return static_cast<int>(std::clamp<std::int64_t>(value.get_int64().value_unsafe(), LOWEST_INT, HIGHEST_INT));
    return toInt32(elementToNumber(value));
}

String EcmaConvert::elementToText(const Element& value) {
    switch (value.type()) {
        case ElementType::NULL_VALUE:
            return std::nullopt;
        case ElementType::BOOL:
            return std::string(value.get_bool().value_unsafe() ? "true" : "false");
        case ElementType::INT64:
            return std::to_string(value.get_int64().value_unsafe());
        case ElementType::UINT64:
            return std::to_string(value.get_uint64().value_unsafe());
        case ElementType::DOUBLE:
            return engine::codec::numberToText(value.get_double().value_unsafe());
        case ElementType::STRING:
            // Copied, because the view points into the simdjson document's own buffer, which may
            // go before the text does.
            return std::string(value.get_string().value_unsafe());
        case ElementType::ARRAY:
            return toText(engine::codec::toJson(value));
        default:
            return std::string("[object Object]");
    }
}

bool EcmaConvert::elementToBoolean(const Element& value) {
    switch (value.type()) {
        case ElementType::BOOL:
            return value.get_bool().value_unsafe();
        case ElementType::OBJECT:
        case ElementType::ARRAY:
            return true;
        default:
            return !elementIsEmpty(value);
    }
}

double EcmaConvert::textToNumber(std::string_view text) {
    text = trimWhiteSpace(text);
    if (text.empty()) return 0;
    // The prefix forms are tested before the sign is taken off, so "-0x10" never reaches them and
    // ends as NaN. A bare "0x" fails the size test and is refused by the decimal check. "0x1F"
    // gives 31.
    if (text.size() > 2 && text[0] == '0') {
        switch (text[1]) {
            case 'x':
            case 'X':
                return radixToNumber(text.substr(2), 16);
            case 'o':
            case 'O':
                return radixToNumber(text.substr(2), 8);
            case 'b':
            case 'B':
                return radixToNumber(text.substr(2), 2);
            default:
                // A plain leading zero means nothing: "010" is read as decimal 10.
                break;
        }
    }
    double sign = 1;
    if (text[0] == '+' || text[0] == '-') {
        if (text[0] == '-') sign = -1;
        text.remove_prefix(1);
    }
    // Matched by exact case and after the sign, so "-Infinity" works and "infinity" gives NaN.
    if (text == "Infinity") return sign * INFINITY;
    if (!isDecimalLiteral(text)) return NAN;
    // The sign is multiplied in, so "-0" keeps its sign as -0.0.
    return sign * decimalToNumber(text);
}

}  // namespace client::net::data
