#pragma once

#include <string>

namespace engine::core {
class Event;
}  // namespace engine::core

namespace client::utils {

// The names of the events the version check raises. "eventFoundNewPackage" carries a
// VersionEvent::NewPackage as its data; the others carry none.
class VersionEvent {
public:
    static constexpr const char* EVENT_CHECK_VERSION_COMPLETE = "eventCheckVersionComplete";
    static constexpr const char* EVENT_CHECK_VERSION_ERROR = "eventCheckVersionError";
    static constexpr const char* EVENT_FOUND_NEW_PACKAGE = "eventFoundNewPackage";
    static constexpr const char* EVENT_DOWNLOAD_COMPLETE = "eventDownloadComplete";
    static constexpr const char* EVENT_UNZIP_COMPLETE = "eventUnzipComplete";

    struct NewPackage {
        std::string downloadUrl;
    };

    VersionEvent() = delete;
    // The event's new-package data, or null.
    static const NewPackage* data(const engine::core::Event& event);
};

}  // namespace client::utils
