#pragma once

#include "platform/api/registry_store.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace tintora {

// A read gives a number, a text, the text "Error", or nothing when the path
// gives no known root key.
using RegistryReadResult = std::variant<std::monostate, std::int32_t, std::string>;

inline constexpr std::string_view kRegistryErrorText = "Error";

// True when the result is the text "Error" (as callers compare it).
bool IsErrorResult(const RegistryReadResult& result);

// ReadStringValue found nothing left to drop as the string's NUL.
class InvalidArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Single registry values addressed by a full key path. The paths are the
// caller's own variables: the first operation on a full path turns it into the
// bare sub-key path and remembers its root in RootKey.
class RegistryEditor {
public:
    explicit RegistryEditor(platform::RegistryStore& store) : store_(store) {}

    static platform::RegistryKey ResolveRootKey(std::string_view name);
    static void SplitKeyPath(std::string& path, platform::RegistryKey& root);

    RegistryReadResult ReadDwordValue(std::string& path, std::string_view valueName);
    // Throws InvalidArgumentError for a value with no data, or only spaces and no NUL.
    RegistryReadResult ReadStringValue(std::string& path, std::string_view valueName);
    void WriteDwordValue(std::string& path, std::string_view valueName, std::int32_t value);
    void WriteStringValue(std::string& path, std::string_view valueName, std::string_view data);

    // The module's state, shared by all operations.
    platform::RegistryKey RootKey = 0;
    platform::RegistryKey OpenKey = 0;
    std::int32_t RegStatus = 0;
    std::uint32_t DwordBuffer = 0;
    std::string StringBuffer;

private:
    std::optional<RegistryReadResult> openForReading(std::string& path);
    void writeValue(std::string& path, std::string_view valueName, std::uint32_t valueType,
                    const std::byte* data, std::uint32_t size);

    platform::RegistryStore& store_;
};

} // namespace tintora
