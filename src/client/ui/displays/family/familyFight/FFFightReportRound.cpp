/*
 * Reads one bonus from raw JSON, testing the pointer from at() before it is dereferenced for the
 * integer conversion.
 */
#include "client/ui/displays/family/familyFight/FFFightReportRound.h"

#include "client/net/data/EcmaConvert.h"

namespace client::ui::displays::family::familyFight {

int FFFightReportRound::attr(int index) const {
    const Json* value = attrs.at(index);
    return value == nullptr ? 0 : ::client::net::data::EcmaConvert::toInt32(*value);
}

}  // namespace client::ui::displays::family::familyFight
