#pragma once

#include <string>

namespace devserver {

class DevServer;

// The version file the entrance configuration names ("/static/version.json", and the test
// one beside it). By default both come from the static folder, as the pack wrote them.
constexpr const char* VERSION_PATH = "/static/version.json";
constexpr const char* TEST_VERSION_PATH = "/static/testVersion.json";

// Answers the version file with a new-package notice: the pack's file (read from the static
// folder on each request, an empty object when absent) with `versionNumber` set to the given
// number and `downloadUrl` to the given address, which may be empty.
void announceNewPackage(DevServer& server, const std::string& staticRoot, const std::string& versionNumber,
                        const std::string& downloadUrl);

// Makes every fetch of the version files fail with a 500 reply.
void failVersionCheck(DevServer& server);

// Makes every entrance mirror fail with a 500 reply.
void failEntrance(DevServer& server);

}  // namespace devserver
