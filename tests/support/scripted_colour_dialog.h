#pragma once

#include "platform/api/colour_dialog.h"

#include <deque>
#include <vector>

namespace tintora::platform {

// Answers from a script: a colour for an OK, nullopt for a Cancel; cancels
// once the script is used up. Records the colour each call opened on.
class ScriptedColourDialog : public ColourDialog {
public:
    std::optional<std::int32_t> choose(std::int32_t initialLong) override {
        openedOn.push_back(initialLong);
        if (answers.empty())
            return std::nullopt;
        std::optional<std::int32_t> answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<std::optional<std::int32_t>> answers;
    std::vector<std::int32_t> openedOn;
};

} // namespace tintora::platform
