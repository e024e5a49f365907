#pragma once

#include <memory>
#include <string>

#include "client/ui/components/KLButton.h"
#include "client/ui/displays/qiyu/XueZhanView.h"
#include "engine/core/NodeRef.h"

namespace client::net::data::battle {
class BattleOpenInfo;
}  // namespace client::net::data::battle

namespace client::ui::displays::qiyu {

// The blood battle's index: the runs entered and left today, the start button, and the day's
// best run with its predicted rank beside the ranking button.
class XueZhanIndexCell : public XueZhanView {
public:
    static constexpr const char* ATLAS = "ui_xuezhan_index";

    XueZhanIndexCell(Atlas cellAtlas, std::shared_ptr<net::data::battle::BattleOpenInfo> info);
    ~XueZhanIndexCell() override;

    static std::string titleText(int enter);
    static std::string infoText(int gates, int stars, int paihang);

    // Starts a run while runs are left today; else the notice.
    void start();
    components::KLButton* startButton() const { return _start.get(); }

protected:
    void build(const kit::Builder& page, const Backdrop& bg) override;

private:
    std::shared_ptr<net::data::battle::BattleOpenInfo> _info;
    engine::core::NodeRef<components::KLButton> _start;
};

}  // namespace client::ui::displays::qiyu
