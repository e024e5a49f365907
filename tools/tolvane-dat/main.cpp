// tolvane-dat FILE [MEMBER]: prints a static table file as JSON, whole or one member.
// Compressed members are inflated and decoded; byte arrays that are not compressed
// tables print as nlohmann's binary form.

#include "engine/codec/Json.h"
#include "engine/codec/TableFile.h"

#include "BlockOutput.h"

#include <cstdio>
#include <memory>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

using engine::codec::Amf3Result;
using engine::codec::Json;

int failWith(const std::string& text) {
    std::cerr << "tolvane-dat: " << text << "\n";
    return 1;
}

// Prints the value and ends the process without destroying the decoded tree: freeing a
// large table node by node took a sizeable part of the run, and the system takes the
// memory back at once. The text goes out in blocks as it is made.
[[noreturn]] void printAndExit(const Json& value) {
    auto output = std::make_shared<BlockOutput>(STDOUT_FILENO);
    nlohmann::detail::serializer<Json> printer(output, ' ', Json::error_handler_t::replace);
    printer.dump(value, true, false, 2);
    output->write_character('\n');
    const bool written = output->flush();
    if (!written) std::cerr << "tolvane-dat: cannot write the output\n";
    std::_Exit(written ? 0 : 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: tolvane-dat FILE [MEMBER]\n";
        return 2;
    }
    Amf3Result file = engine::codec::readTableFile(argv[1]);
    if (!file.ok()) return failWith(file.error);
    Json& top = *file.value;

    if (argc == 3) {
        auto it = top.find(argv[2]);
        if (it == top.end()) return failWith(std::string(argv[1]) + ": no member \"" + argv[2] + "\"");
        Amf3Result member = engine::codec::decodeTableMember(std::move(*it));
        if (!member.ok()) return failWith(std::string(argv[1]) + ": member \"" + argv[2] + "\": " + member.error);
        printAndExit(*member.value);
    }

    for (auto it = top.begin(); it != top.end(); ++it) {
        Amf3Result member = engine::codec::decodeTableMember(std::move(it.value()));
        if (!member.ok()) return failWith(std::string(argv[1]) + ": member \"" + it.key() + "\": " + member.error);
        it.value() = std::move(*member.value);
    }
    printAndExit(top);
}
