/*
 * Overrides the server's normal answers for the version files and entrance pages, either with a
 * changed version reply or with faults set on their paths.
 */
#include "devserver/VersionService.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "devserver/DevServer.h"

namespace devserver {

namespace {

nlohmann::json packVersion(const std::string& staticRoot) {
    std::ifstream in(std::filesystem::path(staticRoot) / "static" / "version.json", std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    // Parsing without exceptions lets an absent or broken file end as an empty object, to which
    // the two fields can still be added.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    return json.is_object() ? json : nlohmann::json::object();
}

}  // namespace

void announceNewPackage(DevServer& server, const std::string& staticRoot, const std::string& versionNumber,
                        const std::string& downloadUrl) {
    // Captures by value because the handler runs after this call has returned and its reference
    // parameters may be gone.
    server.setHandler(VERSION_PATH, [=](const RecordedRequest&) {
        nlohmann::json json = packVersion(staticRoot);
        json["versionNumber"] = versionNumber;
        json["downloadUrl"] = downloadUrl;
        Reply reply;
        reply.contentType = "application/json; charset=utf-8";
        reply.body = json.dump();
        return reply;
    });
}

void failVersionCheck(DevServer& server) {
    for (const char* path : {VERSION_PATH, TEST_VERSION_PATH}) server.setFault(path, {Fault::Kind::Status500});
}

void failEntrance(DevServer& server) {
    // Three mirrors by two channels make six paths, from "/mirror1/0.html" to "/mirror3/10.html".
    for (const char* mirror : {"/mirror1/", "/mirror2/", "/mirror3/"})
        for (int channel : {0, 10})
            server.setFault(std::string(mirror) + std::to_string(channel) + ".html", {Fault::Kind::Status500});
}

}  // namespace devserver
