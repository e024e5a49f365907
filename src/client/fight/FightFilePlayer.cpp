/*
 * Reads a fight report from disk once the page system is ready and passes it to onFight of the
 * fight data manager, printing the playback's events to stdout.
 */
#include "client/fight/FightFilePlayer.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "client/croe/GameHandle.h"
#include "client/fight/FightTimeline.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/fight/FightReport.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/FightDataManager.h"
#include "engine/codec/Json.h"

namespace client::fight {

FightFilePlayer::FightFilePlayer(std::string path) : _path(std::move(path)) {}

FightFilePlayer::~FightFilePlayer() = default;

void FightFilePlayer::poll() {
    if (_started) return;
    ui::GameUI* root = ui::GameUI::current();
    if (!root || !root->atlasLoadComplete()) return;
    // Set before the file is read, so a missing or malformed file is tried once and not on each
    // loop turn.
    _started = true;
    std::ifstream in(_path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    if (!in && text.empty()) {
        std::fprintf(stderr, "fight: cannot read %s\n", _path.c_str());
        return;
    }
    auto report = std::make_shared<net::data::fight::FightReport>();
    try {
        report->fromObject(engine::codec::Json::parse(text));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fight: %s is no fight report: %s\n", _path.c_str(), e.what());
        return;
    }
    // Made before the report is handed over so that the first events are printed too, and kept as
    // a member because playback goes on after poll returns.
    _timeline = std::make_unique<FightTimeline>();
    _timeline->echo = [](const FightTimeline::Event& event) {
        std::printf("fight %6d ms  %s\n", event.ms, event.text.c_str());
        std::fflush(stdout);
    };
    croe::GameHandle::getInstance().data().fightData->onFight(std::move(report));
}

}  // namespace client::fight
