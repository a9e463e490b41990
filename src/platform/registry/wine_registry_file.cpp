#include "platform/registry/wine_registry_file.h"
#include "platform/registry/registry_links_p.h"
#include "platform/registry/wine_file_lines_p.h"
#include "platform/registry/wine_text_scan_p.h"
#include "platform/registry/wine_tree_text_p.h"
#include "platform/registry/wine_value_reader_p.h"

#include "platform/api/hex_digit.h"
#include "platform/api/registry_store.h"
#include "platform/registry/registry_names.h"
#include "platform/registry/wine_registry_text.h"

#include <limits>

namespace tintora::platform {
namespace {

namespace text = wine_registry_text;

using wine_file_lines::valueLineCount;
using wine_file_lines::visibleLine;

using wine_text_scan::skipBlanks;

// Wine refuses a key whose name, or any part of its path, is longer than this
// (in UTF-16 units).
constexpr std::size_t kLongestKeyName = 256;

std::vector<std::byte> unitsToBytes(const std::u16string& units) {
    std::vector<std::byte> bytes;
    bytes.reserve(units.size() * 2);
    for (const char16_t unit : units) {
        bytes.push_back(static_cast<std::byte>(unit & 0xFF));
        bytes.push_back(static_cast<std::byte>(unit >> 8));
    }
    return bytes;
}

class Parser {
public:
    Parser(WineRegistryFile& file, const std::optional<std::string>& expectedArch)
        : file_(file), expectedArch_(expectedArch) {}

    void run() {
        if (file_.lines.empty() || file_.line(0) != kWineRegistryFirstLine) {
            file_.rejection = "the first line is not \"WINE REGISTRY Version 2\"";
            return;
        }
        for (index_ = 1; index_ < file_.lines.size() && file_.accepted(); ++index_) {
            parseLine();
        }
        leaveKey();
    }

private:
    void parseLine() {
        const std::string_view line = visibleLine(file_, index_);
        const std::size_t start = skipBlanks(line, 0);
        if (start == line.size()) {
            return;
        }
        switch (line[start]) {
        case '[':
            parseKey(line, start);
            break;
        case '@':
        case '"':
            if (key_ != nullptr) {
                parseValue(line, start);
            }
            break;
        case '#':
            parseOption(line.substr(start));
            break;
        default: // comments and lines Wine does not recognise
            break;
        }
    }

    // A key whose block has ended gives back the room its lists grew by, so
    // that a file of many keys costs what they hold.
    void leaveKey() {
        if (key_ != nullptr) {
            key_->shrinkToFit();
        }
    }

    void parseKey(std::string_view line, std::size_t start) {
        leaveKey();
        std::u16string path;
        std::vector<std::uint32_t> unitEnds;
        const auto end = text::unescape(line, start + 1, ']', path, &unitEnds);
        if (!end) {
            key_ = nullptr; // a malformed key: its values are dropped
            return;
        }
        const auto lineStart = static_cast<std::uint32_t>(file_.lines[index_].offset);
        RegistryTreeKey* key = &file_.root;
        std::size_t from = 0;
        while (from <= path.size()) {
            std::size_t to = path.find(u'\\', from);
            if (to == std::u16string::npos) {
                to = path.size();
            }
            if (to == from) {
                from = to + 1;
                continue;
            }
            const std::u16string_view component = std::u16string_view(path).substr(from, to - from);
            if (component.size() > kLongestKeyName) {
                // Wine has made the keys above it, and drops this one with
                // its values; its lines stay as they are.
                key_ = nullptr;
                return;
            }
            // A new key's name stays in the header: the text from the end of
            // the unit before the component to the end of its last unit.
            const std::uint32_t spelledFrom =
                from == 0 ? static_cast<std::uint32_t>(start + 1) : unitEnds[from - 1];
            const std::uint32_t spelledTo = unitEnds[to - 1];
            const std::string name = registry_names::nameToUtf8(component);
            if (RegistryTreeKey* existing = key->findSubKey(name)) {
                // Wine goes through a link key to the key it names, as the
                // file stands so far; a link that leads nowhere (or out of
                // this file) takes the block, which Wine then refuses.
                const ResolvedKey reached = followLink(file_.root, *existing, {}, linkBudget_);
                if (reached.lookup != KeyLookup::Found) {
                    key_ = nullptr;
                    return;
                }
                key = const_cast<RegistryTreeKey*>(reached.key);
            } else {
                key = &key->subKeyInText(name, lineStart + spelledFrom, spelledTo - spelledFrom);
            }
            from = to + 1;
        }
        key_ = key;
        key_->addBlock(static_cast<std::uint32_t>(index_));
    }

