#pragma once

#include <string>
#include <typeinfo>

#include "client/ui/data/UiTypeData.h"
#include "client/ui/kit/PageKey.h"
#include "client/ui/kit/Takes.h"

namespace client::ui::kit {

// One row of the page registry: a page id and one control class shown for it, with the
// registration's flags (index, shared, full screen, level gate). A page id lists its classes
// in consecutive rows, its main page first.
struct PageSpec {
    std::string uiType;
    data::UiTypeRegistration entry;

    template <class Page>
    static PageSpec of(std::string uiType, data::UiTypeRegistration flags = {}) {
        flags.cla = data::PageClass::of<Page>(typeid(Page).name());
        return PageSpec{std::move(uiType), std::move(flags)};
    }
    // A page opened with a record: the class must take the key's record.
    template <class Page, class Record>
    requires TakesRecord<Page, Record>
    static PageSpec of(const PageKey<Record>& key, data::UiTypeRegistration flags = {}) {
        return of<Page>(key.uiType, std::move(flags));
    }
};

}  // namespace client::ui::kit
