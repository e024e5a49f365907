#include "client/idea/activity/monthsign/MonthSignData.h"

#include "client/net/data/RecordField.h"

namespace client::idea::activity::monthsign {

const ::client::net::data::FieldTable& MonthSignData::fields() const {
    static const ::client::net::data::FieldTable TABLE{
        RECORD_FIELD(MonthSignData, month),  RECORD_FIELD(MonthSignData, info), RECORD_FIELD(MonthSignData, num),
        RECORD_FIELD(MonthSignData, reward), RECORD_FIELD(MonthSignData, pday), RECORD_FIELD(MonthSignData, pdaynum),
        RECORD_FIELD(MonthSignData, today),  RECORD_FIELD(MonthSignData, days),
    };
    return TABLE;
}

}  // namespace client::idea::activity::monthsign
