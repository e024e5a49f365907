/*
 * Reads a token bonus by index, turning a null lookup into 0 before any conversion.
 */
#include "client/net/data/banghui/BangWarJoinStatus.h"

#include "client/net/data/EcmaConvert.h"

namespace client::net::data::banghui {

int BangWarJoinStatus::attr(int index) const {
    const Json* value = attrs.at(index);
    return value == nullptr ? 0 : EcmaConvert::toInt32(*value);
}

}  // namespace client::net::data::banghui
