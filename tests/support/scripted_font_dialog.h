#pragma once

#include "platform/api/font_dialog.h"

#include <deque>
#include <vector>

namespace tintora::platform {

// Answers from a script: a font for an OK, nullopt for a Cancel; cancels once
// the script is used up. Records the font each call opened on.
class ScriptedFontDialog : public FontDialog {
public:
    std::optional<FontChoice> choose(const FontChoice& initial) override {
        openedOn.push_back(initial);
        if (answers.empty())
            return std::nullopt;
        std::optional<FontChoice> answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<std::optional<FontChoice>> answers;
    std::vector<FontChoice> openedOn;
};

} // namespace tintora::platform
