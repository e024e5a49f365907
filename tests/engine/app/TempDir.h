#pragma once

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// A fresh folder under the system's temp folder, removed with everything in it at the end.
//
// A process that is stopped before its end (a test killed at its time limit, a crash, a run
// stopped by hand) runs no destructor and leaves its folders behind, a copy of the game's
// pack in a road's. So a folder's name carries the id of the process that made it
// ("tolvane-test-<pid>-XXXXXX"), and the first TempDir of each process removes the folders of
// processes that are gone.
class TempDir {
public:
    static constexpr const char* PREFIX = "tolvane-test-";

    TempDir() {
        static const bool swept = (removeLeftovers(std::filesystem::temp_directory_path()), true);
        (void)swept;
        std::string pattern =
            (std::filesystem::temp_directory_path() / (PREFIX + std::to_string(::getpid()) + "-XXXXXX")).string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Removes the folders under `parent` that a process made which no longer runs, and gives
    // how many it removed. A folder of a running process (this one included), or whose name
    // carries no process id, stays.
    static int removeLeftovers(const std::filesystem::path& parent) {
        int removed = 0;
        std::error_code ec;
        for (std::filesystem::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec)) {
            const pid_t owner = ownerOf(it->path().filename().string());
            if (owner <= 0 || running(owner) || !it->is_directory(ec)) continue;
            std::error_code removing;
            if (std::filesystem::remove_all(it->path(), removing) > 0 && !removing) ++removed;
        }
        return removed;
    }

private:
    // The process id in a folder's name, or 0 when the name is not one of ours.
    static pid_t ownerOf(const std::string& name) {
        const std::string prefix = PREFIX;
        if (name.rfind(prefix, 0) != 0) return 0;
        pid_t pid = 0;
        std::size_t at = prefix.size();
        for (; at < name.size() && name[at] >= '0' && name[at] <= '9'; ++at) {
            if (pid > 100'000'000) return 0;
            pid = pid * 10 + (name[at] - '0');
        }
        return at > prefix.size() && at < name.size() && name[at] == '-' ? pid : 0;
    }
    // A process that cannot be signalled for want of the right still runs.
    static bool running(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

    std::filesystem::path path_;
};
