#pragma once

#include <string>
#include <string_view>

#include "client/ui/components/SkillIcon2.h"

namespace client::ui::components {

// The cell of an engraving or engraving fragment: the skill's picture centred on the
// aptitude frame, under the engraving mask, with the engraving's type mark in the top-right
// corner and, for a fragment, the fragment mask on top.
class TaBenIcon : public SkillIcon2 {
public:
    TaBenIcon(long long skillId, int poolId, std::string_view aptitudeLetter = {}, std::string_view type = {},
              bool fragment = false);

    void dispose() override;

    engine::display::Image* keyingMask() const { return _keyingMask; }
    engine::display::Image* typeMark() const { return _typeMark; }
    engine::display::Image* fragmentMask() const { return _fragmentMask; }
    engine::display::Image* aptitudeMark() const { return _aptMark; }
    engine::display::Image* fruitMark() const { return _fruitMark; }

protected:
    void layoutData(CellData& data) override;

private:
    // Centred on the frame, or at `offset` design pixels without one.
    void centreOnFrame(engine::display::DisplayObject& part, float offset) const;

    std::string _type;
    bool _isFragment;
    engine::display::Image* _aptMark = nullptr;
    engine::display::Image* _fruitMark = nullptr;
    engine::display::Image* _keyingMask = nullptr;
    engine::display::Image* _typeMark = nullptr;
    engine::display::Image* _fragmentMask = nullptr;
};

}  // namespace client::ui::components
