#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tintora::platform {

// Where a value stands in a registry file: its first line and how many lines
// it takes (a hex list may continue over several), and the block of its key
// it is in. A file the store reads has far fewer lines than 32 bits count.
struct FileSpan {
    std::uint32_t firstLine = 0;
    std::uint32_t lineCount = 0;
    std::uint32_t block = 0;
};

// One "[path] seconds" block of a registry file. A key may have several when
// the file names it more than once. A key keeps only where each of its blocks
// starts; the rest is read from the text again when an edit asks for it.
struct KeyBlock {
    std::uint32_t headerLine = 0;
    std::uint32_t headerEnd = 0;           // offset in the header line just past its closing "]"
    std::optional<std::uint32_t> timeLine; // its last "#time" line
    std::uint32_t lastLine = 0;            // the block's last header, option or value line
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

// The text a tree was read from. A key read from a file keeps only where its
// name is spelled in a header and where its blocks start, and a value only
// where its line starts; names, data and lines are read from the text when
// they are wanted: held whole, they would cost several times the file.
class TreeText {
public:
    struct Data {
        std::uint32_t type = 0;
        std::vector<std::byte> bytes; // as the store hands it out
    };

    // The key name spelled (escaped) at [offset, offset + length).
    virtual std::string keyName(std::uint32_t offset, std::uint32_t length) const = 0;
    // That name as it is compared (registry_names::foldName of keyName).
    virtual std::u16string foldedKeyName(std::uint32_t offset, std::uint32_t length) const = 0;
    // The block whose header is that line.
    virtual KeyBlock block(std::uint32_t headerLine) const = 0;
    // The name, the data, and the first line and line count of the value
    // whose line starts at offset.
    virtual std::string valueName(std::uint32_t offset) const = 0;
    virtual Data valueData(std::uint32_t offset) const = 0;
    virtual FileSpan valueLines(std::uint32_t offset) const = 0;

protected:
    TreeText() = default;
    TreeText(const TreeText&) = default;
    TreeText& operator=(const TreeText&) = default;
    ~TreeText() = default;
};

class RegistryTreeKey;

// The sub-keys of a key, in order; valid until a sub-key is added to it.
class SubKeyList {
public:
    class Iterator {
    public:
        Iterator(const SubKeyList* list, std::size_t at) : list_(list), at_(at) {}
        RegistryTreeKey* operator*() const { return (*list_)[at_]; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return at_ != other.at_; }

    private:
        const SubKeyList* list_;
        std::size_t at_;
    };

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    RegistryTreeKey* operator[](std::size_t index) const;
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size_}; }

private:
    friend class RegistryTreeKey;
    const RegistryTreeKey* owner_ = nullptr;
    const std::uint32_t* keys_ = nullptr;
    std::size_t size_ = 0;
};

// A key and everything below it. Sub-keys are kept in the order the registry
// enumerates them: by name without case. The key a tree is built from (its
// root) owns all the keys below it, which are small records in one list of
// the tree's, not a node of their own each: a file may hold millions of them.
// Keys nest as deep as a file has them; nothing that walks or frees the tree
// uses stack that grows with its depth.
class RegistryTreeKey {
    struct Tree;

public:
    // A root, with a tree of its own.
    explicit RegistryTreeKey(std::string name = {});
    ~RegistryTreeKey();
    RegistryTreeKey(const RegistryTreeKey&) = delete;
    RegistryTreeKey& operator=(const RegistryTreeKey&) = delete;
    RegistryTreeKey(RegistryTreeKey&&) noexcept;
    RegistryTreeKey& operator=(RegistryTreeKey&&) noexcept;

    std::string name() const;

    RegistryTreeKey* findSubKey(std::string_view name) const;
    // The existing sub-key of that name, or a new one put in its place.
    RegistryTreeKey& subKey(std::string_view name);
    SubKeyList subKeys() const;

