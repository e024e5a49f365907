// Every registered page, opened as the game opens it with nothing handed over: the page table
// adds a page to the gallery by itself.
#include <set>

#include "client/ui/data/PageTable.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

std::vector<std::string> pageIds() {
    std::set<std::string> ids;
    for (const auto& spec : client::ui::data::PageTable::rows()) ids.insert(spec.uiType);
    return {ids.begin(), ids.end()};
}

class GalleryPages : public GalleryFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(GalleryPages, Empty) { showPage(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Page, GalleryPages, ::testing::ValuesIn(pageIds()),
                         [](const ::testing::TestParamInfo<std::string>& row) { return "id" + row.param; });

}  // namespace
}  // namespace gallery
