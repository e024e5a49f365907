#pragma once

#include <memory>
#include <string>

#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/data/crew/ChengHaoInfo.h"
#include "client/ui/kit/StepCountdown.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"

namespace engine::display {
class TextField;
}  // namespace engine::display

namespace client::ui::displays::chenghao {

// The window "成就信息" about one title, held or not: its picture, fixed name, level, morale
// and whether it is held; how long it lasts (counting down) or when it was gained; the
// condition of the next level with the morale it would give; and its explanation.
class ChengHaoInfoWindow : public components::KLPopupWindow {
public:
    static constexpr const char* ATLAS = "ui2_chenghao_desc";
    static constexpr const char* TITLE = "成就信息";
    // The names of the two events the participation and ranking titles count.
    static constexpr const char* RENJIEWAR_NAME = "血战到底";
    static constexpr const char* WORLDBOSS_NAME = "海怪来袭";

    // The right block's texts, top to bottom.
    struct Lines {
        std::string timeLabel;
        std::string timeValue;
        std::string conditionLabel;
        std::string condition;
        std::string moraleLabel;
        std::string morale;
        std::string desc;
    };

    // The countdown is written back into the record as it runs, so the record opened again
    // goes on from where this window left it.
    explicit ChengHaoInfoWindow(std::shared_ptr<data::crew::ChengHaoInfo> info);
    ~ChengHaoInfoWindow() override;

    void configUI() override;
    void dispose() override;

    // The title's fixed name; empty for an id without one.
    static std::string fixedName(int id);
    // The next level's requirement and morale, from the cached row's rate, and every line.
    static Lines lines(const data::crew::ChengHaoInfo& info, double nextRate);
    // The next level: level + 1, at most the highest.
    static int nextLevel(const data::crew::ChengHaoInfo& info);
    static std::string conditionText(const std::string& type, const std::string& requirement);
    static std::string nextMorale(const std::string& type, double rate, int level);
    // A time in milliseconds since 1970 in local time: "2014/3/5 9:7".
    static std::string dateText(double ms);

    const data::crew::ChengHaoInfo& info() const { return *_info; }
    engine::display::TextField* timeValue() const;

protected:
    void initialize() override;

private:
    void showLeft(double seconds);

    std::shared_ptr<data::crew::ChengHaoInfo> _info;
    engine::core::NodeRef<engine::display::TextField> _timeValue;
    kit::StepCountdown _countdown;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::chenghao
