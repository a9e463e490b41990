// Differential check of the registry store against real Wine. Each round
// generates one user.reg with many keys: every value type and escape Wine
// writes, and the hand-edited forms Wine also reads (blanks that isspace
// skips, numbers as strtoul reads them, hex lists spelled loosely, repeated
// values, keys named too long for Wine, link keys with and without a target,
// comments that look like the link mark, keys deeper than a few hundred
// levels). The store then writes values into it while no Wine server runs;
// a write through a link lands in its target. A Wine server started on the prefix loads the
// file and saves it back in its own words when it is stopped; every key and
// value it saved must be what the round expects: the written values new,
// every other as generated, nothing more and nothing less.
//
// Usage: wine_differential_tool PREFIX ROUNDS SECONDS [SEED]
// Stops after ROUNDS rounds or once SECONDS have passed, whichever is first.
// Exit status 0 when every round agreed, 1 otherwise.
#include "platform/api/hex_digit.h"
#include "platform/api/registry_store.h"
#include "platform/registry/registry_names.h"
#include "platform/registry/wine_lock.h"
#include "platform/registry/wine_registry_edit.h"
#include "platform/registry/wine_registry_file.h"
#include "platform/registry/wine_registry_store.h"
#include "platform/registry/wine_registry_text.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace tintora::platform;
namespace names = registry_names;
namespace text = wine_registry_text;
using Bytes = std::vector<std::byte>;

struct Value {
    std::u16string name; // as Wine keeps it: the first spelling
    std::uint32_t type = 0;
    Bytes data; // as the file holds it: strings in UTF-16
};

struct Key {
    std::vector<std::u16string> path;
    std::vector<Value> values;
    std::size_t children = 0;
    bool usable = true;   // false for a key Wine refuses: no write goes there
    bool writable = true; // false for a link that leads nowhere: Wine keeps it, opens none
    // A link key's target: writes through the link land there.
    std::optional<std::size_t> linkTarget;
    bool isLink = false;

    Value* find(const std::u16string& name) {
        for (Value& value : values)
            if (asciiFolded(value.name) == asciiFolded(name))
                return &value;
        return nullptr;
    }
    static std::u16string asciiFolded(std::u16string name) {
        for (char16_t& c : name)
            if (c >= u'A' && c <= u'Z')
                c = static_cast<char16_t>(c + 32);
        return name;
    }
};

std::string escapedPath(const std::vector<std::u16string>& path) {
    std::string out;
    for (std::size_t i = 0; i < path.size(); ++i)
        out += (i > 0 ? "\\\\" : "") + text::escape(path[i], text::EscapeFor::KeyName);
    return out;
}

std::string utf8(const std::u16string& units) {
    return names::utf16ToUtf8(units);
}

class Generator {
public:
    explicit Generator(std::uint64_t seed) : random_(seed) {}

    std::uint64_t number(std::uint64_t below) {
        return std::uniform_int_distribution<std::uint64_t>(0, below - 1)(random_);
    }
    bool chance(int percent) { return number(100) < static_cast<std::uint64_t>(percent); }

    // A name that no other in the round has, even without case: a counter
    // ends it. The characters around it are those that need escapes in
    // Wine's files, and letters from every plane.
    std::u16string uniqueName(bool forKey) {
        static const std::u16string pieces[] = {
            u"a", u"Z",      u"q",      u" ",          u"_",       u"\"",   u"[",    u"]",
            u"=", u"@",      u"#",      u"\t",         u"\x01",    u"\x1b", u"\x7f", u"\u00e9",
            u"1", u"\u4e2d", u"\u00df", u"\U0001F600", u"\u00e91", u"x\\",  u"%",    u";"};
        std::u16string name;
        const std::size_t length = number(6);
        for (std::size_t i = 0; i < length; ++i) {
            std::u16string piece = pieces[number(std::size(pieces))];
            if (forKey && piece.find(u'\\') != std::u16string::npos)
                piece = u"k";
            name += piece;
        }
        name += u"#" + names::utf8ToUtf16(std::to_string(++counter_));
        return name;
    }

