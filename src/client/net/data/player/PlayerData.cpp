/*
 * Patches the player record from one stat entry at a time: the id picks the field, and the JSON
 * value is converted to that field's type before it is stored. A true result means that a field
 * was written.
 */
#include "client/net/data/player/PlayerData.h"

#include "client/net/data/EcmaConvert.h"
#include "client/net/data/player/PlayerStat.h"

namespace client::net::data::player {

bool PlayerData::applyStat(int statId, const Json& value) {
    switch (statId) {
        case PlayerStat::TILI:
            tili = EcmaConvert::toInt32(value);
            return true;
        case PlayerStat::WEIWANG:
            weiwang = EcmaConvert::toInt32(value);
            return true;
        case PlayerStat::NAME:
            name = EcmaConvert::toText(value);
            return true;
        case PlayerStat::YUANBAO:
            yuanbao = EcmaConvert::toInt32(value);
            return true;
        case PlayerStat::YINBI:
            yinbi = EcmaConvert::toInt32(value);
            return true;
        case PlayerStat::YUANQI:
            yuanqi = EcmaConvert::toInt32(value);
            return true;
        case PlayerStat::LEVEL:
            level = EcmaConvert::toInt32(value);
            return true;
        case PlayerStat::VIP:
            vip = EcmaConvert::toInt32(value);
            return true;
        case PlayerStat::YUANBAO_CHARGE:
            yuanbao_charge = EcmaConvert::toInt32(value);
            return true;
        // Despite the similar names, this sets the gold still to recharge and leaves vip alone;
        // the VIP level itself comes under id 8.
        case PlayerStat::VIP_LEVEL_UP:
            vip_levelup_need = EcmaConvert::toInt32(value);
            return true;
        // POTENTIAL (9), YUANBAO_SYSTEM (11), YUANBAO_CONSUME (12) and TEAM_CAPACITY (13) have no
        // case, so they end here like an unknown id.
        default:
            return false;
    }
}

}  // namespace client::net::data::player
