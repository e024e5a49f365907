#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/ui/data/PageClass.h"
#include "engine/core/NodeRef.h"

namespace client::ui::components {
class VJBaseControl;
}

namespace client::ui {

// The built controls of the main pages left most recently, so that going back shows them at
// once. Only the listed pages, only once the tutorial is finished, at most two page ids (the
// oldest goes first, never the page being shown), dropped whole at logout.
class UICacheManager2 {
public:
    static constexpr std::array<const char*, 14> NEED_CACHE_PAGES = {
        "01", "02", "03", "04", "06", "05", "0101", "0102", "0103", "0104", "09", "9901", "9902", "0302"};
    static constexpr std::size_t MAX_PAGES = 2;

    static UICacheManager2& getInstance();
    // Drops every held page and the instance itself.
    static void destory();
    static bool hasInstance();

    bool needCache(const std::string& uiType) const;
    // The first held control of the page that is an instance of the class; it stays held.
    components::VJBaseControl* getUIFromCachePage(const data::PageClass& cla, const std::string& uiType) const;
    // Holds the control under its page and drops the oldest pages beyond two. A control this
    // cache let go is not taken again.
    void cachePage(components::VJBaseControl& control);

    // Ownership while a held control is off the board: take() to put it on the board (it stays
    // held), keep() when it comes off again. keep() gives back a control that is not held.
    std::unique_ptr<components::VJBaseControl> take(components::VJBaseControl& control);
    std::unique_ptr<components::VJBaseControl> keep(std::unique_ptr<components::VJBaseControl> control);

    bool openCache = true;
    const std::vector<std::string>& cacheKeys() const { return _cacheKeys; }

    UICacheManager2(const UICacheManager2&) = delete;
    UICacheManager2& operator=(const UICacheManager2&) = delete;
    ~UICacheManager2();

private:
    UICacheManager2();

    struct Held {
        engine::core::NodeRef<components::VJBaseControl> ref;
        std::unique_ptr<components::VJBaseControl> owned;  // empty while the control is on a board
    };
    Held* heldOf(const components::VJBaseControl& control);
    void dropPage(const std::string& uiType);

    std::map<std::string, std::vector<Held>> _cachedPages;
    std::vector<std::string> _cacheKeys;  // oldest first
};

}  // namespace client::ui
