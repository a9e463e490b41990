/*
 * Writes to a borrowed stream, which must outlive this object; a message's title and icon are
 * dropped.
 */
#include "platform/dialogs/standard_error_messages.h"

#include <ostream>

namespace tintora::platform {

StandardErrorMessages::StandardErrorMessages(std::ostream& err) : err_(err) {}

void StandardErrorMessages::show(const Message& message) {
    err_ << "tintora: " << message.text << '\n' << std::flush;
}

} // namespace tintora::platform
