#include "client/net/data/player/FirstChargeRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::player {

const FieldTable& FirstChargeRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(FirstChargeRes, charge),
        RECORD_FIELD(FirstChargeRes, libaoFetched),
        RECORD_FIELD(FirstChargeRes, yuanbaoFetched),
    };
    return TABLE;
}

FirstChargeRes::Offer FirstChargeRes::offer() const {
    if (charge == 0) return Offer::FirstRecharge;
    if (charge > 0 && yuanbaoFetched == 0) return Offer::ClaimGold;
    if (libaoFetched == 0) return Offer::ClaimGift;
    return Offer::None;
}

}  // namespace client::net::data::player
