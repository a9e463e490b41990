#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tintora::platform {

// Where a value stands in a registry file: its first line and how many lines
// it takes (a hex list may continue over several), and the block it is in.
// Kept small, as there is one for each value of a file; a file the store
// reads has far fewer lines than 32 bits count.
struct FileSpan {
    std::uint32_t firstLine = 0;
    std::uint32_t lineCount = 0;
    std::uint32_t block = 0;
};

// The spans of a value's earlier lines: almost always none, which costs no
// more than a pointer.
class SpanList {
public:
    SpanList() = default;
    SpanList(const SpanList& other)
        : spans_(other.spans_ ? std::make_unique<std::vector<FileSpan>>(*other.spans_) : nullptr) {}
    SpanList& operator=(const SpanList& other) {
        *this = SpanList(other);
        return *this;
    }
    SpanList(SpanList&&) noexcept = default;
    SpanList& operator=(SpanList&&) noexcept = default;

    void push_back(const FileSpan& span) {
        if (!spans_) {
            spans_ = std::make_unique<std::vector<FileSpan>>();
        }
        spans_->push_back(span);
    }
    bool empty() const { return !spans_ || spans_->empty(); }
    std::size_t size() const { return spans_ ? spans_->size() : 0; }
    const FileSpan* begin() const { return spans_ ? spans_->data() : nullptr; }
    const FileSpan* end() const { return spans_ ? spans_->data() + spans_->size() : nullptr; }

private:
    std::unique_ptr<std::vector<FileSpan>> spans_;
};

// One "[path] seconds" block of a registry file. A key may have several when
// the file names it more than once. Lines and offsets in a line fit 32 bits
// in any file the store reads, which keeps the one block of most keys small.
struct KeyBlock {
    std::uint32_t headerLine = 0;
    std::uint32_t headerEnd = 0;           // offset in the header line just past its closing "]"
    std::optional<std::uint32_t> timeLine; // its last "#time" line
    std::uint32_t lastLine = 0;            // the block's last header, option or value line
};

struct RegistryValue {
    std::string name; // UTF-8, the spelling it was first created with
    std::uint32_t type = 0;
    std::vector<std::byte> data; // as the store hands it out: strings in UTF-8
    std::optional<FileSpan> span;
    // Earlier lines of the file that Wine reads as this value too, before the
    // one that wins; a write takes them out.
    SpanList earlierSpans;
    // A hash of the name without case, that a look-up compares first.
    std::uint32_t foldedHash = 0;
};

// A key and everything below it. Sub-keys are kept in the order the registry
// enumerates them: by name without case. Keys nest as deep as a file has
// them; nothing that walks the tree uses stack that grows with its depth.
class RegistryTreeKey {
public:
    explicit RegistryTreeKey(std::string name = {});
    ~RegistryTreeKey();
    RegistryTreeKey(const RegistryTreeKey&) = delete;
    RegistryTreeKey& operator=(const RegistryTreeKey&) = delete;
    RegistryTreeKey(RegistryTreeKey&&) noexcept = default;
    RegistryTreeKey& operator=(RegistryTreeKey&&) noexcept = default;

    const std::string& name() const { return name_; }

    RegistryTreeKey* findSubKey(std::string_view name) const;
    // The existing sub-key of that name, or a new one put in its place.
    RegistryTreeKey& subKey(std::string_view name);
    const std::vector<std::unique_ptr<RegistryTreeKey>>& subKeys() const;

    RegistryValue* findValue(std::string_view name);
    const RegistryValue* findValue(std::string_view name) const;
    // The existing value of that name (its data untouched), or a new empty one.
    RegistryValue& value(std::string_view name);
    const std::vector<RegistryValue>& values() const { return values_; }

    // Gives back the room its lists keep for values and blocks yet to come.
    void shrinkToFit();

    // The key at the end of the components, or null.
    RegistryTreeKey* find(const std::vector<std::string>& components);
    const RegistryTreeKey* find(const std::vector<std::string>& components) const;

    std::vector<KeyBlock> blocks; // where the key stands in its file, if any

private:
    // Keys and values are found by the hash of their folded names: by a look
    // through them while they are few, by an index built once there are more.
    static constexpr std::size_t kMostWithoutIndex = 16;
    using SubKeyIndex = std::unordered_multimap<std::uint32_t, RegistryTreeKey*>;
    using ValueIndex = std::unordered_multimap<std::uint32_t, std::uint32_t>;

    RegistryTreeKey(std::string name, std::uint32_t foldedHash);
    RegistryTreeKey* findFolded(const std::u16string& folded, std::uint32_t hash) const;

    // Only the hash of the folded name is kept, as for values: a key whose
    // hash matches is folded again to be sure. A file holds many keys.
    std::string name_;
    mutable std::vector<std::unique_ptr<RegistryTreeKey>> subKeys_;
    std::unique_ptr<SubKeyIndex> subKeyIndex_;
    std::vector<RegistryValue> values_;
    std::unique_ptr<ValueIndex> valueIndex_;
    std::uint32_t foldedHash_ = 0;
    // Sub-keys are put in order when they are next asked for, so that
    // filling a key with many of them costs no more than sorting them once.
    mutable bool subKeysSorted_ = true;

public:
    // A symbolic link: opening the key opens the one its SymbolicLinkValue
    // names, and the key's own values and sub-keys are out of reach.
    bool isLink = false;
};

// The components of a sub-key path cut at "\". An empty path gives none and
// one "\" at the end is allowed; a path with an empty component elsewhere
// (two "\" in a row, a leading "\") names no key.
std::optional<std::vector<std::string>> splitSubKeyPath(std::string_view path);

} // namespace tintora::platform
