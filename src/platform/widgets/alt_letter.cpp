#include "platform/widgets/alt_letter.h"

namespace tintora::platform {

bool isAltLetter(const QKeyEvent& event) {
    // Ctrl+Alt stands for AltGr on some keyboards, which types characters.
    const Qt::KeyboardModifiers held = event.modifiers();
    if (!held.testFlag(Qt::AltModifier) || held.testFlag(Qt::ControlModifier))
        return false;
    const QString text = event.text();
    return !text.isEmpty() && text.front().isPrint();
}

} // namespace tintora::platform
