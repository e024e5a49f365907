#include "client/PHPEvent.h"

namespace client {

const engine::codec::Json& PHPEvent::data() const {
    static const engine::codec::Json NONE;
    return data_ ? *data_ : NONE;
}

}  // namespace client
