#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/codec/JsonFwd.h"

namespace engine::store {
class CredentialStore;
}  // namespace engine::store

namespace client::common {

// The app's persistent key/value store: "localParams.json" in the storage folder, read once
// and rewritten whole on every change. The password is the exception: it lives only in the
// platform's credential store, under the same key, and never in the file.
class LocalParams {
public:
    static constexpr const char* FILE_NAME = "localParams.json";
    static constexpr const char* PARAM_FINISH_MOVE_FMZIP = "finishMoveFMZip";
    static constexpr const char* PARAM_APP_VERSION = "appVersion";
    static constexpr const char* PARAM_APPSTORE_ZIP = "appstoreZip";
    static constexpr const char* PARAM_DEBUGER = "debuger";
    static constexpr const char* PARAM_ACCOUNT = "account";
    static constexpr const char* PARAM_PASSWORD = "password";
    static constexpr const char* PARAM_GONGGAO_TIME = "gonggao";
    static constexpr const char* PARAM_BGM_MUTE = "bgmMute";
    static constexpr const char* PARAM_BTN_SOUND_OPEN = "btnSoundOpen";
    static constexpr const char* PARAM_BUFF_OPEN = "buffOpen";
    static constexpr const char* PARAM_BGM_VOLUMN = "bgmVolumn";

    // Where the password goes: the platform's protected store. Without one, nothing is
    // remembered. Kept by the current session; set before its first getInstance (the launcher
    // does, tests too).
    static void setCredentialStore(std::shared_ptr<engine::store::CredentialStore> store);
    static LocalParams& getInstance();
    // Drops the instance, so the next getInstance reads the file again (tests).
    static void resetInstance();

    std::optional<std::string> readString(const std::string& key);
    int readInt(const std::string& key);
    void writeString(const std::string& key, const std::string& text, bool writeNow = true);
    void writeInt(const std::string& key, int value, bool writeNow = true);

    ~LocalParams();
    LocalParams(const LocalParams&) = delete;
    LocalParams& operator=(const LocalParams&) = delete;

private:
    LocalParams();
    void open();
    void setDefaults();
    void movePasswordOut();
    // Writes the whole store; false (and the old file intact) when it could not be written.
    bool flush();
    std::filesystem::path path() const;
    std::filesystem::path temporaryPath() const;
    // "localParams.json.bad": a damaged file set aside, with its secrets masked.
    std::filesystem::path setAsidePath() const;
    void scrubSetAside();

    std::unique_ptr<engine::codec::Json> _store;
};

}  // namespace client::common
