#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Canvas.h"

namespace respack {

// Packs named pictures into one power-of-two texture and writes the atlas as the client
// reads it: BASE.xml (TextureAtlas / SubTexture) and BASE.atf (DXT5, one level).
class AtlasBuilder {
public:
    void add(std::string name, Canvas picture);
    // True when a picture of that name was added.
    bool has(const std::string& name) const;
    // False with the reason in `error` when the files cannot be written or the pictures do
    // not fit the largest texture the client decodes.
    bool write(const std::filesystem::path& base, std::string& error) const;

    // Where a picture went in the texture, in the order they were added.
    struct Place {
        int x = 0, y = 0, width = 0, height = 0;
    };
    // Writes only the texture, BASE.atf, for a description of another format that the
    // caller writes from the places.
    bool writeTexture(const std::filesystem::path& base, std::string& error, std::vector<Place>& places) const;

private:
    struct Entry {
        std::string name;
        Canvas picture;
    };
    std::vector<Entry> entries_;
};

}  // namespace respack
