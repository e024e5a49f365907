/*
 * Keeps one process-wide host pointer, not owned, and lends out a shared do-nothing host while
 * none is set.
 */
#include "client/ui/IUiHost.h"

#include "engine/display/DisplayObject.h"

namespace client::ui {

namespace {
IUiHost*& installed() {
    static IUiHost* host = nullptr;
    return host;
}
}  // namespace

IUiHost& IUiHost::get() {
    static IUiHost none;
    return installed() ? *installed() : none;
}

void IUiHost::set(IUiHost* host) { installed() = host; }

}  // namespace client::ui
