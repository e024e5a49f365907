// The story fight, handed its script as the development run does, in its first rounds and at its end.
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

GALLERY_SCREEN(StoryFightPage, playing) { showPage("0702", {{"id", 1}}); }

GALLERY_SCREEN(StoryFightPage, ended) {
    showPage("0702", {{"id", 1}});
    settleFrames(90000);
}

}  // namespace
}  // namespace gallery
