#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/display/AtfWriter.h"

namespace testsupport {

// The description of an atlas at a base path ("<base>.xml"): 4 x 4 px regions of its texture.
inline void writeAtlasXml(const std::filesystem::path& base, const std::vector<std::string>& regions) {
    std::filesystem::create_directories(base.parent_path());
    std::ofstream xml(base.string() + ".xml");
    xml << "<TextureAtlas imagePath=\"" << base.filename().string() << ".atf\">";
    for (const auto& r : regions) xml << "<SubTexture name=\"" << r << "\" x=\"0\" y=\"0\" width=\"4\" height=\"4\"/>";
    xml << "</TextureAtlas>";
}

// The texture of an atlas at a base path ("<base>.atf"): one small white block.
inline void writeAtlasTexture(const std::filesystem::path& base) {
    std::filesystem::create_directories(base.parent_path());
    const std::uint8_t block[8] = {0xff, 0xff, 0, 0, 0, 0, 0, 0};
    engine::display::AtfWriter::Data data;
    data.log2Width = 2;
    data.log2Height = 2;
    data.dxt = block;
    const auto bytes = engine::display::AtfWriter::write(data);
    std::ofstream(base.string() + ".atf", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline void writeAtlas(const std::filesystem::path& base, const std::vector<std::string>& regions) {
    writeAtlasXml(base, regions);
    writeAtlasTexture(base);
}

// The atlases a fight page loads, below the app folder's resources root: the cards, the page's
// background, the stand-in attack, one hit skill and the hit labels.
inline void writeFightAtlases(const std::filesystem::path& resources) {
    writeAtlas(resources / "ui/ui_fight", {"role_s", "role_a", "role_b", "role_c", "die", "xianshou", "qishi1_bg",
                                           "qishi2_bg", "btn_jump_no", "btn_jump"});
    writeAtlas(resources / "ui/ui_quest_bg_xianren", {"bg"});
    writeAtlas(resources / "skills/bigskill/CommonAttack", {"CommonAttack_1", "CommonAttack_2"});
    writeAtlas(resources / "skills/bigskill/shouji01", {"shouji01_1", "shouji01_2", "shouji01_3"});
    writeAtlas(resources / "effects/effectnames/effectnames", {"baoji", "gedang", "shanbi"});
}

}  // namespace testsupport
