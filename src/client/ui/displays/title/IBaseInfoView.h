#pragma once

#include <string>

namespace client::ui::displays::title {

// What the top bar tells its info block (crew name, level, VIP badge, experience bar). The
// block itself is made by the factory the bar is given (TitleInfoUI::setInfoViewFactory).
class IBaseInfoView {
public:
    virtual ~IBaseInfoView() = default;
    // The crew name comes from the server: the block shows it as plain text.
    virtual void teamName(const std::string& name) = 0;
    virtual void level(int level) = 0;
    virtual void vip(int vip) = 0;
    // The bar at current / max, with the text current + "/" + max.
    virtual void setExp(int current, int max) = 0;
};

}  // namespace client::ui::displays::title
