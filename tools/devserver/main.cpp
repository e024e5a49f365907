// tolvane-devserver [--port N] [--root DIR] [--port-file FILE] [--new-package VERSION URL]
//                   [--fail-version] [--fail-entrance]
// Serves the development pack and the scripted services on 127.0.0.1 until interrupted.
//   --new-package VERSION URL  the version file announces app package VERSION at URL ("" for none)
//   --fail-version             every fetch of the version file fails
//   --fail-entrance            every entrance mirror fails
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "devserver/DevServer.h"
#include "devserver/Services.h"
#include "devserver/VersionService.h"

namespace {

std::atomic<bool> interrupted{false};

void onSignal(int) { interrupted = true; }

int usage() {
    std::fprintf(stderr,
                 "usage: tolvane-devserver [--port N] [--root DIR] [--port-file FILE] [--new-package VERSION URL]\n"
                 "                         [--fail-version] [--fail-entrance]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string root;
    std::string portFile;
    bool newPackage = false, failVersion = false, failEntrance = false;
    std::string newVersion, newUrl;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--fail-version") {
            failVersion = true;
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
        } else {
            return usage();
        }
    }

    devserver::DevServer server(root);
    devserver::registerServices(server);
    if (newPackage) devserver::announceNewPackage(server, root, newVersion, newUrl);
    if (failVersion) devserver::failVersionCheck(server);
    if (failEntrance) devserver::failEntrance(server);
    if (!server.start(port)) {
        std::fprintf(stderr, "tolvane-devserver: cannot listen on 127.0.0.1:%d\n", port);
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
