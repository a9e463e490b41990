#include "platform/registry/wine_registry_edit.h"
#include "platform/registry/registry_links_p.h"

#include "platform/api/hex_digit.h"
#include "platform/api/registry_store.h"
#include "platform/registry/registry_names.h"
#include "platform/registry/wine_registry_text.h"

#include <algorithm>
#include <map>

namespace tintora::platform {
namespace {

// Whether a line may continue on the next one: a hex list goes on after a "\"
// wherever it stands, whatever follows it on the line. A "\" in a string
// counts too; that costs nothing but the name order.
bool mayContinue(std::string_view line) {
    return line.find('\\') != std::string_view::npos;
}

namespace text = wine_registry_text;
namespace type = registry_type;

constexpr FileTime kTicksPerSecond = 10'000'000;
constexpr FileTime kSecondsFrom1601To1970 = 11'644'473'600;

std::string timeLine(FileTime time) {
    return "#time=" + lowerHexDigits(time >> 32, 1) + lowerHexDigits(time & 0xFFFFFFFF, 8);
}

std::string headerSeconds(FileTime time) {
    return std::to_string(time / kTicksPerSecond - kSecondsFrom1601To1970);
}

std::u16string unitsOf(const std::vector<std::byte>& data) {
    std::u16string units;
    for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
        units += static_cast<char16_t>(std::to_integer<unsigned>(data[i]) |
                                       (std::to_integer<unsigned>(data[i + 1]) << 8));
    }
    return units;
}

std::string escapedKeyPath(const std::vector<std::string>& components) {
    std::string path;
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (i > 0) {
            path += "\\\\";
        }
        path += text::escape(registry_names::nameToUtf16(components[i]), text::EscapeFor::KeyName);
    }
    return path;
}

// The first line of any block of the key or of the keys below it, walked
// with a list of its own rather than the stack, however deep the keys go.
std::optional<std::size_t> firstBlockLine(const RegistryTreeKey& key) {
    std::optional<std::size_t> first;
    std::vector<const RegistryTreeKey*> pending{&key};
    while (!pending.empty()) {
        const RegistryTreeKey* next = pending.back();
        pending.pop_back();
        for (std::size_t i = 0; i < next->blockCount(); ++i) {
            const std::uint32_t header = next->blockHeaderLine(i);
            first = std::min<std::size_t>(first.value_or(header), header);
        }
        for (const RegistryTreeKey* sub : next->subKeys()) {
            pending.push_back(sub);
        }
    }
    return first;
}

// The new text of a file, gathered as replaced lines and text put before lines.
class LineEdits {
public:
    explicit LineEdits(const WineRegistryFile& file) : file_(file) {}

    void replace(std::size_t line, std::string content) { replaced_[line] = std::move(content); }
    void remove(std::size_t line) { removed_.push_back(line); }
    // Lines of text (each with its line end) put before the line; the line
    // count of the file puts them at its end.
    void insertBefore(std::size_t line, const std::string& lines) { inserted_[line] += lines; }

    std::string lineEnd(std::size_t line) const {
        const FileLine l = file_.lines.at(line);
        return l.endLength == 2 ? "\r\n" : "\n";
    }

    std::string result() const {
        std::string out;
        out.reserve(file_.bytes.size() + 256);
        const auto emitInserted = [&](std::size_t at) {
            const auto it = inserted_.find(at);
            if (it == inserted_.end()) {
                return;
            }
            if (!out.empty() && out.back() != '\n') {
                out += '\n';
            }
            out += it->second;
        };
        for (std::size_t i = 0; i < file_.lines.size(); ++i) {
            emitInserted(i);
            if (std::find(removed_.begin(), removed_.end(), i) != removed_.end()) {
                continue;
            }
            const auto it = replaced_.find(i);
            if (it == replaced_.end()) {
                out += file_.lineWithEnd(i);
            } else {
                const FileLine line = file_.lines[i];
                out += it->second;
                out += file_.bytes.substr(line.offset + line.length, line.endLength);
            }
        }
        emitInserted(file_.lines.size());
        return out;
    }

private:
    const WineRegistryFile& file_;
    std::map<std::size_t, std::string> replaced_;
    std::vector<std::size_t> removed_;
    std::map<std::size_t, std::string> inserted_;
};

void touchBlock(const WineRegistryFile& file, const KeyBlock& block, FileTime time,
                LineEdits& edits) {
    const std::string_view header = file.line(block.headerLine);
    edits.replace(block.headerLine,
                  std::string(header.substr(0, block.headerEnd)) + " " + headerSeconds(time));
    if (block.timeLine) {
        edits.replace(*block.timeLine, timeLine(time));
    } else {
        edits.insertBefore(block.headerLine + 1, timeLine(time) + edits.lineEnd(block.headerLine));
    }
}