    void parseOption(std::string_view option) {
        if (key_ == nullptr) {
            constexpr std::string_view kArch = "#arch=";
            if (option.substr(0, kArch.size()) == kArch) {
                std::string arch(option.substr(kArch.size()));
                if (arch != "win32" && arch != "win64") {
                    file_.rejection = "unknown architecture \"" + arch + "\"";
                } else if (expectedArch_ && *expectedArch_ != arch) {
                    file_.rejection = "mismatched architecture \"" + arch + "\"";
                }
                file_.arch = std::move(arch);
            }
            return;
        }
        // Wine takes any option that begins so as the mark of a link key,
        // a comment such as "#linked by hand" too.
        if (option.substr(0, 5) == "#link") {
            key_->markLink();
        }
    }

    void parseValue(std::string_view line, std::size_t start) {
        std::u16string name;
        const auto lineCount = valueLineCount(file_, index_, line, start, name);
        if (!lineCount) {
            return;
        }
        // Only where the line starts is kept; the name, the type and the
        // data are read again from the text when they are asked for.
        key_->putFileValue(registry_names::nameToUtf8(name),
                           static_cast<std::uint32_t>(file_.lines[index_].offset));
        index_ += *lineCount - 1;
    }

    WineRegistryFile& file_;
    const std::optional<std::string>& expectedArch_;
    std::size_t index_ = 0;
    RegistryTreeKey* key_ = nullptr;
    // One budget for the links of the whole file, so that no file can make
    // its headers cost without bound.
    LinkBudget linkBudget_{1 << 20};
};

} // namespace

WineRegistryFile::WineRegistryFile() = default;
WineRegistryFile::~WineRegistryFile() = default;

WineRegistryFile::WineRegistryFile(WineRegistryFile&& other) noexcept
    : bytes(std::move(other.bytes)), lines(std::move(other.lines)),
      rejection(std::move(other.rejection)), arch(std::move(other.arch)),
      root(std::move(other.root)), treeText_(std::move(other.treeText_)) {
    lines.reattach(bytes);
    if (treeText_) {
        treeText_->attach(*this);
    }
}

WineRegistryFile& WineRegistryFile::operator=(WineRegistryFile&& other) noexcept {
    bytes = std::move(other.bytes);
    lines = std::move(other.lines);
    rejection = std::move(other.rejection);
    arch = std::move(other.arch);
    root = std::move(other.root);
    treeText_ = std::move(other.treeText_);
    lines.reattach(bytes);
    if (treeText_) {
        treeText_->attach(*this);
    }
    return *this;
}

std::string_view WineRegistryFile::line(std::size_t index) const {
    const FileLine l = lines.at(index);
    return std::string_view(bytes).substr(l.offset, l.length);
}

std::string_view WineRegistryFile::lineWithEnd(std::size_t index) const {
    const FileLine l = lines.at(index);
    return std::string_view(bytes).substr(l.offset, l.length + l.endLength);
}

WineRegistryFile parseWineRegistry(std::string bytes, std::optional<std::string> expectedArch) {
    WineRegistryFile file;
    file.bytes = std::move(bytes);
    // Offsets and line numbers are kept in 32 bits.
    if (file.bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
        file.rejection = "the file is larger than 4 GiB";
        return file;
    }
    file.lines.attach(file.bytes);
    file.treeText_ = std::make_unique<WineTreeText>();
    file.treeText_->attach(file);
    file.root.setText(file.treeText_.get());
    Parser(file, expectedArch).run();
    return file;
}

std::optional<std::string> readArchOption(std::string_view bytes) {
    const WineRegistryFile head = [&] {
        // Only the lines before the first key can hold the option.
        std::size_t end = 0;
        while (end < bytes.size()) {
            std::size_t next = bytes.find('\n', end);
            next = next == std::string_view::npos ? bytes.size() : next + 1;
            const std::string_view line = bytes.substr(end, next - end);
            if (line.substr(skipBlanks(line, 0), 1) == "[") {
                break;
            }
            end = next;
        }
        return parseWineRegistry(std::string(bytes.substr(0, end)));
    }();
    return head.arch;
}

bool isStringType(std::uint32_t valueType) {
    return valueType == registry_type::String || valueType == registry_type::ExpandString ||
           valueType == registry_type::MultiString;
}

std::vector<std::byte> fileDataFromStoreData(std::uint32_t valueType,
                                             const std::vector<std::byte>& data) {
    if (!isStringType(valueType)) {
        return data;
    }
    const std::string_view utf8(reinterpret_cast<const char*>(data.data()), data.size());
    return unitsToBytes(registry_names::utf8ToUtf16(utf8));
}

std::vector<std::byte> storeDataFromFileData(std::uint32_t valueType,
                                             const std::vector<std::byte>& data) {
    if (!isStringType(valueType)) {
        return data;
    }
    std::u16string units;
    units.reserve(data.size() / 2);
    for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
        units += static_cast<char16_t>(std::to_integer<unsigned>(data[i]) |
                                       (std::to_integer<unsigned>(data[i + 1]) << 8));
    }
    const std::string utf8 = registry_names::utf16ToUtf8(units);
    std::vector<std::byte> bytes(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        bytes[i] = static_cast<std::byte>(utf8[i]);
    }
    return bytes;
}

} // namespace tintora::platform
