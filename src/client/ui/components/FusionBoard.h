#pragma once

#include <functional>
#include <string>

#include "client/ui/data/crew/FuseRecipe.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/List.h"

namespace client::ui::components {

class KLLayerPageList;

// The frame both fusion panels share: a strip of recipe heads between two arrows over the
// recipe pages, and at the bottom the two-line process tip beside the help button.
struct FusionBoard {
    using Heads = kit::List<data::crew::FuseRecipe>;

    struct Spec {
        std::string tipTitle;
        std::string tip;
        Heads::Fill head;
        std::function<void()> onHelp;
        // The page shown changed (by a swipe or a jump).
        std::function<void(int)> onPage;
    };

    Heads* heads = nullptr;
    KLLayerPageList* pages = nullptr;
    // A page's size in stage pixels.
    float pageWidth = 0;
    float pageHeight = 0;

    // Builds the frame over the whole of the builder's box.
    static FusionBoard build(const kit::Builder& panel, Spec spec);
    // Makes page index current (a negative index counts as 0), without animation.
    static void show(KLLayerPageList& pages, int index);
    // Scrolls the strip so that head index is in view.
    static void bringHead(Heads* heads, int index);
};

}  // namespace client::ui::components
