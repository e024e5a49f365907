#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "devserver/RecordedRequest.h"
#include "devserver/Route.h"

namespace devserver {

class DevServer;

// The game server's command script, scripted per (module, action): a test says what a command
// is answered with, and may make one command fail. Unscripted commands go to whatever answered
// the command script before this service was made (the game world, when the services are
// registered), or else get the empty batch "[]": scripted answers take precedence.
// Also answers the error-log script.
class CmdService {
public:
    using Json = nlohmann::ordered_json;

    static constexpr const char* CMD_PATH = "/cmd.php";
    static constexpr const char* ERRLOG_PATH = "/errlog.php";

    explicit CmdService(DevServer& server);

    // One packet of a reply batch.
    static Json packet(int module, int action, Json data);

    // The whole reply to (module, action): normally an array of packets, but any JSON value.
    void answer(int module, int action, Json reply);
    // A reply text as it is, for replies that are not JSON.
    void answerText(int module, int action, std::string body);
    // A fault for (module, action): delay, dropped connection, 500 or garbage.
    void setFault(int module, int action, Fault fault);
    // (module, action) waits `ms` before it is handled, by its script or by what answers behind
    // this service: a command sent beside it is handled first.
    void holdBack(int module, int action, int ms);
    void clear();

    // The commands and error reports received so far.
    std::vector<RecordedRequest> commands() const;
    std::vector<RecordedRequest> errorReports() const;

private:
    struct State;
    DevServer& server_;
    std::shared_ptr<State> state_;
};

}  // namespace devserver
