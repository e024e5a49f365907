/*
 * Maps each outcome to a fixed string, which the core writes into its trace line when a request
 * ends.
 */
#include "engine/net/HttpResult.h"

namespace engine::net {

const char* toString(HttpOutcome outcome) {
    switch (outcome) {
        case HttpOutcome::Complete:
            return "complete";
        case HttpOutcome::IoError:
            return "io-error";
        case HttpOutcome::HttpStatus:
            return "http-status";
        case HttpOutcome::SecurityError:
            return "security-error";
    }
    // Reached only by a value outside the enumerators.
    return "unknown";
}

}  // namespace engine::net
