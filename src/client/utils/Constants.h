#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/codec/JsonFwd.h"

namespace client::utils {

// The numbers every screen is laid out with: the design size and the screen ratios, the
// display's DPI, the bottom bar's top edge, icon offsets, the picked game server, the
// account-service addresses and the rule that finds a resource file.
class Constants {
public:
    Constants() = delete;

    static constexpr int DESIGN_STAGE_WIDTH = 640;
    static constexpr int DESIGN_STAGE_HEIGHT = 960;
    static constexpr int DEFAULT_DPI = 326;
    static constexpr int DEFAULT_PC_DPI = 72;
    static constexpr const char* RESOURCES_PATH = "andResources/";
    static constexpr bool USE_MIPMAP = false;
    static const std::string& imageExtension();

    // Geometry, in device pixels; the ratios are NaN until refreshRatioScreen runs.
    static int StageWidth;
    static int StageHeight;
    static double RationScreenWidth;
    static double RationScreenHeight;
    static double RationScreenMax;
    static double RationScreenMin;
    static double uiScale() { return RationScreenMin; }
    static int DeviceDPI;
    static double RatioDPI;
    static int MainBoardHeight;
    static void refreshRatioScreen();

    // Icon offsets inside their cells, in design pixels.
    static constexpr int icon_offsetX = 5;
    static constexpr int icon_offsetY = 5;
    static constexpr int icon_skill_offsetY = 0;
    static constexpr int icon_mask_offset = 0;

    // The game server the player picked.
    static int Config_ServerID;
    static std::string Config_ServerIP;
    static int Config_ServerPort;
    static int Config_Channel;
    static std::string Config_BaseURL;
    static std::string Config_CmdURL;
    // Takes the values of one server-list entry (server_id, ip, port, channel, base). A port
    // or channel that is missing, 0 or empty keeps the previous server's value.
    static void setServer(const engine::codec::Json& entry);

    // Account-service and static-file addresses, built on the entrance configuration.
    static std::string config_authUrl();
    static std::string Channel_Url();
    static std::string config_regUrl();
    static std::string config_changePassUrl();
    static std::string Recent_login_Url();
    static std::string YiBao_Refresh_Url();
    static std::string ChongZhi_Url();
    static std::string Exchange_CDKey_Url();
    static std::string Config_WebServer();

    // The app folder (packaged, read-only) and the storage folder (writable); set at start.
    static void setFolders(std::filesystem::path appDir, std::filesystem::path storageDir);
    static const std::filesystem::path& appDir();
    static const std::filesystem::path& storageDir();
    static const std::filesystem::path& libDir() { return storageDir(); }

    // The file for a path below the resource root: the storage copy first, then the packaged
    // one; none when neither exists or the path would leave the resource root.
    static std::optional<std::filesystem::path> getSafeFile(const std::string& path);

    // Back to the values of a fresh start (tests).
    static void reset();
};

}  // namespace client::utils
