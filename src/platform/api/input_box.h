#pragma once

#include <string>

namespace tintora::platform {

struct InputRequest {
    std::string prompt;
    std::string title;
    std::string defaultText;
};

// A modal input box. It gives the text of its field on OK and the empty text
// on Cancel, so an empty answer and a cancel look the same to the caller.
class InputBox {
public:
    virtual ~InputBox() = default;
    virtual std::string ask(const InputRequest& request) = 0;
};

} // namespace tintora::platform
