#include "client/utils/Version.h"

#include <cstdio>
#include <random>

#include "client/common/LocalParams.h"
#include "client/utils/AppConfig.h"
#include "client/utils/AppContext.h"
#include "client/utils/Constants.h"
#include "client/utils/RequestConfig.h"
#include "client/utils/VersionEvent.h"
#include "engine/app/Application.h"
#include "engine/app/FileSystem.h"
#include "engine/codec/Json.h"
#include "engine/core/Trace.h"
#include "engine/net/HttpClient.h"

namespace client::utils {

namespace {

double defaultRandom() {
    static std::mt19937_64 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

// Indexes the "version" entries by path; entries without a text path are skipped.
Version::FileList indexFiles(const engine::codec::Json& json) {
    Version::FileList list;
    auto files = json.find("version");
    if (files == json.end() || !files->is_array()) return list;
    for (const auto& entry : *files) {
        if (!entry.is_object()) continue;
        auto path = entry.find("path");
        if (path == entry.end() || !path->is_string()) continue;
        Version::FileEntry file;
        file.path = path->get<std::string>();
        if (auto size = entry.find("size"); size != entry.end() && size->is_number_integer())
            file.size = size->get<std::int64_t>();
        if (auto md5 = entry.find("md5"); md5 != entry.end() && md5->is_string()) file.md5 = md5->get<std::string>();
        if (auto qz = entry.find("qz"); qz != entry.end() && qz->is_boolean()) file.qz = qz->get<bool>();
        list[file.path] = std::move(file);
    }
    return list;
}

std::optional<std::string> textField(const engine::codec::Json& json, const char* key) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

Version::Version(engine::net::HttpClient& http, Random random)
    : _http(http), _random(random ? std::move(random) : Random(defaultRandom)) {
    readLocal();
    const bool test = common::LocalParams::getInstance().readInt(common::LocalParams::PARAM_DEBUGER) == 1;
    const auto& config = RequestConfig::instance();
    _url = (test ? config.testVersion : config.version).value_or("");
    fetch();
}

Version::~Version() { dispose(); }

std::string Version::withRandom(const std::string& url, double fraction) {
    char number[32];
    std::snprintf(number, sizeof number, "%.17g", fraction);
    // An address with a query already takes the parameter after "&".
    return url + (url.find('?') == std::string::npos ? "?r=" : "&r=") + number;
}

void Version::readLocal() {
    engine::app::Application* app = AppContext::app();
    if (!app) return;
    auto& files = app->files();
    auto text = files.readText(engine::app::Folder::Storage, VERSION_FILE);
    if (!text.ok() && AppConfig::unZipMode) text = files.readText(engine::app::Folder::App, VERSION_FILE);
    if (!text.ok()) return;
    auto parsed = engine::codec::parseJson(text.value);
    if (!parsed || !parsed.value->is_object()) {
        engine::core::Trace::write("the local version file is not a JSON object; taken as empty");
        return;
    }
    _local = indexFiles(*parsed.value);
}

void Version::fetch() {
    loader_ = _http.get(
        withRandom(_url, _random()), [this](const engine::net::HttpResult& r) { onResult(r); }, {},
        std::chrono::milliseconds{0}, MAX_FILE_BYTES);
}

// A reply that is not a version file counts as a failed fetch, like no reply at all.
void Version::onResult(const engine::net::HttpResult& result) {
    if (result.ok() && onText(result.body)) return;
    if (--_fetchesLeft <= 0) {
        dispatchEventWith(VersionEvent::EVENT_CHECK_VERSION_ERROR);
        return;
    }
    fetch();
}

bool Version::onText(const std::string& text) {
    auto parsed = engine::codec::parseJson(text);
    if (!parsed || !parsed.value->is_object()) {
        engine::core::Trace::write("the remote version file is not a JSON object");
        return false;
    }
    _versionText = text;
    const auto& json = *parsed.value;
    auto number = textField(json, "versionNumber");
    auto url = textField(json, "downloadUrl");
    if (number && url && *number != AppConfig::getVersion()) {
        dispatchEventWith(VersionEvent::EVENT_FOUND_NEW_PACKAGE, VersionEvent::NewPackage{*url});
        return true;
    }
    _flag = textField(json, "flag");
    _remote = indexFiles(json);
    dispatchEventWith(VersionEvent::EVENT_CHECK_VERSION_COMPLETE);
    return true;
}

void Version::downloadUpdates() { dispatchEventWith(VersionEvent::EVENT_DOWNLOAD_COMPLETE); }

void Version::unzipUpdates() {
    if (engine::app::Application* app = AppContext::app()) {
        auto status = app->files().writeText(VERSION_FILE, _versionText);
        if (!status.ok()) engine::core::Trace::write("cannot store the version file: " + status.error);
    }
    auto& params = common::LocalParams::getInstance();
    if (params.readInt(common::LocalParams::PARAM_FINISH_MOVE_FMZIP) == 0)
        params.writeInt(common::LocalParams::PARAM_FINISH_MOVE_FMZIP, 1);
    dispatchEventWith(VersionEvent::EVENT_UNZIP_COMPLETE);
}

void Version::dispose() {
    loader_.cancel();
    _local.clear();
    _remote.clear();
}

}  // namespace client::utils