    std::u16string someText() {
        static const std::u16string pieces[] = {u"Arial",
                                                u" ",
                                                u"\\",
                                                u"\"",
                                                u"\u00e9a",
                                                u"\u4e2d1",
                                                u"\U0001F600",
                                                u"\t",
                                                u"\n",
                                                u"\x03",
                                                u"\x07"
                                                u"7",
                                                u"%PATH%",
                                                u"\x7f"};
        std::u16string out;
        const std::size_t length = number(5);
        for (std::size_t i = 0; i < length; ++i)
            out += pieces[number(std::size(pieces))];
        return out;
    }

    Bytes randomBytes(std::size_t count) {
        Bytes bytes(count);
        for (std::byte& b : bytes)
            b = static_cast<std::byte>(number(256));
        return bytes;
    }

    static Bytes unitBytes(const std::u16string& units) {
        Bytes bytes;
        for (const char16_t unit : units) {
            bytes.push_back(static_cast<std::byte>(unit & 0xFF));
            bytes.push_back(static_cast<std::byte>(unit >> 8));
        }
        return bytes;
    }

    // A value of any type Wine writes, with data in the file's form.
    Value randomValue(std::u16string name) {
        Value value{std::move(name), 0, {}};
        switch (number(8)) {
        case 0:
        case 1:
        case 2: {
            static const std::uint32_t stringTypes[] = {
                registry_type::String, registry_type::ExpandString, registry_type::MultiString};
            value.type = stringTypes[number(3)];
            std::u16string units = someText();
            if (value.type == registry_type::MultiString)
                units += u'\0' + someText() + u'\0';
            if (!chance(10))
                units += u'\0'; // only an unterminated string is written in hex
            value.data = unitBytes(units);
            if (chance(5))
                value.data.push_back(std::byte{0x41}); // odd length
            break;
        }
        case 3:
            value.type = registry_type::Dword;
            value.data = randomBytes(chance(90) ? 4 : number(7));
            break;
        case 4:
            value.type = registry_type::Binary;
            value.data = randomBytes(number(90));
            break;
        default: {
            static const std::uint32_t others[] = {0, 5, 6, 8, 9, 0xa, 0xb, 0x7fff1234, 0xffffffff};
            value.type = others[number(std::size(others))];
            value.data = randomBytes(value.type == 0xb ? 8 : number(30));
            break;
        }
        }
        return value;
    }

    // Blanks that Wine's loader skips, isspace in the C locale, but no line end.
    std::string blanks(std::size_t most) {
        static const char kinds[] = {' ', '\t', '\v', '\f', '\r'};
        std::string out;
        const std::size_t count = number(most + 1);
        for (std::size_t i = 0; i < count; ++i)
            out += kinds[number(std::size(kinds))];
        return out;
    }

    std::string hexDigitsOf(std::uint64_t value, bool upper) {
        std::string digits = lowerHexDigits(value, static_cast<int>(number(4)));
        if (upper)
            std::transform(digits.begin(), digits.end(), digits.begin(),
                           [](char c) { return static_cast<char>(std::toupper(c)); });
        return digits;
    }

    // A number as strtoul reads it to the given 32 bits: blanks, a sign,
    // "0x", leading zeros, bits above 32 that are cut off, either case.
    std::string strtoulSpelling(std::uint32_t wanted) {
        std::string out = blanks(2);
        std::uint64_t written = wanted;
        switch (number(4)) {
        case 0:
            out += '+';
            break;
        case 1:
            // strtoul negates: minus n reads as 2^64 - n, whose low 32 bits are wanted.
            out += '-';
            written = static_cast<std::uint32_t>(0u - wanted);
            break;
        case 2:
            written |= (number(0xFFFF) + 1) << 32;
            break;
        default:
            break;
        }
        if (chance(40))
            out += chance(50) ? "0x" : "0X";
        return out + hexDigitsOf(written, chance(50));
    }

