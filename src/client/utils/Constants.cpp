/*
 * Holds the layout numbers, the picked server and the resource folders as process-wide state, and
 * derives further values from them. The stage size has to be stored before refreshRatioScreen
 * turns it into ratios, and setFolders has to run before getSafeFile can find anything. The
 * account-service addresses are not stored: each call builds them from the current RequestConfig,
 * so they are complete only once that has its channel.
 */
#include "client/utils/Constants.h"

#include <algorithm>
#include <limits>
#include <system_error>

#include "client/net/data/JsonMember.h"
#include "client/utils/RequestConfig.h"
#include "engine/codec/Json.h"
#include "engine/display/DisplayObject.h"

namespace client::utils {

namespace {

// NaN spreads through any arithmetic, so a ratio used before refreshRatioScreen does not pass for
// a real scale.
constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

// Being local to a function, the folder is built at the first call and so can be used even during
// another file's static initialization.
std::filesystem::path& appFolder() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path& storageFolder() {
    static std::filesystem::path folder;
    return folder;
}

// With no channel the addresses shrink to the bare script name, such as "auth.php".
std::string channelBase() { return RequestConfig::instance().channel.value_or(""); }

// True for a relative path that stays below its root: no root name, no "..".
bool staysBelowRoot(const std::filesystem::path& path) {
    // Joining an absolute path onto a root replaces the root, so such paths have to be refused
    // before the join. On Windows "C:x" is relative yet names a drive, hence the separate root
    // checks. "a/../b" is refused as well, although it would end up inside the root.
    if (path.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    return std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
}

// The error_code form makes a path that cannot be examined count as no file instead of throwing.
bool isFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

int Constants::StageWidth = 0;
int Constants::StageHeight = 0;
double Constants::RationScreenWidth = UNSET;
double Constants::RationScreenHeight = UNSET;
double Constants::RationScreenMax = UNSET;
double Constants::RationScreenMin = UNSET;
int Constants::DeviceDPI = Constants::DEFAULT_DPI;
double Constants::RatioDPI = UNSET;
int Constants::MainBoardHeight = 0;
int Constants::Config_ServerID = 0;
std::string Constants::Config_ServerIP;
int Constants::Config_ServerPort = 0;
int Constants::Config_Channel = 0;
std::string Constants::Config_BaseURL;
std::string Constants::Config_CmdURL;

const std::string& Constants::imageExtension() {
    static const std::string extension = "atf";
    return extension;
}

void Constants::refreshRatioScreen() {
    // A 1280 x 1440 stage gives 2.0 and 1.5, so the larger ratio is 2.0 and the smaller, used as
    // the UI scale, is 1.5. Without the cast the integer division would drop the fraction.
    RationScreenWidth = static_cast<double>(StageWidth) / DESIGN_STAGE_WIDTH;
    RationScreenHeight = static_cast<double>(StageHeight) / DESIGN_STAGE_HEIGHT;
    RationScreenMax = std::max(RationScreenWidth, RationScreenHeight);
    RationScreenMin = std::min(RationScreenWidth, RationScreenHeight);
    // Display objects read and write mx/my in design pixels through the same scale.
    engine::display::DisplayObject::setDesignScale(static_cast<float>(RationScreenMin));
}

void Constants::setServer(const engine::codec::Json& entry) {
    // Anything but an object leaves the previous server's values untouched.
    if (!entry.is_object()) return;
    Config_ServerID = net::data::intOf(entry, "server_id");
    Config_ServerIP = net::data::textOf(entry, "ip");
    if (int port = net::data::intOf(entry, "port"); port != 0) Config_ServerPort = port;
    if (int channel = net::data::intOf(entry, "channel"); channel != 0) Config_Channel = channel;
    Config_BaseURL = net::data::textOf(entry, "base");
    // The script name is appended directly, so the base has to end in "/". The result is stored,
    // so a later direct change of Config_BaseURL does not reach it.
    Config_CmdURL = Config_BaseURL + "cmd.php";
}

std::string Constants::config_authUrl() { return channelBase() + "auth.php"; }
std::string Constants::Channel_Url() { return channelBase() + "server_status2.php"; }
std::string Constants::config_regUrl() { return channelBase() + "reg.php"; }
std::string Constants::config_changePassUrl() { return channelBase() + "change_pass.php"; }
std::string Constants::Recent_login_Url() { return channelBase() + "recent_login.php"; }
std::string Constants::YiBao_Refresh_Url() { return channelBase() + "get_money.php"; }
std::string Constants::ChongZhi_Url() { return channelBase() + "charge.php"; }
std::string Constants::Exchange_CDKey_Url() { return channelBase() + "activate.php"; }
std::string Constants::Config_WebServer() { return RequestConfig::instance().static_.value_or(""); }

void Constants::setFolders(std::filesystem::path appDir, std::filesystem::path storageDir) {
    appFolder() = std::move(appDir);
    storageFolder() = std::move(storageDir);
}

const std::filesystem::path& Constants::appDir() { return appFolder(); }
const std::filesystem::path& Constants::storageDir() { return storageFolder(); }

std::optional<std::filesystem::path> Constants::getSafeFile(const std::string& path) {
    std::filesystem::path relative(path);
    if (!staysBelowRoot(relative)) return std::nullopt;
    for (const auto* root : {&storageFolder(), &appFolder()}) {
        // An unset root would turn the candidate into a path relative to the working directory.
        if (root->empty()) continue;
        std::filesystem::path candidate = *root / RESOURCES_PATH / relative;
        if (isFile(candidate)) return candidate;
    }
    return std::nullopt;
}

void Constants::reset() {
    StageWidth = StageHeight = 0;
    RationScreenWidth = RationScreenHeight = RationScreenMax = RationScreenMin = UNSET;
    // Display objects are given their scale separately, so it goes back to 1 here and not to the
    // NaN of the ratios. The two folders keep their values through a reset.
    engine::display::DisplayObject::setDesignScale(1);
    DeviceDPI = DEFAULT_DPI;
    RatioDPI = UNSET;
    MainBoardHeight = 0;
    Config_ServerID = Config_ServerPort = Config_Channel = 0;
    Config_ServerIP.clear();
    Config_BaseURL.clear();
    Config_CmdURL.clear();
}

}  // namespace client::utils
