#include "devserver/EntranceService.h"

#include <string>

#include "devserver/DevServer.h"

namespace devserver {

namespace {

// The channels the builds of the client use: the own channel and the UC channel.
constexpr int CHANNELS[] = {0, 10};

Reply entranceConfig(const RecordedRequest& request) {
    std::string host = request.header("Host");
    if (host.empty()) host = "127.0.0.1";
    const std::string base = "http://" + host + "/";
    Reply reply;
    reply.contentType = "text/html; charset=utf-8";
    reply.body = "{\"channel\":\"" + base + "account/\",\"static\":\"" + base + "static/\",\"version\":\"" + base +
                 "static/version.json\",\"testVersion\":\"" + base + "static/testVersion.json\"}";
    return reply;
}

}  // namespace

void registerEntrance(DevServer& server) {
    for (const char* mirror : {"/mirror1/", "/mirror2/", "/mirror3/"}) {
        for (int channel : CHANNELS) {
            server.setHandler(std::string(mirror) + std::to_string(channel) + ".html", entranceConfig);
        }
    }
}

}  // namespace devserver
