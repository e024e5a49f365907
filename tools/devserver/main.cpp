// tolvane-devserver [--port N] [--root DIR] [--port-file FILE]
// Serves the development pack and the scripted services on 127.0.0.1 until interrupted.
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

namespace {

std::atomic<bool> interrupted{false};

void onSignal(int) { interrupted = true; }

int usage() {
    std::fprintf(stderr, "usage: tolvane-devserver [--port N] [--root DIR] [--port-file FILE]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string root;
    std::string portFile;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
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
