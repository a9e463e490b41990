/*
 * Upper-cases UTF-8 text by way of QString, so the result can be longer: "ß" becomes "SS".
 */
#include "platform/dialogs/qt_text_case.h"

#include <QString>

namespace tintora::platform {

std::string QtTextCase::upper(std::string_view text) const {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .toUpper()
        .toStdString();
}

} // namespace tintora::platform
