/*
 * Hands out the reply as Json, converting a borrowed element once and keeping the result.
 */
#include "client/PHPEvent.h"

namespace client {

const engine::codec::Json& PHPEvent::data() const {
    static const engine::codec::Json NONE;
    if (data_) return *data_;
    if (!element_) return NONE;
    if (!converted_) converted_ = engine::codec::toJson(*element_);
    return *converted_;
}

}  // namespace client
