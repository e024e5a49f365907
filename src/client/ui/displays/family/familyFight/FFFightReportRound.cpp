#include "client/ui/displays/family/familyFight/FFFightReportRound.h"

#include "client/net/data/RecordField.h"
#include "client/net/data/EcmaConvert.h"

namespace client::ui::displays::family::familyFight {

const FieldTable& FFFightReportRound::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(FFFightReportRound, isSpecial), RECORD_FIELD(FFFightReportRound, showBuff),
        RECORD_FIELD(FFFightReportRound, gate),      RECORD_FIELD(FFFightReportRound, team1),
        RECORD_FIELD(FFFightReportRound, team2),     RECORD_FIELD(FFFightReportRound, fight),
        RECORD_FIELD(FFFightReportRound, attrs),
    };
    return TABLE;
}

int FFFightReportRound::attr(int index) const {
    const Json* value = attrs.at(index);
    return value == nullptr ? 0 : ::client::net::data::EcmaConvert::toInt32(*value);
}

}  // namespace client::ui::displays::family::familyFight
