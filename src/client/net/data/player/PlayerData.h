#pragma once

#include "client/net/data/RecordField.h"
#include "engine/codec/Json.h"

namespace client::net::data::player {

// The player summary (module 3, action 1); kept as the current player and patched by stat
// pushes.
class PlayerData : public ProtoObj {
public:
    RECORD(PlayerData);
    FIELD(String, name);
    // Gold, the paid currency.
    FIELD(int, yuanbao, 0);
    // Silver, the common currency.
    FIELD(int, yinbi, 0);
    // Stamina.
    FIELD(int, tili, 0);
    // Energy; a challenge needs at least 1.
    FIELD(int, yuanqi, 0);
    FIELD(int, level, 0);
    // Prestige, which serves as the player's experience.
    FIELD(int, weiwang, 0);
    FIELD(int, vip, 0);
    // Gold recharged so far; 0 means never.
    FIELD(int, yuanbao_charge, 0);
    // Gold still to recharge for the next VIP level.
    FIELD(int, vip_levelup_need, 0);
    // Balance of the card-payment coins.
    FIELD(int, lehuibi, 0);

    // Applies one entry of a stat push (ids of PlayerStat); false for an id the record does
    // not map, which is ignored.
    bool applyStat(int statId, const Json& value);
};

}  // namespace client::net::data::player