    // The value's line as Wine writes it, or in one of the looser forms that
    // Wine reads as the same value.
    std::string valueLine(const Value& value) {
        const std::string canonical = formatWineValue(utf8(value.name), value.type, value.data);
        if (chance(40))
            return canonical;
        const std::string namePart =
            value.name.empty() ? std::string("@")
                               : "\"" + text::escape(value.name, text::EscapeFor::ValueText) + "\"";
        std::string data = canonical.substr(namePart.size() + 1);
        const bool isDword = data.rfind("dword:", 0) == 0;
        const bool isHex = data.rfind("hex", 0) == 0;
        if (isDword && chance(70)) {
            std::uint32_t number = 0;
            for (int i = 3; i >= 0; --i)
                number = number << 8 | std::to_integer<std::uint32_t>(value.data[std::size_t(i)]);
            data = "dword:" + strtoulSpelling(number) + (chance(30) ? " ;junk" : "");
        } else if (isHex && chance(80)) {
            std::string tag = value.type == registry_type::Binary && chance(70)
                                  ? "hex:"
                                  : "hex(" + strtoulSpelling(value.type) + "):";
            data = tag + looseHexList(value.data);
        } else if (data.front() == '"' || data.rfind("str", 0) == 0) {
            if (value.type == registry_type::String && data.front() == '"' && chance(30))
                data = "str:" + data;
            data += chance(30) ? " trailing words" : blanks(2);
        }
        return blanks(2) + namePart + blanks(2) + "=" + blanks(2) + data;
    }

    // A hex list with items in either case, leading zeros or "0x", blanks
    // around commas, items without commas, and continuation lines with words
    // after their "\".
    std::string looseHexList(const Bytes& data) {
        std::string out;
        for (std::size_t i = 0; i < data.size(); ++i) {
            const unsigned byte = std::to_integer<unsigned>(data[i]);
            std::string item = hexDigitsOf(byte, chance(30));
            if (chance(10))
                item = (chance(50) ? "0x" : "0X") + lowerHexDigits(byte, 2);
            else if (item.size() < 2)
                item.insert(item.begin(), '0');
            out += item;
            if (i + 1 < data.size()) {
                out += chance(10) ? " " : blanks(1) + "," + blanks(1);
                if (chance(8))
                    out += "\\" + std::string(chance(50) ? " words" : "") + "\n" + blanks(3);
            }
        }
        return out + (chance(30) ? blanks(2) : "");
    }

    std::string lineEnd() {
        switch (number(4)) {
        case 0:
            return "\r\n";
        case 1:
            return "\r\r\n"; // Wine drops one carriage return; the other is a blank
        default:
            return "\n";
        }
    }

    // Lines joined with line ends of every kind; a hex list's continuations
    // are kept together with their own line ends.
    void emit(std::string& file, const std::string& lines) {
        std::size_t start = 0;
        while (start <= lines.size()) {
            const std::size_t end = std::min(lines.find('\n', start), lines.size());
            file += lines.substr(start, end - start) + lineEnd();
            start = end + 1;
        }
    }

private:
    std::mt19937_64 random_;
    std::uint64_t counter_ = 0;
};

struct Round {
    std::string file;
    std::vector<Key> keys;
};

enum class LinkKind { None, NoTarget, Target };

// The link mark as Wine reads it (any option line that begins "#link"), or a
// line that only looks like it and marks nothing.
std::string linkMarkLine(Generator& g, bool marks) {
    static const char* marking[] = {"#link", "#linked by hand", "#linkage=1", "#link "};
    static const char* lookalikes[] = {"#Link", "# link", "#lin", ";#link", "#time=0 #link"};
    return g.blanks(1) + (marks ? marking[g.number(std::size(marking))]
                                : lookalikes[g.number(std::size(lookalikes))]);
}

// Where Wine hangs the current user's branch, the keys of user.reg.
const std::u16string kUserBranchPath = u"\\Registry\\User\\S-1-5-21-0-0-0-1000";

