/*
 * Moves a horizontal list to either end, flattens its active rows' views and empties the view port
 * before the base list is disposed.
 */
#include "client/ui/components/KLList.h"

namespace client::ui::components {

KLList::KLList() = default;
KLList::~KLList() = default;

void KLList::srollToTop() {
    setHorizontalScrollPosition(0);
    validate();
}

void KLList::srollToBottom() {
    // Validated first, so the maximum read next takes pending changes into account.
    validate();
    setHorizontalScrollPosition(maxHorizontalScrollPosition());
    validate();
}

void KLList::childrenFlatten() {
    for (auto* row : activeRenderers())
        if (auto* view = viewOf(row)) view->flatten();
}

void KLList::dispose() {
    auto& port = viewPort();
    while (port.numChildren() > 0) port.removeChildAt(0, true);
    engine::ui::List::dispose();
}

}  // namespace client::ui::components
