#include "devserver/StateFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace devserver {

namespace {

std::filesystem::path temporaryOf(const std::filesystem::path& file) { return file.string() + ".tmp"; }

// Writes all of text to a new file, owner-only, and flushes it to disk.
bool writeDurably(const std::filesystem::path& file, const std::string& text) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = true;
    for (std::size_t at = 0; ok && at < text.size();) {
        const ssize_t n = ::write(fd, text.data() + at, text.size() - at);
        if (n > 0)
            at += static_cast<std::size_t>(n);
        else if (n < 0 && errno != EINTR)
            ok = false;
    }
    ok = ok && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

}  // namespace

StateFile::StateFile(const std::filesystem::path& folder, const char* name) {
    if (folder.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    file_ = folder / name;
    // What a write cut short left behind: never acknowledged, so never wanted.
    std::filesystem::remove(temporaryOf(file_), ec);
}

std::optional<StateFile::Json> StateFile::read() const {
    if (file_.empty()) return std::nullopt;
    std::ifstream in(file_, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    in.close();
    Json data = Json::parse(text, nullptr, false);
    if (data.is_object()) return data;
    setAside();
    return std::nullopt;
}

void StateFile::setAside() const { setAside(file_); }

// Owner-only after the rename too: the file may have been made with a wider mode by hand.
void StateFile::setAside(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::path bad = file.string() + ".bad";
    std::filesystem::rename(file, bad, ec);
    if (!ec)
        std::filesystem::permissions(bad, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::replace, ec);
}

bool StateFile::write(const Json& data) const {
    if (file_.empty()) return true;
    std::string text;
    try {
        text = data.dump(1);
    } catch (const Json::exception&) {
        return false;  // a text that is no UTF-8: nothing is written
    }
    const std::filesystem::path temporary = temporaryOf(file_);
    std::error_code ec;
    if (writeDurably(temporary, text)) {
        std::filesystem::rename(temporary, file_, ec);
        if (!ec) return true;
    }
    std::filesystem::remove(temporary, ec);
    return false;
}

void StateFile::remove() const {
    if (file_.empty()) return;
    std::error_code ec;
    std::filesystem::remove(file_, ec);
}

}  // namespace devserver
