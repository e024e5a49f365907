/*
 * Supplies the channel ids as plain compile-time ints, one mutable id to compare with them, and a
 * constexpr test on an id. Comparisons are by exact value, so ids with related names are still
 * different channels: 510 (PLATFORM_UC_2) does not equal 10 (PLATFORM_UC).
 */
#pragma once

namespace client::platforms {

// The distribution channels' ids and the channel id of the running build.
class PlatformConstants {
public:
    PlatformConstants() = delete;

    // Set by the channel build before the launcher starts.
    static int platformFlag;

    static constexpr int PX_APPID = 7;

    // Also the starting value of platformFlag, so a build that sets nothing runs as this channel.
    static constexpr int PLATFORM_PX = 0;
    static constexpr int PLATFORM_91 = 1;
    static constexpr int PLATFORM_9133 = 2;
    static constexpr int PLATFORM_MI = 3;
    static constexpr int PLATFORM_360 = 4;
    static constexpr int PLATFORM_XDWAN = 5;
    static constexpr int PLATFORM_DUOKU = 6;
    static constexpr int PLATFORM_CHONG = 7;
    static constexpr int PLATFORM_ANZHI = 8;
    static constexpr int PLATFORM_51 = 9;
    static constexpr int PLATFORM_UC = 10;
    static constexpr int PLATFORM_SHOUMENG = 11;
    static constexpr int PLATFORM_WANDOUJIA = 12;
    static constexpr int PLATFORM_QIXIAZI = 13;
    static constexpr int PLATFORM_CHAOHAOWAN = 14;
    static constexpr int PLATFORM_COOGUO = 15;
    static constexpr int PLATFORM_AIBEI = 16;
    static constexpr int PLATFORM_DIANDIANLE = 17;
    static constexpr int PLATFORM_DIANDIANLE_2 = 18;
    static constexpr int PLATFORM_DIANDIANLE_3 = 19;
    static constexpr int PLATFORM_DIANDIANLE_4 = 20;
    static constexpr int PLATFORM_XUNLEI = 21;
    static constexpr int PLATFORM_CW = 22;
    static constexpr int PLATFORM_PPW = 23;
    static constexpr int PLATFORM_MMY = 24;
    static constexpr int PLATFORM_291 = 25;
    static constexpr int PLATFORM_MM = 26;
    static constexpr int PLATFORM_OPPO = 27;
    static constexpr int PLATFORM_DL = 28;
    static constexpr int PLATFORM_LENOVO = 29;
    static constexpr int PLATFORM_MCHD = 30;
    static constexpr int PLATFORM_JIFENG = 31;
    static constexpr int PLATFORM_MZW = 32;
    static constexpr int PLATFORM_SOGOU = 33;
    static constexpr int PLATFORM_HUAWEI = 34;
    static constexpr int PLATFORM_MEIZU = 35;
    static constexpr int PLATFORM_OPPO2 = 36;
    static constexpr int PLATFORM_37 = 37;
    static constexpr int PLATFORM_YQ = 38;
    static constexpr int PLATFORM_39 = 39;
    static constexpr int PLATFORM_BAIDU = 40;
    static constexpr int PLATFORM_PX_YYB = 41;

    // In this block a _2 name is its base id plus 500 and a _3 name is its base id plus 600:
    // PLATFORM_MI 3 gives 503, PLATFORM_360 4 gives 504 and 604. The rule stops here:
    // PLATFORM_OPPO2 is 36 and PLATFORM_DIANDIANLE_2 is 18.
    static constexpr int PLATFORM_PX_2 = 500;
    static constexpr int PLATFORM_MI_2 = 503;
    static constexpr int PLATFORM_360_2 = 504;
    static constexpr int PLATFORM_UC_2 = 510;
    static constexpr int PLATFORM_291_2 = 525;
    static constexpr int PLATFORM_360_3 = 604;
    static constexpr int PLATFORM_UC_3 = 610;

    // Both names below have the value 9002, so code cannot tell them apart, and a switch with a
    // case for each does not compile.
    static constexpr int PLATFORM_PX_TEST = 9002;
    static constexpr int PLATFORM_PX_3_DEMO = 9002;

    static constexpr int PLATFORM_IOS = 1000;
    static constexpr int PLATFORM_PP = 1001;
    static constexpr int PLATFORM_TONGBUTUI = 1002;
    static constexpr int PLATFORM_AppStore = 1003;
    static constexpr int PLATFORM_91IOS = 1004;
    static constexpr int PLATFORM_KY = 1005;

    // The channels whose login screen shows the game's own account panel; every other
    // channel waits for its SDK's login.
    static constexpr bool hasOwnAccountPanel(int id) {
        // Each id has to be listed itself: 1000 and 1003 give true, while 1001, 1002 and an
        // unknown id give false.
        return id == PLATFORM_PX || id == PLATFORM_PX_2 || id == PLATFORM_PX_YYB || id == PLATFORM_PX_TEST ||
               id == PLATFORM_IOS || id == PLATFORM_AppStore;
    }
};

}  // namespace client::platforms
