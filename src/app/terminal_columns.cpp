#include "app/terminal_columns_p.h"

#include <clocale>
#include <cwchar>
#include <locale.h>
#include <string>

namespace tintora::app {

int terminalColumns(const QString& text) {
    // The widths are the C library's for UTF-8, whatever the user's locale
    // (where the help is printed before any locale is set).
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    if (utf8 == locale_t{})
        return static_cast<int>(text.size());
    const locale_t previous = uselocale(utf8);
    int columns = 0;
    for (const wchar_t character : text.toStdWString()) {
        const int width = wcwidth(character);
        columns += width < 0 ? 1 : width;
    }
    uselocale(previous);
    return columns;
}

} // namespace tintora::app
