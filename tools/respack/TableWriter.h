#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace respack {

// What one run of the table writer did: the tables written and every source it refused.
struct TableReport {
    std::vector<std::string> written;
    std::vector<std::string> errors;

    bool ok() const { return errors.empty(); }
};

// Writes the static tables of the resource pack. Every "<Name>.json" of sourceDir holds
// one table: a JSON object whose members become the table's members. Each member is
// stored as a zlib-compressed AMF3 byte array, and the table goes to
// packRoot/dat/<Name>.dat. A source that does not parse, whose top is no object or
// whose name is no plain table name is reported and skipped; the others are written.
TableReport writeTables(const std::filesystem::path& sourceDir, const std::filesystem::path& packRoot);

}  // namespace respack
