// tolvane-dat FILE [MEMBER]: prints a static table file as JSON, whole or one member.
// Compressed members are inflated and decoded; byte arrays that are not compressed
// tables print as nlohmann's binary form.

#include "engine/codec/TableFile.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

constexpr std::size_t OUTPUT_PER_INPUT_BYTE = 32;
constexpr std::size_t MAX_OUTPUT_RESERVE = std::size_t(256) << 20;

// Asks for the output buffer's whole pages to be backed by huge pages where the system offers
// them on request: a few faults instead of one per 4 KiB page written, which cost about a
// tenth of the run on a large table. Only a hint: nothing changes where it is refused.
void preferHugePages(void* start, std::size_t size) {
#ifdef MADV_HUGEPAGE
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pageSize <= 0) return;
    const auto page = static_cast<std::uintptr_t>(pageSize);
    const auto first = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t begin = (first + page - 1) / page * page;
    const std::uintptr_t end = (first + size) / page * page;
    if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)start;
    (void)size;
#endif
}

int failWith(const std::string& text) {
    std::cerr << "tolvane-dat: " << text << "\n";
    return 1;
}

// Writes the text and ends the process without destroying what was decoded: the system takes
// the memory back at once.
[[noreturn]] void writeAndExit(const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            std::cerr << "tolvane-dat: cannot write the output\n";
            std::_Exit(1);
        }
        done += static_cast<std::size_t>(n);
    }
    std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: tolvane-dat FILE [MEMBER]\n";
        return 2;
    }
    // The whole text is made before any of it is written, so a member that fails to decode
    // leaves no partial output.
    std::string text;
    std::string error;
    engine::codec::FileBytesResult file = engine::codec::readFileBytes(argv[1]);
    if (!file.ok()) return failWith(file.error);
    // Room for the text at once (a plain table prints a few times its bytes, a compressed one
    // up to some tens of times), so that it is not copied each time it outgrows its buffer.
    // Only the pages written are ever touched.
    text.reserve(std::min<std::size_t>(file.bytes->size() * OUTPUT_PER_INPUT_BYTE, MAX_OUTPUT_RESERVE));
    preferHugePages(text.data(), text.capacity());
    // One member: only that member is decoded. The whole file: the top object as
    // Json::dump(2) writes one, each member printed in its place.
    const bool printed = argc == 3 ? engine::codec::printTableFileMember(*file.bytes, argv[2], text, error)
                                   : engine::codec::printTableFile(*file.bytes, text, error);
    if (!printed) return failWith(std::string(argv[1]) + ": " + error);
    text += '\n';
    writeAndExit(text);
}
