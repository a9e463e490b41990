#pragma once

#include "platform/registry/registry_tree.h"
#include "platform/registry/wine_registry_file.h"

#include <cstdint>
#include <string>

namespace tintora::platform {

// The text of a file as its keys ask it for their names, their blocks and
// their values.
class WineTreeText final : public TreeText {
public:
    void attach(const WineRegistryFile& file) { file_ = &file; }

    std::string keyName(std::uint32_t offset, std::uint32_t length) const override;
    std::u16string foldedKeyName(std::uint32_t offset, std::uint32_t length) const override;
    KeyBlock block(std::uint32_t headerLine) const override;
    std::string valueName(std::uint32_t offset) const override;
    Data valueData(std::uint32_t offset) const override;
    FileSpan valueLines(std::uint32_t offset) const override;

private:
    const WineRegistryFile* file_ = nullptr;
};

} // namespace tintora::platform
