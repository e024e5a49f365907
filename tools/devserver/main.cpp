// tolvane-devserver [--port N] [--root DIR] [--port-file FILE] [--state DIR] [--world FILE] [--reset-world]
//                   [--new-package VERSION URL] [--fail-version] [--fail-entrance]
//                   [--fail-auth] [--fail-server-list] [--fail-reg] [--fail-change-pass]
// Serves the development pack, the account service and the game world on 127.0.0.1 until
// interrupted.
//   --state DIR                the server's own state folder (accounts, the world's players);
//                              without it, they last for the run only
//   --reset-world              the world starts afresh: the state folder's players are deleted
//   --pay-key-file FILE        the charge signing key made for this run is written to FILE
//                              (readable by the owner only), for the client's deployment setting
//   --world FILE               the game world's seed (default: the source tree's assets/devworld)
//   --new-package VERSION URL  the version file announces app package VERSION at URL ("" for none)
//   --fail-version             every fetch of the version file fails
//   --fail-entrance            every entrance mirror fails
//   --fail-auth, --fail-server-list, --fail-reg, --fail-change-pass
//                              every post to that account script fails
// For whoever tests (the world's rules stay; a player starts where they are met):
//   --start-level N            a new player starts at captain level N, rested
//   --start-gold N, --start-silver N
//                              ... with N gold, N silver
//   --start-vip N              ... at VIP level N, as if he had recharged its threshold
//   --dev-crew                 ... with the seed's development crew instead of his lead alone
//   --guild-level N            a guild founded in the world starts at level N
//   --activity-clock [DAY-]HH:MM
//                              the timed activities (world boss, guild war, rock-paper-scissors,
//                              the cross-server arena's day) start their clock at that local time,
//                              on the next such weekday (sun ... sat: sat-19:55) when one is given, and it
//                              runs on from there
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "devserver/AccountService.h"
#include "devserver/Secrets.h"
#include "devserver/DevServer.h"
#include "devserver/Services.h"
#include "devserver/VersionService.h"

namespace {

std::atomic<bool> interrupted{false};

void onSignal(int) { interrupted = true; }

// A whole decimal number from low up to 10^9; none for anything else.
std::optional<int> numberArg(const char* text, int low) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < low || value > 1000000000) return std::nullopt;
    return static_cast<int>(value);
}

// The tester's option of a number: where it goes and its least value.
struct TesterNumber {
    std::optional<int>* target = nullptr;
    int low = 0;
};

// Writes the text to a file only its owner may read.
bool writePrivateFile(const std::string& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    const bool written = ::fchmod(fd, 0600) == 0 && ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    return ::close(fd) == 0 && written;
}

int usage() {
    std::fprintf(stderr,
                 "usage: tolvane-devserver [--port N] [--root DIR] [--port-file FILE] [--state DIR] [--world FILE]\n"
                 "                         [--reset-world] [--pay-key-file FILE]\n"
                 "                         [--new-package VERSION URL] [--fail-version] [--fail-entrance]\n"
                 "                         [--fail-auth] [--fail-server-list] [--fail-reg] [--fail-change-pass]\n"
                 "                         [--start-level N] [--start-gold N] [--start-silver N] [--start-vip N]\n"
                 "                         [--dev-crew] [--guild-level N] [--activity-clock [DAY-]HH:MM]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string root;
    std::string portFile;
    bool newPackage = false, failVersion = false, failEntrance = false;
    std::string newVersion, newUrl;
    devserver::ServiceOptions options;
    std::string payKeyFile;
    // The account scripts a switch makes fail.
    const std::pair<const char*, const char*> accountFailures[] = {{"--fail-auth", "auth.php"},
                                                                   {"--fail-server-list", "server_status2.php"},
                                                                   {"--fail-reg", "reg.php"},
                                                                   {"--fail-change-pass", "change_pass.php"}};
    std::vector<std::string> failingScripts;
    const auto testerNumber = [&options](const std::string& arg) -> TesterNumber {
        auto& tester = options.tester;
        if (arg == "--start-level") return {&tester.startLevel, 1};
        if (arg == "--start-gold") return {&tester.startGold, 0};
        if (arg == "--start-silver") return {&tester.startSilver, 0};
        if (arg == "--start-vip") return {&tester.startVip, 0};
        if (arg == "--guild-level") return {&tester.guildLevel, 1};
        return {};
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        bool accountFailure = false;
        for (const auto& [flag, script] : accountFailures) {
            if (arg == flag) {
                failingScripts.emplace_back(script);
                accountFailure = true;
            }
        }
        if (accountFailure) continue;
        if (arg == "--fail-version") {
            failVersion = true;
            continue;
        }
        if (arg == "--reset-world") {
            options.resetWorld = true;
            continue;
        }
        if (arg == "--dev-crew") {
            options.tester.devCrew = true;
            continue;
        }
        if (arg == "--fail-entrance") {
            failEntrance = true;
            continue;
        }
        if (arg == "--new-package") {
            if (i + 2 >= argc) return usage();
            newPackage = true;
            newVersion = argv[++i];
            newUrl = argv[++i];
            continue;
        }
        if (i + 1 >= argc) return usage();
        if (arg == "--port") {
            char* end = nullptr;
            const long value = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || value < 0 || value > 65535) return usage();
            port = static_cast<int>(value);
        } else if (arg == "--root") {
            root = argv[++i];
        } else if (arg == "--port-file") {
            portFile = argv[++i];
        } else if (arg == "--state") {
            options.stateDir = argv[++i];
        } else if (arg == "--world") {
            options.worldSeed = argv[++i];
        } else if (arg == "--pay-key-file") {
            payKeyFile = argv[++i];
        } else if (arg == "--activity-clock") {
            options.tester.activityClock = devserver::world::TesterOptions::parseActivityTime(argv[++i]);
            if (!options.tester.activityClock) return usage();
        } else if (const auto number = testerNumber(arg); number.target) {
            *number.target = numberArg(argv[++i], number.low);
            if (!*number.target) return usage();
        } else {
            return usage();
        }
    }

    // A fresh signing key every run: no key is built in or kept.
    options.chargeSignKey = devserver::Secrets::randomHex(16);
    if (!payKeyFile.empty() && !writePrivateFile(payKeyFile, options.chargeSignKey)) {
        std::fprintf(stderr, "tolvane-devserver: cannot write %s\n", payKeyFile.c_str());
        return 1;
    }
    devserver::DevServer server(root);
    devserver::registerServices(server, options);
    for (const std::string& script : failingScripts) devserver::failAccountScript(server, script);
    if (newPackage) devserver::announceNewPackage(server, root, newVersion, newUrl);
    if (failVersion) devserver::failVersionCheck(server);
    if (failEntrance) devserver::failEntrance(server);
    if (!server.start(port)) {
        std::fprintf(stderr, "tolvane-devserver: cannot listen on 127.0.0.1:%d (is the port taken?)\n", port);
        return 1;
    }
    if (!portFile.empty()) {
        std::ofstream out(portFile, std::ios::trunc);
        out << server.port() << '\n';
        if (!out) {
            std::fprintf(stderr, "tolvane-devserver: cannot write %s\n", portFile.c_str());
            return 1;
        }
    }
    std::printf("tolvane-devserver listening on %s\n", server.baseUrl().c_str());
    std::fflush(stdout);

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    while (!interrupted) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.stop();
    return 0;
}
