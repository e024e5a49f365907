#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gallery {

// The gallery's index page: every picture of the folder with its name and what its layout
// checks found. Each entry leaves its findings beside its picture ("<name>.txt") and the page
// is written again from the folder (through a temporary file), so entries run in separate
// processes still add up to one page.
class GalleryIndex {
public:
    static void record(const std::filesystem::path& folder, const std::string& name,
                       const std::vector<std::string>& findings);
    static void write(const std::filesystem::path& folder);
};

}  // namespace gallery
