#pragma once

#include <memory>

#include "engine/core/NodeRef.h"

namespace engine::display {
class DisplayObjectContainer;
class Image;
class TextField;
}  // namespace engine::display

namespace client::skills::battle {
class BattleRes;
}

namespace client::skills::base {

// The total-damage picture and its counting number of the full-screen skills, placed beside
// the acting team's side of the stage, with an optional outcome word after the picture. Made
// owned; show() puts them in a container, release() takes them out again.
class TotalDamageView {
public:
    enum class Layout { Single, Group };

    TotalDamageView();
    ~TotalDamageView();

    // `effect` 1 to 3 adds the critical-hit, block or dodge word (single-target skills only).
    void make(battle::BattleRes* res, int direction, Layout layout, int effect = 0);
    void show(engine::display::DisplayObjectContainer& container);
    void setNumber(int value);
    void setAlpha(float alpha);
    void release();

    bool made() const { return _made; }
    engine::display::TextField* number() const;
    engine::display::Image* picture() const;

private:
    bool _made = false;
    std::unique_ptr<engine::display::Image> _pictureOwned;
    std::unique_ptr<engine::display::TextField> _numberOwned;
    std::unique_ptr<engine::display::Image> _wordOwned;
    engine::core::NodeRef<engine::display::Image> _picture;
    engine::core::NodeRef<engine::display::TextField> _number;
    engine::core::NodeRef<engine::display::Image> _word;
};

}  // namespace client::skills::base
