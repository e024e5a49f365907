#pragma once

#include <memory>
#include <string>

#include "client/skills/effects/EffectData.h"

namespace client::skills::battle {
class BattleRes;
}

namespace client::skills::effects {

class EffectBase;

// The table of named UI effects: for each key from 0 to 28 its class and the name of its
// files. Keys 0, 8, 9, 10 and 12 have neither.
class EffectFactory {
public:
    EffectFactory() = delete;

    static constexpr int KEY_FightStart = 1;
    static constexpr int KEY_RoundStart = 2;
    static constexpr int KEY_CANWU = 3;
    static constexpr int KEY_ChuanGong = 4;
    static constexpr int KEY_QiangHua = 5;
    static constexpr int KEY_ZhaoMu = 6;
    static constexpr int KEY_CanJuan = 7;
    static constexpr int KEY_CanJuan6 = 8;
    static constexpr int KEY_CanJuan4 = 9;
    static constexpr int KEY_CanJuan3 = 10;
    static constexpr int KEY_XuYuan = 11;
    static constexpr int KEY_GameStart = 12;
    static constexpr int KEY_GetJuanZhou = 13;
    static constexpr int KEY_Loading = 14;
    static constexpr int KEY_ZhaoCai = 15;
    static constexpr int KEY_EquipHeCheng = 16;
    static constexpr int KEY_VEYLXIAO = 17;
    static constexpr int KEY_SHAIZI = 18;
    static constexpr int KEY_GUANGHUAN = 19;
    static constexpr int KEY_GAODENGJI = 20;
    static constexpr int KEY_CAIQUAN_WIN = 21;
    static constexpr int KEY_CAIQUAN_EVEN = 22;
    static constexpr int KEY_CAIQUAN_LOSE = 23;
    static constexpr int KEY_RENDAO2 = 24;
    static constexpr int KEY_HENGXIAN = 25;
    static constexpr int KEY_QUANQUAN = 26;
    static constexpr int KEY_CHOUZHU = 27;
    static constexpr int KEY_JINBIDIAOLUO = 28;
    static constexpr int KEY_COUNT = 29;

    // The key's effect name; empty for a key without one or outside the table.
    static std::string getEffectName(int key);
    // Whether the key has a class.
    static bool getEffectClass(int key);
    // A new effect of the key's class. A key without a class (or outside the table) gives a
    // plain effect with no files, which shows nothing and ends as if played, so a flow that
    // waits for its stop goes on.
    static std::unique_ptr<EffectBase> createEffect(int key, EffectData data, battle::BattleRes* battleRes);
};

}  // namespace client::skills::effects
