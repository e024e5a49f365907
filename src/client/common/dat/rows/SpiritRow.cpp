/*
 * Collects the traders' silver prices into a vector by position, then passes the same value to the
 * base.
 */
#include "client/common/dat/rows/SpiritRow.h"

#include <string>

#include "client/net/data/EcmaConvert.h"
#include "engine/codec/Json.h"

namespace client::common::dat {

bool SpiritCommonRow::fromObject(const Json& value) {
    yinbi.clear();
    if (value.is_object()) {
        constexpr int TRADERS = 5;
        for (int position = 0; position < TRADERS; ++position) {
            const auto trader = value.find(std::to_string(position));
            if (trader == value.end() || !trader->is_object()) continue;
            const auto price = trader->find("yinbi");
            if (price == trader->end()) continue;
            // Positions rise, so this only grows the vector and fills gaps with 0: prices at "0"
            // and "3" alone give four entries, the middle two 0.
            yinbi.resize(std::size_t(position) + 1, 0);
            yinbi[std::size_t(position)] = net::data::EcmaConvert::toInt32(*price);
        }
    }
    return TableRow::fromObject(value);
}

}  // namespace client::common::dat
