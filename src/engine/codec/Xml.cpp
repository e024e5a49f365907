/*
 * Parses XML text with pugixml and reads typed values from a node's attributes. parseXml reports
 * failure through the result's error text and hands over a document only on success. The number
 * and flag readers share one path: xmlText fetches the attribute, trimmed cuts the blanks around
 * it, and the whole remainder must convert or the fallback is returned.
 */
#include "engine/codec/Xml.h"

#include <charconv>
#include <cstring>
#include <new>

namespace engine::codec {
namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

XmlResult parseXml(std::string_view text) {
    XmlResult result;
    try {
        auto document = std::make_unique<pugi::xml_document>();
        pugi::xml_parse_result parsed =
            document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
        if (!parsed) {
            result.error = std::string("XML: ") + parsed.description() + " at byte " + std::to_string(parsed.offset);
            return result;
        }
        // Handed over only after a clean parse, so a failed result has a null document and ok() is
        // false.
        result.document = std::move(document);
    } catch (const std::bad_alloc&) {
        result.error = "XML: out of memory";
    }
    return result;
}

// The view points into the document's memory and must not outlive it. An attribute that is present
// but empty gives an empty text, not the fallback.
std::string_view xmlText(const pugi::xml_node& node, const char* name, std::string_view fallback) {
    pugi::xml_attribute attribute = node.attribute(name);
    return attribute ? std::string_view(attribute.value()) : fallback;
}

double xmlNumber(const pugi::xml_node& node, const char* name, double fallback) {
    std::string_view text = trimmed(xmlText(node, name));
    // from_chars takes a minus sign but no plus, so "+12" would otherwise give the fallback.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return fallback;
    return value;
}

int xmlInt(const pugi::xml_node& node, const char* name, int fallback) {
    std::string_view text = trimmed(xmlText(node, name));
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12px" stops at the p and "3.5" at the dot, so end falls short; 3000000000 sets ec where int
    // has 32 bits.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return fallback;
    return value;
}

bool xmlBool(const pugi::xml_node& node, const char* name, bool fallback) {
    std::string_view text = trimmed(xmlText(node, name));
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return fallback;
}

}  // namespace engine::codec
