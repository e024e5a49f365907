#pragma once

#include <concepts>
#include <string>

namespace client::ui::kit {

// A record a page or widget takes: the one it is opened with (key "") or one pushed under a UI
// data key. A class says which records it takes by deriving from Takes<Record> once per record
// type, beside its control base; the page system hands a record only to a class that takes it.
template <class Record>
class Takes {
public:
    virtual ~Takes() = default;
    virtual void setData(const std::string& key, const Record& record) = 0;
};

template <class Page, class Record>
concept TakesRecord = std::derived_from<Page, Takes<Record>>;

}  // namespace client::ui::kit
