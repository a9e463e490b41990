#pragma once

#include "platform/api/input_box.h"

#include <deque>
#include <optional>
#include <vector>

namespace tintora::platform {

// Answers from a script: each answer is the text of an OK, or nullopt for a
// Cancel. With the script used up it cancels. Every request is recorded.
class ScriptedInputBox : public InputBox {
public:
    std::string ask(const InputRequest& request) override {
        asked.push_back(request);
        if (answers.empty())
            return {};
        std::optional<std::string> answer = std::move(answers.front());
        answers.pop_front();
        return answer.value_or(std::string());
    }

    void answerOk(std::string text) { answers.emplace_back(std::move(text)); }
    void answerCancel() { answers.emplace_back(std::nullopt); }

    std::deque<std::optional<std::string>> answers;
    std::vector<InputRequest> asked;
};

} // namespace tintora::platform