    std::optional<RegistryValue> findValue(std::string_view name) const;
    // The values in the order they were created.
    std::size_t valueCount() const;
    std::vector<RegistryValue> values() const;
    std::string valueName(std::size_t index) const;
    std::optional<FileSpan> valueSpan(std::size_t index) const;

    // Creates the value, or replaces the type and data of the existing one of
    // that name (which keeps its spelling and its place in the file). The
    // data is held by the key from then on.
    void setValue(std::string_view name, std::uint32_t type, std::vector<std::byte> data);

    // Where the blocks of the key stand in its file, in file order.
    std::size_t blockCount() const;
    std::uint32_t blockHeaderLine(std::size_t index) const;
    std::vector<KeyBlock> blocks() const;

    // A symbolic link: opening the key opens the one its SymbolicLinkValue
    // names, and the key's own values and sub-keys are out of reach.
    bool isLink() const { return (flags_ & kLink) != 0; }
    void markLink() { flags_ |= kLink; }

    // What a reader of the text calls as it goes. The text must outlive the
    // tree; setText is for the root.
    void setText(const TreeText* text);
    // The sub-key of that name, new ones named by the text at
    // [offset, offset + length).
    RegistryTreeKey& subKeyInText(std::string_view name, std::uint32_t offset,
                                  std::uint32_t length);
    void addBlock(std::uint32_t headerLine);
    // A value read from the text: the line at offset is the one that wins,
    // and a value of that name read before keeps its name and takes this
    // line's type and data.
    void putFileValue(std::string_view name, std::uint32_t offset);
    // Gives back the room its lists keep for values yet to come.
    void shrinkToFit();

    // The key at the end of the components, or null.
    RegistryTreeKey* find(const std::vector<std::string>& components);
    const RegistryTreeKey* find(const std::vector<std::string>& components) const;

    // How a tree makes the keys below its root; not for other use.
    struct InTree {
        Tree* tree;
    };
    explicit RegistryTreeKey(InTree place) : tree_(place.tree) {}

private:
    friend class SubKeyList;
    struct Extra;
    struct HeldValue;

    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    static constexpr std::uint8_t kOwnsTree = 1;
    static constexpr std::uint8_t kNameHeld = 2;
    static constexpr std::uint8_t kLink = 4;

    Extra* extraOrNull() const;
    Extra& extra() const;
    RegistryTreeKey& keyAt(std::uint32_t index) const;
    std::u16string foldedName() const;
    RegistryTreeKey* findFolded(const std::u16string& folded, std::uint32_t hash) const;
    RegistryTreeKey& addSubKey(const std::u16string& folded, std::uint32_t hash);
    std::uint32_t subKeyHash(std::uint32_t position) const;
    void indexSubKeys() const;

    std::optional<std::uint32_t> findStored(const std::u16string& folded, std::uint32_t hash,
                                            std::string* spelling) const;
    std::uint32_t addValue(const std::u16string& folded, std::uint32_t hash, std::uint32_t offset);
    const HeldValue* heldOf(std::uint32_t position) const;
    HeldValue& held(std::uint32_t position);
    std::string nameOf(std::uint32_t position) const;
    FileSpan spanOf(std::uint32_t offset) const;
    RegistryValue decoded(std::uint32_t position, std::string name) const;

    // A key is a few words: where its name is spelled in the text (or that
    // it holds the name itself), where its first block starts, and the place
    // of what only some keys have (sub-keys, values, more blocks).
    Tree* tree_ = nullptr;
    std::uint32_t nameOffset_ = 0;
    std::uint16_t nameLength_ = 0;
    std::uint8_t flags_ = 0;
    std::uint32_t headerLine_ = kNone;
    std::uint32_t extra_ = kNone;
};

// The components of a sub-key path cut at "\". An empty path gives none and
// one "\" at the end is allowed; a path with an empty component elsewhere
// (two "\" in a row, a leading "\") names no key.
std::optional<std::vector<std::string>> splitSubKeyPath(std::string_view path);

} // namespace tintora::platform
