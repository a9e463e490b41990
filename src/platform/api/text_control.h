#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace tintora::platform {

// A control with one text (a text box's text, a label's caption). Writing a
// different text raises the change notification synchronously, inside the
// write; writing the text it already holds raises nothing. A user's edit
// raises it too. Texts are UTF-8.
class TextControl {
public:
    virtual ~TextControl() = default;

    virtual std::string text() const = 0;
    virtual void setText(std::string_view text) = 0;

    void setChangeHandler(std::function<void()> handler) { changeHandler_ = std::move(handler); }

protected:
    void notifyChange() {
        if (changeHandler_)
            changeHandler_();
    }

private:
    std::function<void()> changeHandler_;
};

} // namespace tintora::platform
