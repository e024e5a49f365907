// tolvane-respack: builds parts of the development resource pack from the sources under
// assets/.
//   tolvane-respack tables SOURCE_DIR PACK_ROOT   writes PACK_ROOT/dat/<Name>.dat from
//                                                 every SOURCE_DIR/<Name>.json

#include <iostream>
#include <string>

#include "TableWriter.h"

namespace {

int usage() {
    std::cerr << "usage: tolvane-respack tables SOURCE_DIR PACK_ROOT\n";
    return 2;
}

int runTables(const std::string& sourceDir, const std::string& packRoot) {
    respack::TableReport report = respack::writeTables(sourceDir, packRoot);
    for (const std::string& error : report.errors) std::cerr << "tolvane-respack: " << error << "\n";
    std::cout << "tolvane-respack: " << report.written.size() << " tables written to " << packRoot << "/dat\n";
    return report.ok() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    std::string mode = argv[1];
    if (mode == "tables" && argc == 4) return runTables(argv[2], argv[3]);
    return usage();
}
