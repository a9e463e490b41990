/*
 * Reads and writes single registry values through a RegistryStore. An operation splits the root
 * name off the path, opens the key, queries or sets the value and closes the key, keeping handles
 * and status in public members. The split shortens the caller's path and leaves the root in
 * RootKey, so a later call with the shortened path depends on RootKey still holding that root.
 * Reads return their outcome, while writes leave theirs in RegStatus.
 */
#include "registry/registry_editor.h"

#include "registry/trim_spaces.h"

#include <array>

namespace tintora {

namespace {

using platform::RegistryKey;
namespace access = platform::registry_access;
namespace type = platform::registry_type;

// The long names of the predefined roots, in the order they are tried.
struct RootName {
    std::string_view name;
    RegistryKey key;
};
constexpr std::array<RootName, 7> kRootNames{{
    {"HKEY_CLASSES_ROOT", platform::registry_root::ClassesRoot},
    {"HKEY_CURRENT_USER", platform::registry_root::CurrentUser},
    {"HKEY_LOCAL_MACHINE", platform::registry_root::LocalMachine},
    {"HKEY_USERS", platform::registry_root::Users},
    {"HKEY_PERFORMANCE_DATA", platform::registry_root::PerformanceData},
    {"HKEY_CURRENT_CONFIG", platform::registry_root::CurrentConfig},
    {"HKEY_DYN_DATA", platform::registry_root::DynData},
}};

// Bytes offered to a string query, with the terminating NUL counted among them.
constexpr std::size_t kStringBufferSize = 255;

// The text without its last character (a whole UTF-8 sequence when it ends in one).
std::string_view dropLastCharacter(std::string_view text) {
    // The text must not be empty, or size() - 1 would wrap around; ReadStringValue throws before
    // it could pass such a text.
    std::size_t end = text.size() - 1;
    const auto isContinuation = [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    };
    // Steps back over continuation bytes to the lead byte. For C3 A9, start goes from 1 to 0, the
    // lead announces two bytes and two are there, so both are dropped. A NUL leaves start at end,
    // and one byte goes.
    std::size_t start = end;
    while (start > 0 && end - start < 3 && isContinuation(text[start])) {
        --start;
    }
    const auto lead = static_cast<unsigned char>(text[start]);
    const std::size_t sequence = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (start != end && sequence == end - start + 1) {
        end = start;
    }
    return text.substr(0, end);
}

} // namespace

// A number or an empty result holds no string and gives false; a stored string that reads "Error"
// gives true as well.
bool IsErrorResult(const RegistryReadResult& result) {
    const auto* text = std::get_if<std::string>(&result);
    return text != nullptr && *text == kRegistryErrorText;
}

// Compares the whole name, case included: "HKEY_USERS" is found, "hkey_users" gives 0.
RegistryKey RegistryEditor::ResolveRootKey(std::string_view name) {
    for (const RootName& root : kRootNames) {
        if (root.name == name) {
            return root.key;
        }
    }
    return 0;
}

// Turns "HKEY_CURRENT_USER\Software" into the current user root and "Software"; a root name alone
// leaves an empty path.
void RegistryEditor::SplitKeyPath(std::string& path, RegistryKey& root) {
    const std::size_t separator = path.find('\\');
    // A path without the prefix, or ending in a backslash, leaves both arguments untouched, which
    // lets an already shortened path go on with the earlier root.
    if ((!path.empty() && path.back() == '\\') || path.compare(0, 5, "HKEY_") != 0 ||
        path.size() < 5) {
        return;
    }
    if (separator == std::string::npos) {
        root = ResolveRootKey(path);
        path.clear();
    } else {
        // Must come before the erase, because the view looks into path itself.
        root = ResolveRootKey(std::string_view(path).substr(0, separator));
        path.erase(0, separator + 1);
    }
}

// Split and open for reading: nothing when no root is known, "Error" when the
// key cannot be opened, else no result and the key open in OpenKey.
std::optional<RegistryReadResult> RegistryEditor::openForReading(std::string& path) {
    SplitKeyPath(path, RootKey);
    if (RootKey == 0) {
        return RegistryReadResult{std::monostate{}};
    }
    RegStatus = store_.openKey(RootKey, path, access::Read, OpenKey);
    if (RegStatus != 0) {
        return RegistryReadResult{std::string(kRegistryErrorText)};
    }
    return std::nullopt;
}

RegistryReadResult RegistryEditor::ReadDwordValue(std::string& path, std::string_view valueName) {
    if (auto failed = openForReading(path)) {
        return *failed;
    }
    std::array<std::byte, 4> bytes{};
    // Starts from the bytes of the last value, low byte first. With 0x11223344 held and a single
    // byte FF read, the result is 0x112233FF.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::byte>((DwordBuffer >> (8 * i)) & 0xFF);
    }
    std::uint32_t valueType = 0;
    std::uint32_t size = bytes.size();
    const std::int32_t query = store_.queryValue(OpenKey, valueName, valueType, bytes.data(), size);
    RegStatus = query;
    // Closing replaces the status, so the query's own result is kept apart to decide the outcome.
    RegStatus = store_.closeKey(OpenKey);
    if (query != 0) {
        return std::string(kRegistryErrorText);
    }
    // Data shorter than four bytes replaces only the low bytes; the others keep
    // what an earlier read left.
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        value |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
    }
    DwordBuffer = value;
    return static_cast<std::int32_t>(DwordBuffer);
}

