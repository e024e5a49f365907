#pragma once

#include <filesystem>
#include <string_view>

namespace engine::core {

// Where a file is written before it is renamed into place: ".NAME.tmpPID-N" beside the
// target, unique within the process, so a crash mid-write never leaves a half-written file
// under the real name.
std::filesystem::path temporaryBeside(const std::filesystem::path& target);

// True for a file name of temporaryBeside()'s form: what an earlier run left behind when it
// ended mid-write.
bool isTemporaryName(std::string_view fileName);

}  // namespace engine::core
