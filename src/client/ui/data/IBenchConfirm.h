#pragma once

namespace client::ui::data {

// The open activation confirm of a bench slot, as the line-up manager reaches it: after a failed
// try it reads the owned count again; a new line-up or a quick buy closes it.
class IBenchConfirm {
public:
    virtual ~IBenchConfirm() = default;
    virtual void updateNum() = 0;
    virtual void close() = 0;
};

}  // namespace client::ui::data
