#pragma once

#include <cstddef>

namespace client::common {

// The trace of one command reply's callbacks, open while the reply is handled. A callback
// writes its line (with its record as JSON) while the lines of the reply stay under
// LINE_BYTES together; past that its line is left out and counted, and when the reply ends
// one line says how many were. A reply of thousands of packets so costs about as much to
// trace as one of a few hundred, however large the reply the request queue let in. Outside a
// reply every line is written.
class ReplyTrace {
public:
    static constexpr std::size_t LINE_BYTES = 64 * 1024;

    // Opens the reply's trace; one opened while another is open is part of it.
    ReplyTrace();
    ~ReplyTrace();
    ReplyTrace(const ReplyTrace&) = delete;
    ReplyTrace& operator=(const ReplyTrace&) = delete;

    // Whether a callback is to write its line now: false while the trace writes nothing at
    // all, and past the reply's budget (the line is counted as left out).
    static bool admit();
    // Spends a written line's length from the reply's budget.
    static void spend(std::size_t bytes);
};

}  // namespace client::common