Value linkTargetValue(const std::vector<std::u16string>& target) {
    std::u16string path = kUserBranchPath;
    for (const std::u16string& component : target)
        path += u"\\" + component;
    return Value{u"SymbolicLinkValue", 6, Generator::unitBytes(path)};
}

// One generated file and what Wine must make of it.
Round generate(Generator& g, std::size_t keyCount) {
    Round round;
    round.file = "WINE REGISTRY Version 2\n;; All keys relative to "
                 "REGISTRY\\\\User\\\\S-1-5-21-0-0-0-1000\n\n#arch=win64\n";
    std::vector<std::pair<std::size_t, std::string>> repeats; // key index, a later block's line
    std::vector<std::optional<std::size_t>> parents;
    std::vector<bool> hasBlock;
    std::vector<bool> mentioned; // a refused key below it makes Wine create it all the same
    for (std::size_t k = 0; k < keyCount; ++k) {
        Key key;
        std::optional<std::size_t> parent;
        // Below an earlier key now and then, so that some keys have sub-keys
        // only, and some both values and sub-keys.
        bool belowDeadLink = false;
        if (k > 0 && g.chance(40)) {
            const std::size_t candidate = g.number(k);
            const Key& above = round.keys[candidate];
            // Below a link that leads nowhere Wine refuses the key; below one
            // with a target it would make the key there, which the round
            // does not follow.
            if (above.usable && above.path.size() < 6 && !above.linkTarget) {
                parent = candidate;
                key.path = above.path;
                belowDeadLink = above.isLink;
            }
        }
        if (key.path.empty())
            key.path.push_back(u"Gen");
        // Now and then far deeper than keys usually go.
        const bool deep = !parent && g.chance(2);
        if (deep) {
            key.path.push_back(g.uniqueName(true));
            const std::size_t levels = 513 + g.number(1500);
            for (std::size_t level = 0; level < levels; ++level)
                key.path.push_back(u"d");
        }
        // A name longer than Wine takes: the key is refused, its parents are made.
        const bool tooLong = !deep && g.chance(3);
        if (tooLong) {
            key.path.push_back(std::u16string(257 + g.number(40), u'\u00e9'));
            key.usable = false;
            if (parent)
                mentioned[*parent] = true;
        }
        key.path.push_back(g.uniqueName(true));
        const bool block = tooLong || deep || belowDeadLink || g.chance(80);
        if (belowDeadLink)
            key.usable = false;
        LinkKind link = LinkKind::None;
        if (block && !tooLong && !belowDeadLink && !deep && g.chance(8)) {
            link = LinkKind::NoTarget;
            // A target among the keys the file has made so far, that are no links.
            std::vector<std::size_t> targets;
            for (std::size_t t = 0; t < k; ++t)
                if (hasBlock[t] && !round.keys[t].isLink)
                    targets.push_back(t);
            if (!targets.empty() && g.chance(60)) {
                link = LinkKind::Target;
                key.linkTarget = targets[g.number(targets.size())];
            }
            key.isLink = true;
            key.writable = link == LinkKind::Target;
        }
        std::string lines;
        if (block) {
            lines += g.blanks(1) + "[" + escapedPath(key.path) + "] " +
                     std::to_string(1700000000 + g.number(100000)) + "\n";
            if (g.chance(50))
                lines += "#time=1da1747c66d0000\n";
            if (g.chance(5))
                lines += linkMarkLine(g, false) + "\n";
            const std::size_t valueCount = g.number(6);
            // The mark stands anywhere among the block's values: all of them
            // are the link's own.
            const std::size_t markAt = g.number(valueCount + 1);
            if (link == LinkKind::Target) {
                const Value target = linkTargetValue(round.keys[*key.linkTarget].path);
                lines += g.valueLine(target) + "\n";
                key.values.push_back(target);
            } else if (link == LinkKind::NoTarget && g.chance(30)) {
                // A target that is not there: the link leads nowhere.
                std::vector<std::u16string> nowhere = key.path;
                nowhere.push_back(g.uniqueName(true));
                const Value target = linkTargetValue(nowhere);
                lines += g.valueLine(target) + "\n";
                key.values.push_back(target);
            }
            for (std::size_t v = 0; v < valueCount; ++v) {
                if (link != LinkKind::None && v == markAt)
                    lines += linkMarkLine(g, true) + "\n";
                Value value = g.randomValue(g.chance(10) ? std::u16string() : g.uniqueName(false));
                if (key.find(value.name) != nullptr)
                    continue; // a second default value
                if (g.chance(12)) {
                    // Repeated later under an ASCII case variant, in the same
                    // block or in a second block of the key: the later data
                    // wins, the first spelling stays.
                    lines += g.valueLine(value) + "\n";
                    Value later = g.randomValue(value.name);
                    for (char16_t& c : later.name)
                        if (c >= u'a' && c <= u'z' && g.chance(50))
                            c = static_cast<char16_t>(c - 32);
                    const std::string line = g.valueLine(later);
                    // A link's later block would go where the link leads, or
                    // nowhere: Wine refuses one that leads nowhere.
                    const bool laterBlock = link != LinkKind::Target && g.chance(50);
                    if (laterBlock)
                        repeats.emplace_back(k, line);
                    else
                        lines += line + "\n";
                    if (!laterBlock || link == LinkKind::None) {
                        value.type = later.type;
                        value.data = later.data;
                    }
                } else if (g.chance(4)) {
                    // Malformed in a way Wine keeps as an empty value without type.
                    static const char* broken[] = {"hex(4 ):01", "bogus:1", "hex:0x123",
                                                   "\"no closing quote", "hex: 01"};
                    lines +=
                        (value.name.empty()
                             ? std::string("@")
                             : "\"" + text::escape(value.name, text::EscapeFor::ValueText) + "\"") +
                        "=" + broken[g.number(std::size(broken))] + "\n";
                    value.type = 0;
                    value.data.clear();
                } else {
                    lines += g.valueLine(value) + "\n";
                }
                key.values.push_back(value);
            }
            if (link != LinkKind::None && markAt == valueCount)
                lines += linkMarkLine(g, true) + "\n";
            round.file += "\n";
            lines.pop_back();
            g.emit(round.file, lines);
        }
        parents.push_back(tooLong || belowDeadLink ? std::nullopt : parent);
        hasBlock.push_back(block && !tooLong && !belowDeadLink);
        mentioned.push_back(false);
        round.keys.push_back(std::move(key));
    }
    // A key is there for Wine when a block names it or a key below it is.
    std::vector<std::size_t> children(round.keys.size(), 0);
    for (std::size_t k = round.keys.size(); k-- > 0;) {
        Key& key = round.keys[k];
        key.children = children[k];
        if (key.usable)
            key.usable = hasBlock[k] || mentioned[k] || children[k] > 0;
        if (key.usable && parents[k])
            ++children[*parents[k]];
    }
    for (const auto& [index, line] : repeats) {
        // The second block spells the key in another case.
        std::vector<std::u16string> path = round.keys[index].path;
        for (std::u16string& component : path)
            for (char16_t& c : component)
                if (c >= u'a' && c <= u'z')
                    c = static_cast<char16_t>(c - 32);
        round.file += "\n";
        g.emit(round.file, "[" + escapedPath(path) + "] 1700000000\n" + line);
    }
    return round;
}

