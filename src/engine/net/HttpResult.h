#pragma once

#include <string>

namespace engine::net {

// How a request ended. Every failure is a value: nothing is thrown across the loop.
enum class HttpOutcome {
    Complete,       // a 2xx reply: status and body
    IoError,        // no usable reply (refused, dropped, timed out...): error holds the transport's text
    HttpStatus,     // a reply whose status is not 2xx: status and body
    SecurityError,  // TLS failed: the peer or its host name could not be verified, or the handshake failed
};

struct HttpResult {
    HttpOutcome outcome = HttpOutcome::IoError;
    int status = 0;         // the HTTP status when the server replied, else 0
    std::string body;       // the reply's bytes as received (not checked as UTF-8)
    std::string error;      // the transport's error text for IoError and SecurityError
    bool timedOut = false;  // an IoError because the request's time-out ran out

    bool ok() const { return outcome == HttpOutcome::Complete; }
};

const char* toString(HttpOutcome outcome);

}  // namespace engine::net
