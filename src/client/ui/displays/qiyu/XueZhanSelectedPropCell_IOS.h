#pragma once

#include <memory>
#include <string>

#include "client/ui/displays/qiyu/XueZhanView.h"

namespace client::net::data::battle {
class BattleYestodayBuff;
}  // namespace client::net::data::battle

namespace client::ui::displays::qiyu {

// The head-start choice of a run: yesterday's best run grants a bonus to one attribute; the
// four buttons pick health, attack, defence or mp.
class XueZhanSelectedPropCell_IOS : public XueZhanView {
public:
    static constexpr const char* ATLAS = "ui_xuezhan_prop";
    // The attribute of each button, left to right.
    static constexpr const char* WORDS[4] = {"hp", "atk", "def", "mp"};

    XueZhanSelectedPropCell_IOS(Atlas cellAtlas, std::shared_ptr<net::data::battle::BattleYestodayBuff> buff);
    ~XueZhanSelectedPropCell_IOS() override;

    static std::string tipText(int yesterdayStars, int buffValue);
    // Picks the attribute of a button (0 to 3).
    static void choose(int button);

protected:
    void build(const kit::Builder& page, const Backdrop& bg) override;

private:
    std::shared_ptr<net::data::battle::BattleYestodayBuff> _buff;
};

}  // namespace client::ui::displays::qiyu
