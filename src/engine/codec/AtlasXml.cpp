/*
 * Turns atlas XML into regions in document order, all or nothing: the first failure sets the error
 * text and returns with no regions.
 */
#include "engine/codec/AtlasXml.h"

#include "engine/codec/Xml.h"

#include <cmath>
#include <limits>

namespace engine::codec {
namespace {

// Passed as the fallback for position and size so that a value which fell back fails the isfinite
// checks; 0 would pass as a real coordinate.
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

}  // namespace

AtlasXmlResult parseAtlasXml(std::string_view text) {
    AtlasXmlResult result;
    XmlResult xml = parseXml(text);
    if (!xml.ok()) {
        result.error = xml.error;
        return result;
    }
    pugi::xml_node atlas = xml.document->child("TextureAtlas");
    if (!atlas) {
        result.error = "atlas: no TextureAtlas element";
        return result;
    }
    result.imagePath = std::string(xmlText(atlas, "imagePath"));
    for (pugi::xml_node sub : atlas.children("SubTexture")) {
        AtlasRegion region;
        region.name = std::string(xmlText(sub, "name"));
        region.x = xmlNumber(sub, "x", NOT_A_NUMBER);
        region.y = xmlNumber(sub, "y", NOT_A_NUMBER);
        region.width = xmlNumber(sub, "width", NOT_A_NUMBER);
        region.height = xmlNumber(sub, "height", NOT_A_NUMBER);
        // Zero sizes and negative positions pass; only a negative size is refused.
        const bool bad = region.name.empty() || !std::isfinite(region.x) || !std::isfinite(region.y) ||
                         !std::isfinite(region.width) || !std::isfinite(region.height) || region.width < 0 ||
                         region.height < 0;
        if (bad) {
            // The index counts the regions accepted so far, so a bad third SubTexture is reported
            // as region 2; it has to be read before the clear below.
            result.error = "atlas: region " + std::to_string(result.regions.size()) + " \"" + region.name +
                           "\" lacks a name or a valid position and size";
            result.regions.clear();
            return result;
        }
        // One frame attribute is enough: frameX="-4" alone on a 30 by 20 region gives the frame
        // -4, 0, 30, 20.
        region.hasFrame = sub.attribute("frameX") || sub.attribute("frameY") || sub.attribute("frameWidth") ||
                          sub.attribute("frameHeight");
        if (region.hasFrame) {
            region.frameX = xmlNumber(sub, "frameX", 0);
            region.frameY = xmlNumber(sub, "frameY", 0);
            region.frameWidth = xmlNumber(sub, "frameWidth", region.width);
            region.frameHeight = xmlNumber(sub, "frameHeight", region.height);
        }
        result.regions.push_back(std::move(region));
    }
    return result;
}

}  // namespace engine::codec