std::int32_t storeWrite(RegistryStore& store, const Key& key, const std::u16string& name,
                        std::uint32_t type, const Bytes& storeData) {
    std::string path;
    for (std::size_t i = 0; i < key.path.size(); ++i)
        path += (i > 0 ? "\\" : "") + utf8(key.path[i]);
    RegistryKey handle = 0;
    std::int32_t status =
        store.openKey(registry_root::CurrentUser, path, registry_access::Write, handle);
    if (status != 0)
        return status;
    status = store.setValue(handle, utf8(name), type, storeData.data(),
                            static_cast<std::uint32_t>(storeData.size()));
    store.closeKey(handle);
    return status;
}

// Writes through the store into keys of the round and keeps the model up to
// date. Gives the number of writes that failed.
int writeValues(Generator& g, Round& round, const std::filesystem::path& prefix,
                std::size_t count) {
    WineRegistryStore store(WineRegistryPaths::ofPrefix(prefix), defaultWineLockPlaces());
    int failures = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t chosen = g.number(round.keys.size());
        const Key& opened = round.keys[chosen];
        if (!opened.usable || !opened.writable)
            continue;
        // Through a link, the write lands in its target.
        Key& key = round.keys[opened.linkTarget.value_or(chosen)];
        std::u16string name = g.uniqueName(false);
        if (!key.values.empty() && g.chance(60)) {
            name = key.values[g.number(key.values.size())].name;
            for (char16_t& c : name)
                if (c >= u'a' && c <= u'z' && g.chance(30))
                    c = static_cast<char16_t>(c - 32);
        }
        Value value = g.randomValue(name);
        // The store takes strings as UTF-8 with their NUL.
        Bytes storeData = value.data;
        if (isStringType(value.type)) {
            const std::string text = utf8(g.someText()) + '\0';
            storeData.assign(reinterpret_cast<const std::byte*>(text.data()),
                             reinterpret_cast<const std::byte*>(text.data()) + text.size());
            value.data = fileDataFromStoreData(value.type, storeData);
        }
        const std::int32_t status = storeWrite(store, opened, name, value.type, storeData);
        if (status != 0) {
            std::fprintf(stderr, "writing %s into %s failed with %d\n", utf8(name).c_str(),
                         escapedPath(opened.path).c_str(), status);
            ++failures;
            continue;
        }
        if (Value* existing = key.find(name)) {
            existing->type = value.type;
            existing->data = value.data;
        } else {
            key.values.push_back(value);
        }
    }
    return failures;
}

