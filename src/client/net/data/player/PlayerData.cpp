#include "client/net/data/player/PlayerData.h"

#include "client/net/data/RecordField.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/player/PlayerStat.h"

namespace client::net::data::player {

const FieldTable& PlayerData::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(PlayerData, name),           RECORD_FIELD(PlayerData, yuanbao),
        RECORD_FIELD(PlayerData, yinbi),          RECORD_FIELD(PlayerData, tili),
        RECORD_FIELD(PlayerData, yuanqi),         RECORD_FIELD(PlayerData, level),
        RECORD_FIELD(PlayerData, weiwang),        RECORD_FIELD(PlayerData, vip),
        RECORD_FIELD(PlayerData, yuanbao_charge), RECORD_FIELD(PlayerData, vip_levelup_need),
        RECORD_FIELD(PlayerData, lehuibi),
    };
    return TABLE;
}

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
        case PlayerStat::VIP_LEVEL_UP:
            vip_levelup_need = EcmaConvert::toInt32(value);
            return true;
        default:
            return false;
    }
}

}  // namespace client::net::data::player
