/*
 * Stamps playback events with the stage juggler's clock and keeps them in the order they arrive.
 * Static calls reach the current timeline through one file-wide pointer, and timelines chain
 * through it like a stack.
 */
#include "client/fight/FightTimeline.h"

#include <cmath>

#include "client/ui/UiStage.h"
#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"

namespace client::fight {

namespace {
FightTimeline* recorder = nullptr;
}  // namespace

// now() reads no member, so it can run while the object is still being initialised.
FightTimeline::FightTimeline() : _start(now()), _previous(recorder) { recorder = this; }

FightTimeline::~FightTimeline() {
    // An older timeline that ends while a newer one records leaves the pointer alone.
    if (recorder == this) recorder = _previous;
}

double FightTimeline::now() const {
    engine::display::Stage* stage = ui::UiStage::get();
    // Without a stage the clock reads 0.
    return stage ? stage->juggler().elapsedTime() : 0.0;
}

void FightTimeline::record(std::string text) {
    if (!recorder) return;
    // This reference holds only until another event is added to the vector.
    Event& event = recorder->_events.emplace_back();
    // Rounds to the nearest millisecond: 0.0167 s gives 17, where truncation would give 16.
    event.ms = int(std::lround((recorder->now() - recorder->_start) * 1000.0));
    event.text = std::move(text);
    if (recorder->echo) recorder->echo(event);
}

int FightTimeline::nowMs() const { return int(std::lround((now() - _start) * 1000.0)); }

bool FightTimeline::recording() { return recorder != nullptr; }

std::vector<std::string> FightTimeline::texts(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const Event& event : _events)
        if (std::string_view(event.text).starts_with(prefix)) out.push_back(event.text);
    return out;
}

int FightTimeline::timeOf(std::string_view text) const {
    for (const Event& event : _events)
        if (event.text == text) return event.ms;
    return -1;
}

std::string FightTimeline::dump() const {
    std::string out;
    for (const Event& event : _events) out += std::to_string(event.ms) + " " + event.text + "\n";
    return out;
}

}  // namespace client::fight
