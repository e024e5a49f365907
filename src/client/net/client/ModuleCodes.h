/*
 * Holds the numbers that tie a processor to its server module: a processor passes its id to
 * AbstractProcessor, and the client picks the processor for a reply packet by that number. The ids
 * must therefore match the server's and differ from each other, since the client's map holds one
 * processor per id.
 */
#pragma once

namespace client::net::client {

// The game server's module ids.
class ModuleCodes {
public:
    // The class serves only as a scope for static members, so no object of it can be made.
    ModuleCodes() = delete;

    static constexpr int MOD_ACCOUNT = 2;
    static constexpr int MOD_PLAYER = 3;
    static constexpr int MOD_QUEST = 4;
    static constexpr int MOD_EQUIP = 5;
    static constexpr int MOD_SKILL = 6;
    static constexpr int MOD_ITEM = 7;
    static constexpr int MOD_ROLE = 8;
    static constexpr int MOD_TEAM = 9;
    static constexpr int MOD_MESSAGE = 10;
    static constexpr int MOD_FIGHT = 11;
    static constexpr int MOD_COLLECT = 12;
    static constexpr int MOD_ARENA = 13;
    static constexpr int MOD_JUE = 14;
    static constexpr int MOD_MAIL = 15;
    static constexpr int MOD_SIGN = 16;
    static constexpr int MOD_CASHSHOP = 17;
    static constexpr int MOD_CHIJI = 18;
    static constexpr int MOD_LEVELPRIZE = 19;
    static constexpr int MOD_FUDI = 20;
    static constexpr int MOD_SNS = 21;
    static constexpr int MOD_CANBAI = 22;
    static constexpr int MOD_ZHIDIAN = 23;
    static constexpr int MOD_BATTLE = 24;
    static constexpr int MOD_XUYUAN = 25;
    static constexpr int MOD_ZHAOCAI = 26;
    static constexpr int MOD_WORLDBOSS = 27;
    static constexpr int MOD_CZHUODONG = 28;
    static constexpr int MOD_CAIQUAN = 29;
    static constexpr int MOD_DIE = 30;
    static constexpr int MOD_CHENGJIU = 31;
    static constexpr int MOD_SPIRIT = 32;
    static constexpr int MOD_TEA = 33;
    static constexpr int MOD_BANGHUI = 34;
    // The ids run without a gap from 2 to 34; from here on they jump, to 37, 98 and 99.
    static constexpr int MOD_LTHUODONG = 37;
    static constexpr int MOD_FB = 99;
    // A variable, not a constant; nothing changes it.
    static int MOD_ACTIVITY;
};

}  // namespace client::net::client
