#include "client/common/LocalParams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

#include "client/Session.h"
#include "client/net/data/JsonMember.h"
#include "client/utils/Constants.h"
#include "engine/codec/Json.h"
#include "engine/core/Redact.h"
#include "engine/core/Trace.h"
#include "engine/store/CredentialStore.h"

namespace client::common {

namespace {

using engine::codec::Json;
using net::data::intOf;
using net::data::textOf;

struct Default {
    const char* key;
    int value;
};

// The keys with defaults, in the order a new file holds them.
constexpr Default DEFAULTS[] = {
    {LocalParams::PARAM_FINISH_MOVE_FMZIP, 0}, {LocalParams::PARAM_BGM_MUTE, 0},  {LocalParams::PARAM_BGM_VOLUMN, 100},
    {LocalParams::PARAM_BTN_SOUND_OPEN, 1},    {LocalParams::PARAM_BUFF_OPEN, 1},
};

const Default* defaultOf(const std::string& key) {
    for (const Default& d : DEFAULTS)
        if (key == d.key) return &d;
    return nullptr;
}

std::unique_ptr<LocalParams>& slot() { return Session::current().instances().localParams; }

std::shared_ptr<engine::store::CredentialStore>& secrets() { return Session::current().instances().credentialStore; }

std::optional<std::string> loadSecret(const std::string& key) {
    if (!secrets()) return std::nullopt;
    engine::store::CredentialResult result = secrets()->load(key);
    if (!result.ok()) return std::nullopt;
    return result.secret;
}

void saveSecret(const std::string& key, const std::string& value) {
    if (!secrets()) return;
    engine::store::CredentialResult result = secrets()->save(key, value);
    if (!result.ok() && result.status != engine::store::CredentialStatus::UNAVAILABLE) {
        engine::core::Trace::write("the password could not be stored: " + result.error);
    }
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

bool writeSynced(const std::filesystem::path& file, const std::string& text) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The mode given to open() is for a new file only: one that was there keeps its own.
    if (::fchmod(fd, 0600) != 0) {
        ::close(fd);
        return false;
    }
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

}  // namespace

void LocalParams::setCredentialStore(std::shared_ptr<engine::store::CredentialStore> store) {
    secrets() = std::move(store);
}

LocalParams& LocalParams::getInstance() {
    if (!slot()) {
        slot().reset(new LocalParams());
        slot()->open();
    }
    return *slot();
}

void LocalParams::resetInstance() { slot().reset(); }

LocalParams::LocalParams() : _store(std::make_unique<Json>(Json::object())) {}
LocalParams::~LocalParams() = default;

std::filesystem::path LocalParams::path() const { return utils::Constants::storageDir() / FILE_NAME; }

std::filesystem::path LocalParams::setAsidePath() const {
    std::filesystem::path bad = path();
    bad += ".bad";
    return bad;
}

// A write in progress; one that a killed run left is removed when the store opens.
std::filesystem::path LocalParams::temporaryPath() const {
    std::filesystem::path temp = path();
    temp += ".tmp";
    return temp;
}

void LocalParams::open() {
    std::error_code ec;
    // Without a storage folder the name would point into the working folder: the store
    // then starts from the defaults and touches no file.
    if (!utils::Constants::storageDir().empty()) {
        std::filesystem::remove(temporaryPath(), ec);
        scrubSetAside();
    }
    if (utils::Constants::storageDir().empty() || !std::filesystem::exists(path(), ec)) {
        setDefaults();
        flush();
        return;
    }
    std::optional<std::string> text = readFile(path());
    engine::codec::JsonResult parsed = text ? engine::codec::parseJson(*text) : engine::codec::JsonResult{};
    if (parsed && parsed.value->is_object()) {
        *_store = std::move(*parsed.value);
        movePasswordOut();
        return;
    }
    // Set the damaged file aside before the defaults replace it, so it can still be looked at;
    // an older file may hold the password in the clear, and the copy kept is redacted.
    engine::core::Trace::write("localParams.json could not be read; starting from the defaults");
    if (text) writeSynced(setAsidePath(), engine::core::redact(*text));
    std::filesystem::remove(path(), ec);
    setDefaults();
    flush();
}

// A damaged file set aside by an earlier version was kept whole: it is redacted in place.
void LocalParams::scrubSetAside() {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(setAsidePath(), ec)) return;
    std::optional<std::string> text = readFile(setAsidePath());
    if (!text) return;
    const std::string redacted = engine::core::redact(*text);
    if (redacted != *text) writeSynced(setAsidePath(), redacted);
}

void LocalParams::setDefaults() {
    *_store = Json::object();
    for (const Default& d : DEFAULTS) (*_store)[d.key] = d.value;
}

// An older file may still hold the password in the clear: it moves to the credential store,
// and the file is rewritten without it.
void LocalParams::movePasswordOut() {
    auto it = _store->find(PARAM_PASSWORD);
    if (it == _store->end()) return;
    if (it->is_string()) saveSecret(PARAM_PASSWORD, it->get<std::string>());
    _store->erase(it);
    flush();
}

std::optional<std::string> LocalParams::readString(const std::string& key) {
    if (key == PARAM_PASSWORD) return loadSecret(key);
    auto it = _store->find(key);
    if (it != _store->end()) {
        if (it->is_null()) return std::nullopt;
        return textOf(*it);
    }
    if (const Default* d = defaultOf(key)) {
        std::string text = std::to_string(d->value);
        (*_store)[key] = text;
        flush();
        return text;
    }
    return std::nullopt;
}

int LocalParams::readInt(const std::string& key) {
    if (key == PARAM_PASSWORD) {
        std::optional<std::string> text = readString(key);
        return text ? intOf(Json(*text)) : -1;
    }
    auto it = _store->find(key);
    if (it != _store->end()) return intOf(*it);
    if (const Default* d = defaultOf(key)) {
        (*_store)[key] = d->value;
        flush();
        return d->value;
    }
    return -1;
}

void LocalParams::writeString(const std::string& key, const std::string& text, bool writeNow) {
    if (key == PARAM_PASSWORD) {
        saveSecret(key, text);
        return;
    }
    (*_store)[key] = text;
    if (writeNow) flush();
}

void LocalParams::writeInt(const std::string& key, int value, bool writeNow) {
    if (key == PARAM_PASSWORD) {
        writeString(key, std::to_string(value), writeNow);
        return;
    }
    (*_store)[key] = value;
    if (writeNow) flush();
}

// Written to a temporary file, synced and renamed over the old one, so a crash in the middle
// of a write leaves the previous settings whole.
bool LocalParams::flush() {
    if (utils::Constants::storageDir().empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(path().parent_path(), ec);
    const std::filesystem::path temp = temporaryPath();
    if (!writeSynced(temp, engine::codec::dumpJson(*_store))) {
        std::filesystem::remove(temp, ec);
        engine::core::Trace::write("localParams.json could not be written");
        return false;
    }
    std::filesystem::rename(temp, path(), ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        engine::core::Trace::write("localParams.json could not be replaced");
        return false;
    }
    return true;
}

}  // namespace client::common
