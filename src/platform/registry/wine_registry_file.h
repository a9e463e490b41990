#pragma once

#include "platform/registry/registry_tree.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tintora::platform {

// One line of a registry file: where it starts, its length without its line
// end, and the length of that end (0 for a last line without one, 1 for LF,
// 2 for CR LF).
struct FileLine {
    std::size_t offset = 0;
    std::size_t length = 0;
    std::size_t endLength = 0;
};

// The lines of a text, numbered from 0, found again when asked for: only the
// start of every 64th line is kept, and the line last asked for, so that a
// file of many short lines (blank ones) costs a small fraction of its size to
// index, and going through the lines in order costs no more than reading them.
class LineIndex {
public:
    // Indexes text, which must outlive the index and stay where it is.
    void attach(const std::string& text);
    // The same lines, found in a copy of the text they were counted in.
    void reattach(const std::string& text) { text_ = &text; }

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    FileLine operator[](std::size_t index) const;
    FileLine at(std::size_t index) const; // throws std::out_of_range past the last
    FileLine back() const { return (*this)[count_ - 1]; }
    // The number of the line that holds the byte at offset.
    std::size_t lineOf(std::size_t offset) const;

private:
    static constexpr std::size_t kStride = 64;
    std::size_t startOfLine(std::size_t index) const;

    const std::string* text_ = nullptr;
    std::size_t count_ = 0;
    std::vector<std::size_t> checkpoints_; // the start of lines 0, 64, 128, ...
    mutable std::size_t cachedLine_ = 0;
    mutable std::size_t cachedStart_ = 0;
};

class WineTreeText;

// A Wine registry file read the way Wine reads it, with every line kept so
// that an edit can leave all other lines as they were. Its keys' names and
// blocks and its values are read from its text when asked for.
struct WineRegistryFile {
    WineRegistryFile();
    ~WineRegistryFile();
    WineRegistryFile(WineRegistryFile&& other) noexcept;
    WineRegistryFile& operator=(WineRegistryFile&& other) noexcept;

    std::string bytes;
    LineIndex lines;
    // Empty when Wine would load the file; otherwise why it would reject it whole.
    std::string rejection;
    std::optional<std::string> arch; // the "#arch=" option
    RegistryTreeKey root;

    bool accepted() const { return rejection.empty(); }
    std::string_view line(std::size_t index) const;        // without its line end
    std::string_view lineWithEnd(std::size_t index) const; // with it

private:
    friend WineRegistryFile parseWineRegistry(std::string, std::optional<std::string>);
    // Where the tree's keys find the text; it stays in place when the file moves.
    std::unique_ptr<WineTreeText> treeText_;
};

// Reads the text of a registry file. expectedArch, when given, is the
// architecture of the prefix (from its system.reg) that the file must match.
WineRegistryFile parseWineRegistry(std::string bytes,
                                   std::optional<std::string> expectedArch = std::nullopt);

// The "#arch=" option of a file's first lines, if any (read from the text up
// to its first key).
std::optional<std::string> readArchOption(std::string_view bytes);

// A value's data as a registry file holds it: strings in UTF-16, the rest as
// they are. The store hands strings out as UTF-8.
bool isStringType(std::uint32_t type);
std::vector<std::byte> fileDataFromStoreData(std::uint32_t type,
                                             const std::vector<std::byte>& data);
std::vector<std::byte> storeDataFromFileData(std::uint32_t type,
                                             const std::vector<std::byte>& data);

inline constexpr std::string_view kWineRegistryFirstLine = "WINE REGISTRY Version 2";

} // namespace tintora::platform
