// tolvane-respack: builds the development resource pack from the sources under assets/.
//   tolvane-respack tables SOURCE_DIR PACK_ROOT    writes PACK_ROOT/dat/<Name>.dat from
//                                                  every SOURCE_DIR/<Name>.json
//   tolvane-respack art APP_DIR PACK_ROOT FONT     draws the welcome atlas into APP_DIR and
//                                                  the shared UI atlases into PACK_ROOT
//   tolvane-respack icons SOURCE_DIR PACK_ROOT FONT
//                                                  draws the icon atlases under PACK_ROOT/texture
//                                                  for the rows of the table sources
//   tolvane-respack fonts APP_DIR FONT             draws the bitmap fonts into
//                                                  APP_DIR/resources/fonts from FONT
//   tolvane-respack fonts APP_DIR FONT             draws the bitmap fonts from FONT into
//                                                  APP_DIR/resources/fonts
//   tolvane-respack clips PACK_ROOT FONT           writes the development clips
//   tolvane-respack effects PACK_ROOT FONT         writes the named effects' clips and sheets
//   tolvane-respack skills PACK_ROOT FONT          writes the skill clips, intros and sheets
//   tolvane-respack pack STAGE_DIR ARCHIVE         writes STAGE_DIR/version.json and zips
//                                                  STAGE_DIR into ARCHIVE

#include <iostream>
#include <string>

#include "ClipArt.h"
#include "EffectArt.h"
#include "FightArt.h"
#include "FightSkillArt.h"
#include "FontArt.h"
#include "IconArt.h"
#include "LoginArt.h"
#include "PackWriter.h"
#include "PlaceholderArt.h"
#include "SkillArt.h"
#include "TableWriter.h"

namespace {

int usage() {
    std::cerr << "usage: tolvane-respack tables SOURCE_DIR PACK_ROOT\n"
                 "       tolvane-respack art APP_DIR PACK_ROOT FONT [TABLES_DIR]\n"
                 "       tolvane-respack icons SOURCE_DIR PACK_ROOT FONT\n"
                 "       tolvane-respack fonts APP_DIR FONT\n"
                 "       tolvane-respack clips PACK_ROOT FONT\n"
                 "       tolvane-respack effects PACK_ROOT FONT\n"
                 "       tolvane-respack skills PACK_ROOT FONT\n"
                 "       tolvane-respack pack STAGE_DIR ARCHIVE\n";
    return 2;
}

int runTables(const std::string& sourceDir, const std::string& packRoot) {
    respack::TableReport report = respack::writeTables(sourceDir, packRoot);
    for (const std::string& error : report.errors) std::cerr << "tolvane-respack: " << error << "\n";
    std::cout << "tolvane-respack: " << report.written.size() << " tables written to " << packRoot << "/dat\n";
    return report.ok() ? 0 : 1;
}

int reportArt(const respack::ArtReport& report) {
    for (const std::string& error : report.errors) std::cerr << "tolvane-respack: " << error << "\n";
    std::cout << "tolvane-respack: " << report.written.size() << " written\n";
    return report.ok() ? 0 : 1;
}

int runPack(const std::string& stageDir, const std::string& archive) {
    std::string error;
    if (!respack::writePack(stageDir, archive, error)) {
        std::cerr << "tolvane-respack: " << error << "\n";
        return 1;
    }
    std::cout << "tolvane-respack: packed " << archive << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    std::string mode = argv[1];
    if (mode == "tables" && argc == 4) return runTables(argv[2], argv[3]);
    if (mode == "art" && (argc == 5 || argc == 6)) {
        respack::ArtReport report = respack::writePlaceholderArt(argv[2], argv[3], argv[4], argc == 6 ? argv[5] : "");
        respack::addLoginArt(report, argv[3], argv[4]);
        const respack::ArtReport fight = respack::writeFightArt(argv[3], argv[4]);
        report.written.insert(report.written.end(), fight.written.begin(), fight.written.end());
        report.errors.insert(report.errors.end(), fight.errors.begin(), fight.errors.end());
        const respack::ArtReport skills = respack::writeFightSkillArt(argv[3], argv[4]);
        report.written.insert(report.written.end(), skills.written.begin(), skills.written.end());
        report.errors.insert(report.errors.end(), skills.errors.begin(), skills.errors.end());
        return reportArt(report);
    }
    if (mode == "icons" && argc == 5) return reportArt(respack::writeIconArt(argv[2], argv[3], argv[4]));
    if (mode == "fonts" && argc == 4) return reportArt(respack::writeFontArt(argv[2], argv[3]));
    if (mode == "clips" && argc == 4) return reportArt(respack::writeClipArt(argv[2], argv[3]));
    if (mode == "effects" && argc == 4) return reportArt(respack::writeEffectArt(argv[2], argv[3]));
    if (mode == "skills" && argc == 4) return reportArt(respack::writeSkillArt(argv[2], argv[3]));
    if (mode == "pack" && argc == 4) return runPack(argv[2], argv[3]);
    return usage();
}
