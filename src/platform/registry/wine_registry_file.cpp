#include "platform/registry/wine_registry_file.h"
#include "platform/registry/registry_links_p.h"
#include "platform/registry/wine_text_scan_p.h"

#include "platform/api/hex_digit.h"
#include "platform/api/registry_store.h"
#include "platform/registry/registry_names.h"
#include "platform/registry/wine_registry_text.h"

namespace tintora::platform {
namespace {

namespace text = wine_registry_text;
namespace type = registry_type;

using wine_text_scan::readHexNumber;
using wine_text_scan::skipBlanks;

// Wine refuses a key whose name, or any part of its path, is longer than this
// (in UTF-16 units), and does not create a value whose name is.
constexpr std::size_t kLongestKeyName = 256;
constexpr std::size_t kLongestValueName = 16383;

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
    // What Wine sees of a line: up to a NUL byte, as it reads C strings.
    std::string_view visible(std::size_t index) const {
        std::string_view line = file_.line(index);
        const std::size_t nul = line.find('\0');
        return nul == std::string_view::npos ? line : line.substr(0, nul);
    }

    void parseLine() {
        const std::string_view line = visible(index_);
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
        const auto end = text::unescape(line, start + 1, ']', path);
        if (!end) {
            key_ = nullptr; // a malformed key: its values are dropped
            return;
        }
        std::vector<std::u16string_view> components;
        std::size_t from = 0;
        while (from <= path.size()) {
            std::size_t to = path.find(u'\\', from);
            if (to == std::u16string::npos) {
                to = path.size();
            }
            if (to > from) {
                components.push_back(std::u16string_view(path).substr(from, to - from));
            }
            from = to + 1;
        }
        RegistryTreeKey* key = &file_.root;
        for (const std::u16string_view component : components) {
            if (component.size() > kLongestKeyName) {
                // Wine has made the keys above it, and drops this one with
                // its values; its lines stay as they are.
                key_ = nullptr;
                return;
            }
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
                key = &key->subKey(name);
            }
        }
        key_ = key;
        const auto header = static_cast<std::uint32_t>(index_);
        key_->blocks.push_back(
            KeyBlock{header, static_cast<std::uint32_t>(*end), std::nullopt, header});
        block_ = key_->blocks.size() - 1;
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
        KeyBlock& block = key_->blocks[block_];
        // Wine takes the last "#time" line of a block; that is the one to update.
        if (option.substr(0, 6) == "#time=") {
            block.timeLine = static_cast<std::uint32_t>(index_);
        }
        // Wine takes any option that begins so as the mark of a link key,
        // a comment such as "#linked by hand" too.
        if (option.substr(0, 5) == "#link") {
            key_->isLink = true;
        }
        block.lastLine = static_cast<std::uint32_t>(index_);
    }

    void parseValue(std::string_view line, std::size_t start) {
        std::u16string name;
        std::size_t pos = 0;
        if (line[start] == '@') {
            pos = start + 1;
        } else {
            const auto end = text::unescape(line, start + 1, '"', name);
            if (!end || name.size() > kLongestValueName) {
                return;
            }
            pos = *end;
        }
        pos = skipBlanks(line, pos);
        if (pos >= line.size() || line[pos] != '=') {
            return;
        }
        pos = skipBlanks(line, pos + 1);

        const std::size_t firstLine = index_;
        RegistryValue& value = key_->value(registry_names::nameToUtf8(name));
        std::uint32_t valueType = type::None;
        std::vector<std::byte> data;
        if (!parseData(line, pos, valueType, data)) {
            // Wine keeps a malformed value's name, with no type and no data.
            valueType = type::None;
            data.clear();
        }
        value.type = valueType;
        value.data = storeDataFromFileData(valueType, data);
        if (value.span) {
            value.earlierSpans.push_back(*value.span); // the later line wins
        }
        value.span = FileSpan{static_cast<std::uint32_t>(firstLine),
                              static_cast<std::uint32_t>(index_ - firstLine + 1),
                              static_cast<std::uint32_t>(block_)};
        key_->blocks[block_].lastLine = static_cast<std::uint32_t>(index_);
    }

