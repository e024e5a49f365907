/*
 * One static budget serves every ReplyTrace: constructor and destructor track how deeply replies
 * nest, while admit and spend check and charge the bytes in between.
 */
#include "client/common/ReplyTrace.h"

#include <string>

#include "client/common/Debug.h"
#include "client/utils/AppConfig.h"
#include "engine/core/Trace.h"

namespace client::common {

namespace {

struct Budget {
    int open = 0;
    std::size_t spent = 0;
    std::size_t leftOut = 0;
};

Budget& budget() {
    static Budget b;
    return b;
}

}  // namespace

ReplyTrace::ReplyTrace() {
    // Only the outermost trace clears the counts; a nested one goes on with what is left.
    if (budget().open++ == 0) {
        budget().spent = 0;
        budget().leftOut = 0;
    }
}

ReplyTrace::~ReplyTrace() {
    if (--budget().open > 0 || budget().leftOut == 0) return;
    Debug::fmTrace("... " + std::to_string(budget().leftOut) + " more callbacks of this reply not traced");
}

bool ReplyTrace::admit() {
    if (utils::AppConfig::isDebug || !engine::core::Trace::enabled()) return false;
    Budget& b = budget();
    // The line's length is not known yet, so the last one may overrun: at 65535 spent another is
    // admitted.
    if (b.open == 0 || b.spent < LINE_BYTES) return true;
    ++b.leftOut;
    return false;
}

void ReplyTrace::spend(std::size_t bytes) {
    if (budget().open > 0) budget().spent += bytes;
}

}  // namespace client::common
