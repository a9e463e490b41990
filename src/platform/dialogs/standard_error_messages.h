#pragma once

#include "platform/api/message_box.h"

#include <iosfwd>

namespace tintora::platform {

// Messages for a run without windows of its own: each becomes one line on
// standard error, "tintora: " and the text.
class StandardErrorMessages final : public MessageBox {
public:
    explicit StandardErrorMessages(std::ostream& err);
    void show(const Message& message) override;

private:
    std::ostream& err_;
};

} // namespace tintora::platform
