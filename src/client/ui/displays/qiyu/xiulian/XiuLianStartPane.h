#pragma once

#include <string>

#include "client/ui/kit/Builder.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace client::ui::components {
class KLButton;
}  // namespace client::ui::components
namespace engine::display {
class TextField;
}  // namespace engine::display

namespace client::ui::displays::qiyu::xiulian {

// The cultivation cell's pane with no member in retreat: the tokens in the bag (counted when
// the pane is made), the tip and the button that opens the crew picker in its cultivation mode
// when a token is there.
class XiuLianStartPane : public engine::display::Sprite {
public:
    static constexpr const char* TIP = "进入闭关修炼可以提升船员天赋技能";

    XiuLianStartPane(kit::Builder::Atlas atlas, float bgWidth, float bgHeight);
    ~XiuLianStartPane() override;

    // The cultivation token's item id (the "Biguan" table's) and its name.
    static int tokenItemId();
    static std::string tokenName();
    // The tokens in the bag (0 without the table or the bag).
    static int tokenCount();
    // The count line: "剩余" + the token's name + "：", the count in gold, "个".
    static std::string countLine(int count);
    // The notice when no token is left.
    static std::string shortNotice();

    engine::display::TextField* countText() const;
    components::KLButton* startButton() const;
    // The start button's tap: the notice without a token, else the crew picker.
    void onStart();
    void dispose() override;

private:
    engine::core::Subscriptions _subscriptions;
    engine::core::NodeRef<engine::display::TextField> _count;
    engine::core::NodeRef<components::KLButton> _start;
};

}  // namespace client::ui::displays::qiyu::xiulian