// The blocks of a file that Wine saved: each key's path as written, and its
// value lines (a hex list with its continuations as one text), sorted.
std::map<std::string, std::vector<std::string>> savedBlocks(const std::string& file) {
    std::map<std::string, std::vector<std::string>> blocks;
    std::istringstream in(file);
    std::string line;
    std::vector<std::string>* current = nullptr;
    std::string pending;
    while (std::getline(in, line)) {
        if (!pending.empty()) {
            pending += "\n" + line;
            if (line.empty() || line.back() != '\\') {
                current->push_back(pending);
                pending.clear();
            }
            continue;
        }
        if (line.rfind("[", 0) == 0) {
            current = &blocks[line.substr(1, line.rfind("] ") - 1)];
        } else if (current != nullptr && (line.rfind("\"", 0) == 0 || line.rfind("@", 0) == 0)) {
            if (line.back() == '\\')
                pending = line;
            else
                current->push_back(line);
        }
    }
    for (auto& [path, values] : blocks)
        std::sort(values.begin(), values.end());
    return blocks;
}

std::map<std::string, std::vector<std::string>> expectedBlocks(const Round& round) {
    std::map<std::string, std::vector<std::string>> blocks;
    for (const Key& key : round.keys) {
        // Wine writes a key that has values, or no sub-keys.
        if (!key.usable || (key.values.empty() && key.children > 0))
            continue;
        std::vector<std::string>& values = blocks[escapedPath(key.path)];
        for (const Value& value : key.values)
            values.push_back(formatWineValue(utf8(value.name), value.type, value.data));
        std::sort(values.begin(), values.end());
    }
    return blocks;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::optional<ino_t> inodeOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return info.st_ino;
}

