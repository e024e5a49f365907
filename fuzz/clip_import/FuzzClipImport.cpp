// Imports arbitrary text as a clip description with one small texture, with the adjust and
// mirror options on, and plays what comes out for a few frames.

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "client/frelk/TimelineClipImporter.h"
#include "engine/codec/Json.h"
#include "engine/codec/Xml.h"
#include "engine/core/Graveyard.h"
#include "engine/display/AtfWriter.h"

// Parses the input as XML, imports it as a clip and, if that succeeds, steps the clip, jumps by
// frame and by label, and disposes of it. The texture, adjust and mirror inputs are static, so
// they are built once and shared by all runs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::vector<std::uint8_t>> textures = [] {
        static const std::uint8_t block[8] = {0xff, 0xff, 0, 0, 0, 0, 0, 0};
        return std::vector<std::vector<std::uint8_t>>{engine::display::AtfWriter::write({false, 2, 2, block, {}})};
    }();
    static const engine::codec::Json adjust =
        engine::codec::Json::parse(R"([{"name":"a","value":{"scaleX":-1,"x":3}}])");
    static const std::vector<std::string> mirror{"a", "b"};
    auto parsed = engine::codec::parseXml(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.ok()) return 0;
    auto result = client::frelk::TimelineClipImporter::importFromXMLReplace(*parsed.document, textures, true, nullptr,
                                                                            &adjust, 2, &mirror);
    if (result.ok()) {
        // The parity of the input length picks the loop mode, so both modes are reached without
        // spending input bytes: 8 bytes loop, 7 don't.
        result.clip->setLoop(size % 2 == 0);
        for (int i = 0; i < 8; ++i) result.clip->advanceTime(0.1);
        (void)result.clip->gotoAndStop(2);
        (void)result.clip->gotoAndStop("label");
        result.clip->dispose();
    }
    // Also reached when the import fails, so retired objects don't pile up from one input to the
    // next.
    engine::core::Graveyard::instance().flush();
    return 0;
}
