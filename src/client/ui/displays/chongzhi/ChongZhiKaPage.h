#pragma once

#include <span>
#include <string>
#include <vector>

#include "client/ui/common/IReturnable.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/kit/PageTimer.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/ui/TextInput.h"

namespace client::ui::displays::chongzhi {

// The prepaid-card page of one card kind: its face values (one always selected, the first at
// or above the order's price pre-selected, else the largest), the card number and password
// (letters and digits only; the password masked), and the submit, which pays the kept order
// with the card and closes. The entries are emptied when the page closes: the card data lives
// only in the one request.
class ChongZhiKaPage : public components::KLPopupWindow, public common::IReturnable {
public:
    static constexpr const char* ATLAS = "ui_chongzhi_ka";
    static constexpr const char* ALLOWED = "[A-Za-z0-9]";
    static constexpr std::size_t MIN_LENGTH = 6;
    static constexpr int SELECT_DELAY_MS = 50;
    static constexpr const char* SELECTED_SKIN = "btn1_selectSkin";
    static constexpr const char* NO_NUMBER = "请输入您的充值卡序列号";
    static constexpr const char* NO_PASSWORD = "请输入您的密码";
    static constexpr const char* BAD_LENGTH = "序列号或密码长度错误";

    struct CardKind {
        const char* constant;
        const char* code;
        const char* caption;
        const char* title;
        std::vector<int> values;
    };
    static const std::vector<CardKind>& cardKinds();
    static const CardKind* cardKind(const std::string& code);
    // The face value pre-selected for a price: the first at or above it, else the largest.
    static int preselect(std::span<const int> values, int price);

    ChongZhiKaPage(std::string cardKind, int price);
    ~ChongZhiKaPage() override;

    void configUI() override;
    void returnToLastPnl() override;
    void dispose() override;

    void select(int value);
    void submit();

    int selected() const { return _selected; }
    engine::ui::TextInput* numberInput() const { return _number.get(); }
    engine::ui::TextInput* passwordInput() const { return _password.get(); }
    components::KLButton* submitButton() const { return _submit.get(); }
    components::KLButton* valueButton(int value) const;
    // The button that shows the selected skin (50 ms after a pre-selection); null before.
    components::KLButton* shownSelection() const { return _shown.get(); }

protected:
    void initialize() override;

private:
    void showSelection();

    std::string _kind;
    int _price;
    int _selected = 0;
    std::vector<std::pair<int, engine::core::NodeRef<components::KLButton>>> _values;
    engine::core::NodeRef<components::KLButton> _shown;
    engine::core::NodeRef<engine::display::TextField> _summary;
    engine::core::NodeRef<engine::ui::TextInput> _number;
    engine::core::NodeRef<engine::ui::TextInput> _password;
    engine::core::NodeRef<components::KLButton> _submit;
    kit::PageTimer _selectTimer;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::chongzhi