std::string withLineEnds(const std::string& lines, const std::string& end) {
    std::string out;
    for (const char c : lines) {
        if (c == '\n') {
            out += end;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

std::string formatWineValue(std::string_view name, std::uint32_t valueType,
                            const std::vector<std::byte>& data) {
    std::string out =
        name.empty()
            ? std::string("@=")
            : "\"" + text::escape(registry_names::nameToUtf16(name), text::EscapeFor::ValueText) +
                  "\"=";
    const bool terminatedString = data.size() >= 2 && data.size() % 2 == 0 &&
                                  data[data.size() - 1] == std::byte{0} &&
                                  data[data.size() - 2] == std::byte{0};
    if (isStringType(valueType) && terminatedString) {
        if (valueType == type::ExpandString) {
            out += "str(2):";
        } else if (valueType == type::MultiString) {
            out += "str(7):";
        }
        std::u16string units = unitsOf(data);
        units.pop_back(); // the NUL is not written
        return out + "\"" + text::escape(units, text::EscapeFor::ValueText) + "\"";
    }
    if (valueType == type::Dword && data.size() == 4) {
        std::uint32_t number = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            number |= std::to_integer<std::uint32_t>(data[i]) << (8 * i);
        }
        return out + "dword:" + lowerHexDigits(number, 8);
    }
    out += valueType == type::Binary ? "hex:" : "hex(" + lowerHexDigits(valueType, 1) + "):";
    // Wine wraps after a comma once the line is longer than 76 characters.
    std::size_t count = out.size();
    for (std::size_t i = 0; i < data.size(); ++i) {
        out += lowerHexDigits(std::to_integer<unsigned>(data[i]), 2);
        count += 2;
        if (i + 1 < data.size()) {
            out += ',';
            ++count;
            if (count > 76) {
                out += "\\\n  ";
                count = 2;
            }
        }
    }
    return out;
}

std::optional<std::string> withValueSet(const WineRegistryFile& file,
                                        const std::vector<std::string>& components,
                                        std::string_view valueName, std::uint32_t valueType,
                                        const std::vector<std::byte>& storeData, FileTime time) {
    // The key Wine would write into: links on the way are followed.
    const ResolvedKey reached = resolveKey(file.root, components);
    if (reached.lookup != KeyLookup::Found) {
        return std::nullopt;
    }
    const RegistryTreeKey* key = reached.key;
    const std::vector<std::byte> data = fileDataFromStoreData(valueType, storeData);
    const std::optional<RegistryValue> existing = key->findValue(valueName);
    // An existing value keeps the spelling it was first given.
    const std::string name = existing ? existing->name : std::string(valueName);
    const std::string value = formatWineValue(name, valueType, data);
    LineEdits edits(file);
    const std::vector<KeyBlock> blocks = key->blocks();

    if (existing && existing->span) {
        const FileSpan& span = *existing->span;
        touchBlock(file, blocks[span.block], time, edits);
        edits.replace(span.firstLine, withLineEnds(value, edits.lineEnd(span.firstLine)));
        for (std::size_t k = 1; k < span.lineCount; ++k) {
            edits.remove(span.firstLine + k);
        }
        // No other line may be read as the value, or one could outlive the write.
        for (const FileSpan& earlier : existing->earlierSpans) {
            for (std::size_t k = 0; k < earlier.lineCount; ++k) {
                edits.remove(earlier.firstLine + k);
            }
        }
    } else if (!blocks.empty()) {
        const KeyBlock& block = blocks.front();
        touchBlock(file, block, time, edits);
        // In name order among the block's values, as Wine keeps them.
        std::optional<std::size_t> before;
        for (std::size_t i = 0; i < key->valueCount(); ++i) {
            const auto span = key->valueSpan(i);
            if (span && span->block == 0 &&
                registry_names::compareNames(key->valueName(i), name) > 0) {
                before = std::min<std::size_t>(before.value_or(span->firstLine), span->firstLine);
            }
        }
        std::size_t at = before.value_or(block.lastLine + 1);
        // A hex list whose last line asks for a continuation at the very end of
        // the file would take a line put after it as its own, and the new value
        // would be lost; the new line goes in front of that value instead.
        if (!before && at == file.lines.size() && mayContinue(file.line(block.lastLine))) {
            for (std::size_t i = 0; i < key->valueCount(); ++i) {
                const auto span = key->valueSpan(i);
                if (span && span->block == 0 && span->firstLine + span->lineCount == at) {
                    at = span->firstLine;
                }
            }
        }
        const std::string end = edits.lineEnd(at < file.lines.size() ? at : block.lastLine);
        edits.insertBefore(at, withLineEnds(value, end) + end);
    } else {
        // The key is there already, implied by its sub-keys: its block names
        // its own place (not the links it was reached through) as the file
        // spells it.
        const std::string header = "[" + escapedKeyPath(reached.place) + "] " + headerSeconds(time);
        const std::string blockText = header + "\n" + timeLine(time) + "\n" + value + "\n";
        // A key's block comes before those of the keys below it (the root's
        // before every other).
        if (const auto at = firstBlockLine(*key)) {
            edits.insertBefore(*at, blockText + "\n");
        } else {
            const bool endsWithEmptyLine = !file.lines.empty() && file.lines.back().length == 0;
            edits.insertBefore(file.lines.size(), (endsWithEmptyLine ? "" : "\n") + blockText);
        }
    }
    return edits.result();
}

} // namespace tintora::platform
