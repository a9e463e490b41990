#pragma once

#include "platform/api/message_box.h"

#include <functional>
#include <vector>

namespace tintora::platform {

// Records every message instead of showing it. An optional hook runs while the
// "box is open", so a test can look at the state at that moment.
class ScriptedMessageBox : public MessageBox {
public:
    void show(const Message& message) override {
        shown.push_back(message);
        if (whileShown)
            whileShown(message);
    }

    std::vector<Message> shown;
    std::function<void(const Message&)> whileShown;
};

} // namespace tintora::platform
