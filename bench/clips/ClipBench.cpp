// Clips converted from a timeline: importing a 200-frame description of 50 objects, and
// stepping 100 such clips on a frame clock, one frame change each per step. Steady play-back
// only moves, reorders and re-transforms children that exist, so it allocates nothing.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

#include "../common/AllocationCounter.h"
#include "client/frelk/TimelineClipImporter.h"
#include "engine/core/Graveyard.h"
#include "engine/display/AtfWriter.h"
#include "engine/display/Juggler.h"
#include "engine/display/Sprite.h"

namespace {

constexpr int FRAMES = 200;
constexpr int OBJECTS = 50;  // the root and 49 pictures
constexpr int CLIPS = 100;

// Each frame shows the pictures whose index is not a multiple of 5 away from the frame, in an
// order that turns with the frame, so every change takes some out, puts some in and reorders.
std::string description() {
    std::string xml = "<clipData version='1.4' frameRate='12'><objects><object name='root' type='movie clip'><frames>";
    for (int f = 0; f < FRAMES; ++f) {
        xml += "<frame>";
        for (int k = 0; k < OBJECTS - 1; ++k) {
            const int i = 1 + (k + f) % (OBJECTS - 1);
            if ((i + f) % 5 == 0) continue;
            xml += "<child object='" + std::to_string(i) + "' name='p" + std::to_string(i) +
                   "'><transform a='1' b='0' c='0' d='1' tx='" + std::to_string(f + i) + "' ty='" +
                   std::to_string(i * 3) + "'/><alpha>0.9</alpha></child>";
        }
        xml += "</frame>";
    }
    xml += "</frames><scenes><scene name='' numFrames='" + std::to_string(FRAMES) + "'/></scenes></object>";
    for (int i = 1; i < OBJECTS; ++i)
        xml += "<object name='p" + std::to_string(i) + "' type='image'><texture atlas='0' region='r" +
               std::to_string(i % 8) + "'/></object>";
    xml += "</objects><atlases><TextureAtlas imagePath='a.png'>";
    for (int r = 0; r < 8; ++r)
        xml += "<SubTexture name='r" + std::to_string(r) + "' x='" + std::to_string(r * 32) +
               "' y='0' width='32' height='32'/>";
    return xml + "</TextureAtlas></atlases></clipData>";
}

struct Source {
    pugi::xml_document doc;
    std::vector<std::vector<std::uint8_t>> textures;
    Source() {
        doc.load_string(description().c_str());
        static const std::vector<std::uint8_t> blocks(64 * 64 * 8, 0);
        textures.push_back(engine::display::AtfWriter::write({false, 8, 8, blocks, {}}));
    }
};

const Source& source() {
    static const Source s;
    return s;
}

void BM_ImportClip(benchmark::State& state) {
    const Source& s = source();
    for (auto _ : state) {
        auto result = client::frelk::TimelineClipImporter::importFromXML(s.doc, s.textures);
        benchmark::DoNotOptimize(result.clip.get());
    }
}
BENCHMARK(BM_ImportClip)->Unit(benchmark::kMillisecond);

void BM_Step100Clips(benchmark::State& state) {
    const Source& s = source();
    engine::display::Sprite scene;
    engine::display::Juggler clock;
    for (int i = 0; i < CLIPS; ++i) {
        auto result = client::frelk::TimelineClipImporter::importFromXML(s.doc, s.textures);
        auto& clip = scene.addChild(std::move(result.clip));
        clip.setLoop(true);
        clock.add(clip);
    }
    // One round of every frame first: containers reach their size and stay there.
    for (int f = 0; f < FRAMES; ++f) clock.advanceTime(1.0 / 12);
    const std::size_t before = bench::allocatedBytes.load();
    for (auto _ : state) clock.advanceTime(1.0 / 12);
    state.counters["bytes_per_frame"] =
        benchmark::Counter(double(bench::allocatedBytes.load() - before) / double(state.iterations()));
    engine::core::Graveyard::instance().flush();
}
BENCHMARK(BM_Step100Clips)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
