#pragma once

#include <filesystem>
#include <string>

namespace respack {

// Lays out the storage folder the pack extracts to: STAGE_DIR holds "andResources/..." and gets
// "version.json" listing every file under "andResources/" with its size and MD5; then the whole
// of STAGE_DIR is zipped into ARCHIVE (entries relative to STAGE_DIR, folders first).
// False with the reason in `error` on any failure; a failed archive is not left behind.
bool writePack(const std::filesystem::path& stageDir, const std::filesystem::path& archive, std::string& error);

}  // namespace respack