    bool parseData(std::string_view line, std::size_t pos, std::uint32_t& valueType,
                   std::vector<std::byte>& data) {
        const std::string_view rest = line.substr(pos);
        const auto startsWith = [&](std::string_view tag) {
            return rest.substr(0, tag.size()) == tag;
        };
        if (startsWith("\"")) {
            return parseString(line, pos + 1, type::String, valueType, data);
        }
        if (startsWith("str:\"")) {
            return parseString(line, pos + 5, type::String, valueType, data);
        }
        if (startsWith("str(2):\"")) {
            return parseString(line, pos + 8, type::ExpandString, valueType, data);
        }
        if (startsWith("str(7):\"")) {
            return parseString(line, pos + 8, type::MultiString, valueType, data);
        }
        if (startsWith("dword:")) {
            // Read as strtoul reads it, never checked, cut to 32 bits.
            const auto number = static_cast<std::uint32_t>(readHexNumber(line, pos + 6).value);
            valueType = type::Dword;
            for (int shift = 0; shift < 32; shift += 8) {
                data.push_back(static_cast<std::byte>((number >> shift) & 0xFF));
            }
            return true;
        }
        if (startsWith("hex:")) {
            valueType = type::Binary;
            return parseHex(line, pos + 4, data);
        }
        if (startsWith("hex(")) {
            // The type as strtoul reads it, cut to 32 bits; with no digits at
            // all, "hex():" is type 0.
            const auto number = readHexNumber(line, pos + 4);
            if (line.substr(number.end, 2) != "):") {
                return false;
            }
            valueType = static_cast<std::uint32_t>(number.value);
            return parseHex(line, number.end + 2, data);
        }
        return false;
    }

    static bool parseString(std::string_view line, std::size_t pos, std::uint32_t stringType,
                            std::uint32_t& valueType, std::vector<std::byte>& data) {
        std::u16string units;
        if (!text::unescape(line, pos, '"', units)) {
            return false;
        }
        units += u'\0'; // loaded strings always get their NUL
        valueType = stringType;
        data = unitsToBytes(units);
        return true;
    }

    // A comma-separated list of bytes in hex, continued onto the next line
    // after a "\".
    bool parseHex(std::string_view line, std::size_t pos, std::vector<std::byte>& data) {
        while (true) {
            while (pos < line.size() && hexDigitValue(line[pos]) >= 0) {
                // Each item as strtoul reads it: "0x12" is one byte.
                const auto number = readHexNumber(line, pos);
                if (number.value > 0xFF) {
                    return false;
                }
                pos = number.end;
                data.push_back(static_cast<std::byte>(number.value));
                pos = skipBlanks(line, pos);
                if (pos < line.size() && line[pos] == ',') {
                    pos = skipBlanks(line, pos + 1);
                }
            }
            pos = skipBlanks(line, pos);
            if (pos == line.size()) {
                return true;
            }
            if (line[pos] != '\\') {
                return false;
            }
            // Continued: what follows the "\" is ignored, and so are the
            // blanks that start the next line.
            if (index_ + 1 >= file_.lines.size()) {
                return false;
            }
            ++index_;
            line = visible(index_);
            pos = skipBlanks(line, 0);
        }
    }

    WineRegistryFile& file_;
    const std::optional<std::string>& expectedArch_;
    std::size_t index_ = 0;
    RegistryTreeKey* key_ = nullptr;
    std::size_t block_ = 0;
    // One budget for the links of the whole file, so that no file can make
    // its headers cost without bound.
    LinkBudget linkBudget_{1 << 20};
};

} // namespace

WineRegistryFile::WineRegistryFile(WineRegistryFile&& other) noexcept
    : bytes(std::move(other.bytes)), lines(std::move(other.lines)),
      rejection(std::move(other.rejection)), arch(std::move(other.arch)),
      root(std::move(other.root)) {
    lines.reattach(bytes);
}

WineRegistryFile& WineRegistryFile::operator=(WineRegistryFile&& other) noexcept {
    bytes = std::move(other.bytes);
    lines = std::move(other.lines);
    rejection = std::move(other.rejection);
    arch = std::move(other.arch);
    root = std::move(other.root);
    lines.reattach(bytes);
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
    file.lines.attach(file.bytes);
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
    return valueType == type::String || valueType == type::ExpandString ||
           valueType == type::MultiString;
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
