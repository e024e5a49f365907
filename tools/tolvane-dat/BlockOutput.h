#pragma once

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <memory>

// Takes the JSON printer's output and writes it to a file descriptor in large blocks, so a large
// table's text is never held whole in memory. A failed write is remembered and later output is
// dropped.
class BlockOutput : public nlohmann::detail::output_adapter_protocol<char> {
public:
    explicit BlockOutput(int fd) : fd_(fd), block_(std::make_unique<char[]>(SIZE)) {}

    void write_character(char c) override {
        if (used_ == SIZE) flush();
        block_[used_++] = c;
    }

    void write_characters(const char* text, std::size_t length) override {
        while (length > 0) {
            if (used_ == SIZE) flush();
            const std::size_t part = length < SIZE - used_ ? length : SIZE - used_;
            std::memcpy(block_.get() + used_, text, part);
            used_ += part;
            text += part;
            length -= part;
        }
    }

    // Writes what is held; false once any write failed.
    bool flush() {
        std::size_t done = 0;
        while (!failed_ && done < used_) {
            const ssize_t n = ::write(fd_, block_.get() + done, used_ - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                failed_ = true;
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        used_ = 0;
        return !failed_;
    }

private:
    static constexpr std::size_t SIZE = 1u << 20;
    int fd_;
    std::unique_ptr<char[]> block_;
    std::size_t used_ = 0;
    bool failed_ = false;
};
