#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tintora {

// The preview of a screen name's message look: back and fore colour as long
// values, and a font by name, size in points, bold and italic. It holds the
// values as they were set, whatever it can show of them.
class PreviewControl {
public:
    virtual ~PreviewControl() = default;

    virtual std::int32_t backColour() const = 0;
    virtual void setBackColour(std::int32_t colour) = 0;
    virtual std::int32_t foreColour() const = 0;
    virtual void setForeColour(std::int32_t colour) = 0;

    virtual std::string fontName() const = 0;
    virtual void setFontName(std::string_view name) = 0;
    virtual double fontSize() const = 0;
    virtual void setFontSize(double points) = 0;
    virtual bool fontBold() const = 0;
    virtual void setFontBold(bool bold) = 0;
    virtual bool fontItalic() const = 0;
    virtual void setFontItalic(bool italic) = 0;
};

} // namespace tintora
