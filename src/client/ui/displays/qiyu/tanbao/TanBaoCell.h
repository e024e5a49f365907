#pragma once

#include <memory>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/ui/kit/HubCell.h"
#include "client/ui/kit/PageTimer.h"
#include "client/ui/kit/TakesKey.h"
#include "engine/core/NodeRef.h"

namespace client::ui::components {
class KLButton;
}  // namespace client::ui::components
namespace engine::display {
class TextField;
}  // namespace engine::display

namespace client::ui::displays::qiyu::tanbao {

// The dice board's cell of the activity hub: how many free rolls are left today, and the
// button to the board, page "0501". It asks for the open state half a second after it becomes
// the shown page, and shows the count of the last reply (0 until one comes).
class TanBaoCell : public kit::HubCell, public kit::TakesKey<game::dataCenter::ClientDataType::TANBAO_OPEN> {
public:
    static constexpr const char* ATLAS = "ui2_tanbao";
    static constexpr int DELAY_MS = 500;

    // "每天可免费寻宝" with the count in red, then "次".
    static std::string freeText(int free);

    TanBaoCell();
    ~TanBaoCell() override;

    using kit::HubCell::setData;
    void setData(kit::From<game::dataCenter::ClientDataType::TANBAO_OPEN>,
                 const std::shared_ptr<net::data::huodong::DieOpenRes>& open) override;
    void onPageShown() override;
    // The button: to the board, whose state is asked for half a second later.
    void goToBoard();

    components::KLButton* boardButton() const;
    engine::display::TextField* freeLine() const;

protected:
    void drawUI() override;

private:
    int _free = 0;
    kit::PageTimer _open;
    engine::core::NodeRef<components::KLButton> _button;
    engine::core::NodeRef<engine::display::TextField> _text;
};

}  // namespace client::ui::displays::qiyu::tanbao
