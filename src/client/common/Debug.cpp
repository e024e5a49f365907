/*
 * Passes a line to the engine's trace unless isDebug is set, whatever the level.
 */
#include "client/common/Debug.h"

#include "client/utils/AppConfig.h"
#include "engine/core/Trace.h"

namespace client::common {

void Debug::fmTrace(std::string_view text, int /*level*/) {
    if (utils::AppConfig::isDebug) return;
    engine::core::Trace::write(text);
}

}  // namespace client::common
