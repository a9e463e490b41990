#include "platform/registry/wine_registry_file.h"
#include "platform/registry/registry_links_p.h"
#include "platform/registry/wine_text_scan_p.h"
#include "platform/registry/wine_value_reader_p.h"

#include "platform/api/hex_digit.h"
#include "platform/api/registry_store.h"
#include "platform/registry/registry_names.h"
#include "platform/registry/wine_registry_text.h"

#include <limits>

namespace tintora::platform {
namespace {

namespace text = wine_registry_text;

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

// What Wine sees of a line: up to a NUL byte, as it reads C strings.
std::string_view visibleLine(const WineRegistryFile& file, std::size_t index) {
    std::string_view line = file.line(index);
    const std::size_t nul = line.find('\0');
    return nul == std::string_view::npos ? line : line.substr(0, nul);
}

// How many lines the value whose line is at index takes, and its name; nothing
// when Wine makes no value of the line.
std::optional<std::size_t> valueLineCount(const WineRegistryFile& file, std::size_t index,
                                          std::string_view line, std::size_t start,
                                          std::u16string& name) {
    const auto pos = wine_value_reader::readName(line, start, name);
    if (!pos) {
        return std::nullopt;
    }
    const FileLine first = file.lines[index];
    const wine_value_reader::TextLine firstLine{line,
                                                first.offset + first.length + first.endLength};
    return wine_value_reader::readData(file.bytes, firstLine, *pos, nullptr).lineCount;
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

// The text of a file as its keys ask it for their names, their blocks and
// their values.
class WineTreeText final : public TreeText {
public:
    void attach(const WineRegistryFile& file) { file_ = &file; }

    std::string keyName(std::uint32_t offset, std::uint32_t length) const override {
        std::u16string name;
        text::unescape(std::string_view(file_->bytes).substr(offset, length), 0, ']', name);
        return registry_names::nameToUtf8(name);
    }

    // Most names are printable ASCII with nothing escaped: folded straight
    // from the text, without decoding them to UTF-8 and back. Look-ups and
    // the index of a key's sub-keys fold names many times.
    std::u16string foldedKeyName(std::uint32_t offset, std::uint32_t length) const override {
        const std::string_view spelled = std::string_view(file_->bytes).substr(offset, length);
        std::u16string folded(spelled.size(), u'\0');
        for (std::size_t i = 0; i < spelled.size(); ++i) {
            const char c = spelled[i];
            if (c < ' ' || c > '~' || c == '\\' || c == ']') {
                return registry_names::foldName(keyName(offset, length));
            }
            folded[i] = static_cast<char16_t>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
        }
        return folded;
    }

    // The block's lines as the reader went through them: up to the next
    // header, with the last "#time" line and the last option or value line.
    KeyBlock block(std::uint32_t headerLine) const override {
        KeyBlock block{headerLine, 0, std::nullopt, headerLine};
        const std::string_view header = visibleLine(*file_, headerLine);
        std::u16string path;
        block.headerEnd = static_cast<std::uint32_t>(
            text::unescape(header, skipBlanks(header, 0) + 1, ']', path).value_or(0));
        for (std::size_t index = headerLine + 1; index < file_->lines.size(); ++index) {
            const std::string_view line = visibleLine(*file_, index);
            const std::size_t start = skipBlanks(line, 0);
            if (start == line.size()) {
                continue;
            }
            if (line[start] == '[') {
                break;
            }
            if (line[start] == '@' || line[start] == '"') {
                std::u16string name;
                if (const auto lineCount = valueLineCount(*file_, index, line, start, name)) {
                    index += *lineCount - 1;
                    block.lastLine = static_cast<std::uint32_t>(index);
                }
            } else if (line[start] == '#') {
                // Wine takes the last "#time" line of a block; that is the one to update.
                if (line.substr(start, 6) == "#time=") {
                    block.timeLine = static_cast<std::uint32_t>(index);
                }
                block.lastLine = static_cast<std::uint32_t>(index);
            }
        }
        return block;
    }

    std::string valueName(std::uint32_t offset) const override {
        return registry_names::nameToUtf8(wine_value_reader::nameAt(file_->bytes, offset));
    }

    Data valueData(std::uint32_t offset) const override {
        const TextLine line = wine_value_reader::lineAt(file_->bytes, offset);
        std::u16string name;
        std::vector<std::byte> data;
        Data out;
        out.type = registry_type::None;
        if (const auto pos =
                wine_value_reader::readName(line.visible, skipBlanks(line.visible, 0), name)) {
            out.type = wine_value_reader::readData(file_->bytes, line, *pos, &data).type;
        }
        out.bytes = storeDataFromFileData(out.type, data);
        return out;
    }

    FileSpan valueLines(std::uint32_t offset) const override {
        const TextLine line = wine_value_reader::lineAt(file_->bytes, offset);
        std::u16string name;
        FileSpan span{static_cast<std::uint32_t>(file_->lines.lineOf(offset)), 1, 0};
        if (const auto pos =
                wine_value_reader::readName(line.visible, skipBlanks(line.visible, 0), name)) {
            span.lineCount = static_cast<std::uint32_t>(
                wine_value_reader::readData(file_->bytes, line, *pos, nullptr).lineCount);
        }
        return span;
    }

private:
    using TextLine = wine_value_reader::TextLine;
    const WineRegistryFile* file_ = nullptr;
};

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
