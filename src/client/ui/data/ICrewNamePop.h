#pragma once

#include <string>

namespace client::ui::data {

// The open crew-name window, as the new-player flow reaches it: a name the server proposed,
// or the window is asked to close.
class ICrewNamePop {
public:
    virtual ~ICrewNamePop() = default;
    virtual void onRandName(const std::string& name) = 0;
    virtual void close() = 0;
    // Closed already, though still on its way off the stage.
    virtual bool closed() const = 0;
};

}  // namespace client::ui::data