// Starts a Wine server on the prefix, lets it load the files and stops it,
// which makes it save them. True once it saved user.reg (its save always
// gives the file a new inode).
bool letWineLoadAndSave(const std::filesystem::path& prefix) {
    const auto before = inodeOf(prefix / "user.reg");
    for (const int settleMs : {400, 2000}) {
        const pid_t server = ::fork();
        if (server == 0) {
            ::setenv("WINEPREFIX", prefix.c_str(), 1);
            ::setenv("WINEDEBUG", "-all", 1);
            // A server whose streams could not be set up is not started: the
            // missing save then reports the round as failed.
            if (!std::freopen("/dev/null", "r", stdin) ||
                !std::freopen((prefix.parent_path() / "wineserver.log").c_str(), "a", stderr) ||
                !std::freopen("/dev/null", "w", stdout))
                ::_exit(126);
            ::execlp("wineserver", "wineserver", "-f", "-p0", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
        // SIGTERM makes the server save every branch and exit.
        ::kill(server, SIGTERM);
        int status = 0;
        ::waitpid(server, &status, 0);
        if (inodeOf(prefix / "user.reg") != before)
            return true;
    }
    return false;
}

bool compare(const Round& round, const std::string& saved) {
    const auto want = expectedBlocks(round);
    const auto got = savedBlocks(saved);
    int problems = 0;
    for (const auto& [path, values] : want) {
        const auto it = got.find(path);
        if (it == got.end()) {
            std::fprintf(stderr, "Wine saved no key [%s]\n", path.c_str());
            ++problems;
            continue;
        }
        for (const std::string& value : values)
            if (!std::binary_search(it->second.begin(), it->second.end(), value)) {
                std::fprintf(stderr, "[%s]: Wine has not %s\n", path.c_str(), value.c_str());
                ++problems;
            }
        for (const std::string& value : it->second)
            if (!std::binary_search(values.begin(), values.end(), value)) {
                std::fprintf(stderr, "[%s]: Wine has also %s\n", path.c_str(), value.c_str());
                ++problems;
            }
    }
    for (const auto& [path, values] : got)
        if (!want.count(path)) {
            std::fprintf(stderr, "Wine saved a key it should not have: [%s]\n", path.c_str());
            ++problems;
        }
    return problems == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s PREFIX ROUNDS SECONDS [SEED]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path prefix = std::filesystem::absolute(argv[1]);
    const int rounds = std::atoi(argv[2]);
    const auto budget = std::chrono::seconds(std::atoi(argv[3]));
    const std::uint64_t seed =
        argc > 4 ? std::strtoull(argv[4], nullptr, 10)
                 : static_cast<std::uint64_t>(
                       std::chrono::system_clock::now().time_since_epoch().count());
    std::filesystem::create_directories(prefix);
    const auto start = std::chrono::steady_clock::now();
    int done = 0;
    std::size_t values = 0;
    std::size_t writes = 0;
    for (; done < rounds && std::chrono::steady_clock::now() - start < budget; ++done) {
        Generator g(seed + static_cast<std::uint64_t>(done));
        Round round = generate(g, 400);
        {
            std::ofstream out(prefix / "user.reg", std::ios::binary | std::ios::trunc);
            out << round.file;
        }
        const std::size_t writeCount = 150;
        if (writeValues(g, round, prefix, writeCount) != 0 || !letWineLoadAndSave(prefix) ||
            !compare(round, readFile(prefix / "user.reg"))) {
            const auto kept = prefix.parent_path() / ("failed-round-" + std::to_string(done));
            std::filesystem::create_directories(kept);
            std::ofstream(kept / "generated.user.reg", std::ios::binary) << round.file;
            std::filesystem::copy_file(prefix / "user.reg", kept / "saved.user.reg",
                                       std::filesystem::copy_options::overwrite_existing);
            std::fprintf(stderr, "round %d (seed %llu) disagreed with Wine; files in %s\n", done,
                         static_cast<unsigned long long>(seed + done), kept.c_str());
            return 1;
        }
        for (const Key& key : round.keys)
            values += key.values.size();
        writes += writeCount;
    }
    std::printf("%d rounds (seed %llu): Wine read %zu values as expected, %zu of them written\n",
                done, static_cast<unsigned long long>(seed), values, writes);
    return done > 0 ? 0 : 1;
}
