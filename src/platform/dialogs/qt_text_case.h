/*
 * Offers Qt's Unicode upper-casing behind the text case interface.
 */
#pragma once

#include "platform/api/text_case.h"

namespace tintora::platform {

class QtTextCase : public TextCase {
public:
    std::string upper(std::string_view text) const override;
};

} // namespace tintora::platform
