#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/ui/components/KLButton.h"
#include "client/ui/displays/qiyu/XueZhanView.h"
#include "engine/core/NodeRef.h"

namespace client::net::data::battle {
class BattleNodeBuff;
}  // namespace client::net::data::battle

namespace client::ui::displays::qiyu {

// The node-buff offer of a run: three bonuses bought with the run's unspent anchors (3, 15 and
// 30 for +3%, +15% and +30%), their attributes from the offer set's row of the "Buffs" sheet.
// With too few anchors for any of them, a continue button asks for the run's next step.
class XueZhanSelectedPropCell2_IOS : public XueZhanView {
public:
    static constexpr const char* ATLAS = "ui_xuezhan_prop2";
    static constexpr const char* TIP = "临时加强船员属性，选择一项后继续战斗";

    XueZhanSelectedPropCell2_IOS(Atlas cellAtlas, std::shared_ptr<net::data::battle::BattleNodeBuff> buff);
    ~XueZhanSelectedPropCell2_IOS() override;

    static std::string runText(int gates, int stars, int remain);
    // The picture of an attribute word on the offer card; empty for an unknown word.
    static std::string pictureOf(const std::string& word);
    // The offer card of a position: the attribute's picture, the bonus, its cost and the
    // choose button, enabled when the anchors suffice.
    static components::KLButton& PropCell(const kit::Builder& card, const Atlas& cellAtlas, const Atlas& viewAtlas,
                                          const std::string& word, int position, bool enabled);

    const std::vector<engine::core::NodeRef<components::KLButton>>& chooseButtons() const { return _buttons; }
    components::KLButton* continueButton() const { return _continue.get(); }
    void dispose() override;

protected:
    void build(const kit::Builder& page, const Backdrop& bg) override;

private:
    std::shared_ptr<net::data::battle::BattleNodeBuff> _buff;
    std::vector<engine::core::NodeRef<components::KLButton>> _buttons;
    engine::core::NodeRef<components::KLButton> _continue;
};

}  // namespace client::ui::displays::qiyu
