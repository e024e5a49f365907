/*
 * Checks a web address and passes it to a launcher, which by default starts xdg-open in a detached
 * process. openUrl runs isOpenable first, so the launcher receives only addresses that passed. The
 * launcher is one function object for the whole process, which setLauncher swaps.
 */
#include "engine/app/SystemBrowser.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cctype>

namespace engine::app {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Runs xdg-open on the address directly (no shell), detached, so the browser outlives nothing
// of ours and leaves no zombie. A pipe closed on exec tells whether xdg-open could be started.
bool launchXdgOpen(const std::string& url) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return false;
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    const pid_t child = fork();
    if (child < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return false;
    }
    if (child == 0) {
        close(pipeFds[0]);
        // The second fork lets the middle process exit at once and be reaped below, while the
        // grandchild is left to the system to reap.
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            setsid();
            if (int devnull = open("/dev/null", O_RDWR); devnull >= 0) {
                dup2(devnull, STDIN_FILENO);
                dup2(devnull, STDOUT_FILENO);
            }
            execvp(argv[0], const_cast<char* const*>(argv));
            const int err = errno;
            (void)!write(pipeFds[1], &err, sizeof err);
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    // The parent must drop its own write end first, or the read below would never meet end of
    // file.
    close(pipeFds[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    int execError = 0;
    ssize_t got;
    while ((got = read(pipeFds[0], &execError, sizeof execError)) < 0 && errno == EINTR) {}
    close(pipeFds[0]);
    // Zero bytes read means exec closed the pipe; a failed exec sends an errno instead. The exit
    // status covers a failed second fork.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}

SystemBrowser::Launcher& launcher() {
    static SystemBrowser::Launcher l = launchXdgOpen;
    return l;
}

}  // namespace

bool SystemBrowser::isOpenable(std::string_view url) {
    std::string_view rest;
    if (startsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else if (startsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else
        return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    const auto hostEnd = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, hostEnd);
    const auto at = authority.rfind('@');
    const std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host[0] != ':';
}

bool SystemBrowser::openUrl(std::string_view url) {
    if (!isOpenable(url)) return false;
    auto& l = launcher();
    // An empty launcher counts as a failure to start.
    return l && l(std::string(url));
}

SystemBrowser::Launcher SystemBrowser::setLauncher(Launcher l) {
    auto previous = std::move(launcher());
    launcher() = std::move(l);
    return previous;
}

}  // namespace engine::app
