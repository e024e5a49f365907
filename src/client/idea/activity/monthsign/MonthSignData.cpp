/*
 * Decodes the record's two JSON texts anew on each call, so a caller that reads them often should
 * keep the result.
 */
#include "client/idea/activity/monthsign/MonthSignData.h"

namespace client::idea::activity::monthsign {

namespace {

engine::codec::Json objectOf(const ::client::net::data::String& text) {
    if (!text) return engine::codec::Json::object();
    engine::codec::JsonResult parsed = engine::codec::parseJson(*text);
    // An array such as [1,0] parses well but has no day keys, so it gives an empty object too.
    if (!parsed.ok() || !parsed.value->is_object()) return engine::codec::Json::object();
    return std::move(*parsed.value);
}

}  // namespace

engine::codec::Json MonthSignData::signedDays() const { return objectOf(info); }

engine::codec::Json MonthSignData::claimedTiers() const { return objectOf(reward); }

}  // namespace client::idea::activity::monthsign