RegistryReadResult RegistryEditor::ReadStringValue(std::string& path, std::string_view valueName) {
    if (auto failed = openForReading(path)) {
        return *failed;
    }
    // The spaces let trimming find the end of the data: "abc" and its NUL are followed by 251
    // spaces, trim to four bytes and then lose the NUL. Leading spaces of the value are lost too,
    // while trailing ones stand before the NUL and stay.
    StringBuffer.assign(kStringBufferSize, ' ');
    std::uint32_t valueType = 0;
    std::uint32_t size = kStringBufferSize;
    const std::int32_t query = store_.queryValue(
        OpenKey, valueName, valueType, reinterpret_cast<std::byte*>(StringBuffer.data()), size);
    RegStatus = query;
    RegStatus = store_.closeKey(OpenKey);
    if (query != 0) {
        return std::string(kRegistryErrorText);
    }
    const std::string_view trimmed = trimSpaces(StringBuffer);
    if (trimmed.empty()) {
        throw InvalidArgumentError("the string value holds no terminating NUL to drop");
    }
    return std::string(dropLastCharacter(trimmed));
}

void RegistryEditor::WriteDwordValue(std::string& path, std::string_view valueName,
                                     std::int32_t value) {
    // Unsigned bits keep the shifts plain for negative numbers; the low byte is stored first, so 1
    // becomes 01 00 00 00.
    const auto bits = static_cast<std::uint32_t>(value);
    std::array<std::byte, 4> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::byte>((bits >> (8 * i)) & 0xFF);
    }
    writeValue(path, valueName, type::Dword, bytes.data(), bytes.size());
}

void RegistryEditor::WriteStringValue(std::string& path, std::string_view valueName,
                                      std::string_view data) {
    std::string bytes(data);
    // The NUL counts in the size, so "abc" is written as four bytes; ReadStringValue takes it off
    // again.
    bytes.push_back('\0');
    writeValue(path, valueName, type::String, reinterpret_cast<const std::byte*>(bytes.data()),
               static_cast<std::uint32_t>(bytes.size()));
}

// Split, open for writing, set, close: each step's result goes into RegStatus,
// and a key that cannot be opened is not created.
void RegistryEditor::writeValue(std::string& path, std::string_view valueName,
                                std::uint32_t valueType, const std::byte* data,
                                std::uint32_t size) {
    SplitKeyPath(path, RootKey);
    if (RootKey == 0) {
        return;
    }
    RegStatus = store_.openKey(RootKey, path, access::Write, OpenKey);
    if (RegStatus != 0) {
        return;
    }
    RegStatus = store_.setValue(OpenKey, valueName, valueType, data, size);
    RegStatus = store_.closeKey(OpenKey);
}

} // namespace tintora
