#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace engine::codec {

struct XmlResult {
    std::unique_ptr<pugi::xml_document> document;
    std::string error;

    bool ok() const { return document != nullptr; }
};

// Parses a whole document; a malformed one gives the parser's text and the offset.
XmlResult parseXml(std::string_view text);

// Attribute readers: a missing attribute, or one whose whole text is not a number of
// that kind, gives the fallback.
std::string_view xmlText(const pugi::xml_node& node, const char* name, std::string_view fallback = {});
double xmlNumber(const pugi::xml_node& node, const char* name, double fallback = 0);
int xmlInt(const pugi::xml_node& node, const char* name, int fallback = 0);
bool xmlBool(const pugi::xml_node& node, const char* name, bool fallback = false);

}  // namespace engine::codec
