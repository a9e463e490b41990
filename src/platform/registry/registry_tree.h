#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

// One "[path] seconds" block of a registry file. A key may have several when
// the file names it more than once. Lines and offsets in a line fit 32 bits
// in any file the store reads, which keeps the one block of most keys small.
struct KeyBlock {
    std::uint32_t headerLine = 0;
    std::uint32_t headerEnd = 0;           // offset in the header line just past its closing "]"
    std::optional<std::uint32_t> timeLine; // its last "#time" line
    std::uint32_t lastLine = 0;            // the block's last header, option or value line
};

// The blocks of a key, in file order. Almost every key has exactly one, which
// is kept in place; only a key named again later in its file takes a list.
class KeyBlockList {
public:
    KeyBlockList() = default;
    KeyBlockList(KeyBlockList&& other) noexcept
        : first_(other.first_), size_(std::exchange(other.size_, 0)),
          more_(std::move(other.more_)) {}
    KeyBlockList& operator=(KeyBlockList&& other) noexcept {
        first_ = other.first_;
        size_ = std::exchange(other.size_, 0);
        more_ = std::move(other.more_);
        return *this;
    }

    void push_back(const KeyBlock& block);
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const KeyBlock* begin() const { return more_ ? more_->data() : &first_; }
    const KeyBlock* end() const { return begin() + size_; }
    KeyBlock* begin() { return more_ ? more_->data() : &first_; }
    KeyBlock* end() { return begin() + size_; }
    const KeyBlock& operator[](std::size_t index) const { return begin()[index]; }
    KeyBlock& operator[](std::size_t index) { return begin()[index]; }
    const KeyBlock& front() const { return *begin(); }
    void shrink_to_fit();

private:
    KeyBlock first_;
    std::uint32_t size_ = 0;
    std::unique_ptr<std::vector<KeyBlock>> more_; // all of them, once there are two
};

// A value as the store hands it out.
struct RegistryValue {
    std::string name; // UTF-8, the spelling it was first created with
    std::uint32_t type = 0;
    std::vector<std::byte> data; // strings in UTF-8
    std::optional<FileSpan> span;
    // Earlier lines of the file that Wine reads as this value too, before the
    // one that wins; a write takes them out.
    std::vector<FileSpan> earlierSpans;
};

// The text a tree's values were read from. A key keeps of a value read from a
// file only where its line starts, its type and its span, and asks the text
// for the name and the data when they are wanted: held whole, they would cost
// several times the file.
class ValueSource {
public:
    // The name and the data (as the store hands it out) of the value whose
    // line starts at offset.
    virtual std::string valueName(std::uint32_t offset) const = 0;
    virtual std::vector<std::byte> valueData(std::uint32_t offset) const = 0;

protected:
    ValueSource() = default;
    ValueSource(const ValueSource&) = default;
    ValueSource& operator=(const ValueSource&) = default;
    ~ValueSource() = default;
};

class NameIndex;

// A key and everything below it. Sub-keys are kept in the order the registry
// enumerates them: by name without case. Keys nest as deep as a file has
// them; nothing that walks the tree uses stack that grows with its depth.
class RegistryTreeKey {
public:
    explicit RegistryTreeKey(std::string name = {});
    ~RegistryTreeKey();
    RegistryTreeKey(const RegistryTreeKey&) = delete;
    RegistryTreeKey& operator=(const RegistryTreeKey&) = delete;
    RegistryTreeKey(RegistryTreeKey&&) noexcept;
    RegistryTreeKey& operator=(RegistryTreeKey&&) noexcept;

    const std::string& name() const { return name_; }

    RegistryTreeKey* findSubKey(std::string_view name) const;
    // The existing sub-key of that name, or a new one put in its place. A new
    // key reads its values from the same text as this one.
    RegistryTreeKey& subKey(std::string_view name);
    const std::vector<std::unique_ptr<RegistryTreeKey>>& subKeys() const;

    std::optional<RegistryValue> findValue(std::string_view name) const;
    // The values in the order they were created.
    std::size_t valueCount() const { return values_.size(); }
    std::vector<RegistryValue> values() const;
    std::string valueName(std::size_t index) const;
    std::optional<FileSpan> valueSpan(std::size_t index) const;

    // Creates the value, or replaces the type and data of the existing one of
    // that name (which keeps its spelling and its place in the file). The
    // data is held by the key from then on.
    void setValue(std::string_view name, std::uint32_t type, std::vector<std::byte> data);

    // The text that values read from a file are taken from; it must outlive
    // the key. Sub-keys created afterwards share it.
    void setValueSource(const ValueSource* source) { source_ = source; }
    // A value read from the source: the line at offset is the one that wins,
    // and a value of that name read before keeps its name and takes this
    // line's type and data.
    void putFileValue(std::string_view name, std::uint32_t type, std::uint32_t offset,
                      const FileSpan& span);

    // Gives back the room its lists keep for values and blocks yet to come.
    void shrinkToFit();

    // The key at the end of the components, or null.
    RegistryTreeKey* find(const std::vector<std::string>& components);
    const RegistryTreeKey* find(const std::vector<std::string>& components) const;

    KeyBlockList blocks; // where the key stands in its file, if any

private:
    // What a value holds in memory rather than in the source: its name when
    // a later line of the file took its place, its data once set, and the
    // lines it replaced. Most values have none.
    struct HeldValue {
        std::optional<std::string> name;
        std::optional<std::vector<std::byte>> data;
        std::vector<FileSpan> earlierSpans;
    };
    // One per value, so kept to a few words.
    struct StoredValue {
        std::uint32_t foldedHash = 0;
        std::uint32_t type = 0;
        std::uint32_t offset = 0; // where the line that wins starts in the source
        FileSpan span;            // lineCount 0 when it is not in the file
        std::unique_ptr<HeldValue> held;
    };

    // Keys and values are found by the hash of their folded names: by a look
    // through them while they are few, by an index built once there are more.
    static constexpr std::size_t kMostWithoutIndex = 16;

    RegistryTreeKey(std::string name, std::uint32_t foldedHash);
    RegistryTreeKey* findFolded(const std::u16string& folded, std::uint32_t hash) const;
    // The value of that name, and its own spelling when asked for.
    const StoredValue* findStored(std::string_view name, std::string* spelling = nullptr) const;
    StoredValue& addValue(std::uint32_t hash);
    HeldValue& held(StoredValue& value);
    std::string nameOf(const StoredValue& value) const;
    RegistryValue decoded(const StoredValue& value, std::string name) const;
    void indexSubKeys() const;

    // Only the hash of the folded name is kept, as for values: a key whose
    // hash matches is folded again to be sure. A file holds many keys.
    std::string name_;
    mutable std::vector<std::unique_ptr<RegistryTreeKey>> subKeys_;
    mutable std::unique_ptr<NameIndex> subKeyIndex_;
    std::vector<StoredValue> values_;
    std::unique_ptr<NameIndex> valueIndex_;
    const ValueSource* source_ = nullptr;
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
