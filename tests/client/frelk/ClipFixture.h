/*
 * Writes clip descriptions as XML text and imports them, so that a test can state an animation in
 * a few lines. The small functions nest: child and shift make the content of a frame, animation
 * and image make objects, and description wraps the objects and the atlases into a document.
 * Children refer to objects by their zero-based place in the list given to description, so
 * reordering that list changes what they show. importInto parses the text and runs the importer on
 * it with blank textures.
 */
#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "client/frelk/TimelineClipImporter.h"
#include "engine/display/AtfWriter.h"

namespace clips {

// A 256 x 256 ATF texture of one colour.
inline std::vector<std::uint8_t> atf256() {
    // 256 pixels are 64 blocks of 4 x 4 on each side, and a block takes 8 bytes, which makes 32768
    // bytes. Being static, they are filled once and outlive the Data that refers to them.
    static const std::vector<std::uint8_t> blocks(64 * 64 * 8, 0);
    engine::display::AtfWriter::Data data;
    data.log2Width = 8;
    data.log2Height = 8;
    data.dxt = blocks;
    return engine::display::AtfWriter::write(data);
}

// The name and type go in unescaped between single quotes, so a quote or an angle bracket in them
// would break the XML.
inline std::string object(const std::string& type, const std::string& name, const std::string& inner = "") {
    return "<object name='" + name + "' type='" + type + "'>" + inner + "</object>";
}
inline std::string image(const std::string& name, const std::string& region, int atlas = 0) {
    return object("image", name, "<texture atlas='" + std::to_string(atlas) + "' region='" + region + "'/>");
}
// `extra` lands inside the object but ahead of its children element. The children are given by
// index alone, without names.
inline std::string group(const std::string& name, const std::vector<int>& children, const std::string& extra = "") {
    std::string inner = extra + "<children>";
    for (int c : children) inner += "<child object='" + std::to_string(c) + "'/>";
    return object("sprite", name, inner + "</children>");
}
inline std::string child(int index, const std::string& name = "", const std::string& inner = "") {
    return "<child object='" + std::to_string(index) + "' name='" + name + "'>" + inner + "</child>";
}
// A pure translation: the matrix part is the identity. std::to_string writes six decimals, so 1
// becomes 1.000000 and finer fractions are lost.
inline std::string shift(double x, double y) {
    return "<transform a='1' b='0' c='0' d='1' tx='" + std::to_string(x) + "' ty='" + std::to_string(y) + "'/>";
}
// An animation: frames given as their children's XML, one scene covering `sceneFrames`
// (all frames when negative) with the labels given.
inline std::string animation(const std::string& name, const std::vector<std::string>& frames, int sceneFrames = -1,
                             const std::string& labels = "") {
    // The scene's length is independent of the number of frames written, which lets a test make
    // the two disagree: four frames with sceneFrames 2 leave frames 3 and 4 outside the scene.
    std::string inner = "<frames>";
    for (const auto& f : frames) inner += "<frame>" + f + "</frame>";
    inner += "</frames><scenes><scene name='' numFrames='" +
             std::to_string(sceneFrames < 0 ? int(frames.size()) : sceneFrames) + "'>" + labels + "</scene></scenes>";
    return object("movie clip", name, inner);
}
inline std::string atlas(
    const std::string& subTextures = "<SubTexture name='pic' x='0' y='0' width='210' height='210'/>") {
    return "<TextureAtlas imagePath='a.png'>" + subTextures + "</TextureAtlas>";
}
inline std::string description(const std::vector<std::string>& objects, const std::string& atlases = atlas(),
                               const std::string& frameRate = "12") {
    // An empty frameRate leaves the attribute out altogether instead of writing an empty one.
    std::string xml =
        "<clipData version='1.4'" + (frameRate.empty() ? "" : " frameRate='" + frameRate + "'") + "><objects>";
    for (const auto& o : objects) xml += o;
    return xml + "</objects><atlases>" + atlases + "</atlases></clipData>";
}

// An import of a description text with one texture per atlas element.
struct Imported {
    // Members are destroyed in reverse order, so the result goes before the textures and the
    // document it was imported from.
    pugi::xml_document doc;
    std::vector<std::vector<std::uint8_t>> textures;
    client::frelk::ClipImport result;
};

inline void importInto(Imported& out, const std::string& xml, int textures = 1,
                       client::frelk::TimelineClipImporter::ReplaceMap* replace = nullptr,
                       const engine::codec::Json* adjust = nullptr, int side = 1,
                       const std::vector<std::string>* mirrorNames = nullptr) {
    out.doc.load_string(xml.c_str());
    out.textures.assign(std::size_t(textures), atf256());
    out.result = client::frelk::TimelineClipImporter::importFromXMLReplace(out.doc, out.textures, true, replace, adjust,
                                                                           side, mirrorNames);
}

// An animation of `frames` frames, each showing picture 1 shifted by its frame number.
inline std::string steppingClip(int frames, int sceneFrames = -1) {
    // Frame f puts the picture at x = f, so its position tells which frame is shown. The root
    // animation is object 0 and the picture object 1.
    std::vector<std::string> list;
    for (int f = 1; f <= frames; ++f) list.push_back(child(1, "p", shift(f, 0)));
    return description({animation("root", list, sceneFrames), image("pic", "pic")});
}

}  // namespace clips
