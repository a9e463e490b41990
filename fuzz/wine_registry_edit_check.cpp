// The property both registry fuzzers check (see wine_registry_edit_check.h).

#include "wine_registry_edit_check.h"

#include "fuzz_check.h"
#include "platform/api/registry_store.h"
#include "platform/registry/registry_names.h"
#include "platform/registry/wine_registry_edit.h"
#include "platform/registry/wine_registry_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace tintora::platform;
using Path = std::vector<std::string>;

// Every key of the file that a write can reach: those with blocks of their
// own, and those that are there only because keys below them are. A link key
// leads elsewhere, and the keys below it are out of reach.
void allKeys(const RegistryTreeKey& key, Path& path, std::vector<Path>& found) {
    found.push_back(path);
    for (const auto& sub : key.subKeys()) {
        if (sub->isLink())
            continue;
        path.push_back(sub->name());
        allKeys(*sub, path, found);
        path.pop_back();
    }
}

std::string joined(const Path& path) {
    std::string text;
    for (const std::string& part : path)
        text += "\\" + part;
    return text;
}

// The same keys and values in both trees, but for one value of the target key.
void expectSameTree(const RegistryTreeKey& before, const RegistryTreeKey& after, Path& path,
                    const Path& target, const std::string& valueName) {
    FUZZ_CHECK(before.subKeys().size() == after.subKeys().size(), "sub-keys of %s differ",
               joined(path).c_str());
    for (std::size_t i = 0; i < before.subKeys().size(); ++i) {
        FUZZ_CHECK(before.subKeys()[i]->name() == after.subKeys()[i]->name(), "key names differ");
        path.push_back(before.subKeys()[i]->name());
        expectSameTree(*before.subKeys()[i], *after.subKeys()[i], path, target, valueName);
        path.pop_back();
    }
    const bool isTarget = path == target;
    for (const RegistryValue& old : before.values()) {
        if (isTarget && registry_names::sameName(old.name, valueName))
            continue;
        const std::optional<RegistryValue> now = after.findValue(old.name);
        FUZZ_CHECK(now.has_value(), "value %s of %s lost", old.name.c_str(), joined(path).c_str());
        FUZZ_CHECK(now->name == old.name && now->type == old.type && now->data == old.data,
                   "value %s of %s changed", old.name.c_str(), joined(path).c_str());
    }
    const std::size_t added = isTarget && !before.findValue(valueName) ? 1 : 0;
    FUZZ_CHECK(after.valueCount() == before.valueCount() + added,
               "values of %s: %zu before, %zu after", joined(path).c_str(), before.valueCount(),
               after.valueCount());
}

struct Line {
    std::string_view text; // without its end
    std::size_t endLength;
};

// A line is kept when its text and its end stay; only a last line without an
// end may gain one, when new lines go after it (a carriage return that ended
// it then becomes part of that end, which Wine reads as it read the blank).
bool sameLine(const Line& was, const Line& now) {
    if (was.endLength != 0)
        return was.text == now.text && was.endLength == now.endLength;
    if (was.text == now.text)
        return true;
    return now.endLength == 2 && !was.text.empty() && was.text.back() == '\r' &&
           was.text.substr(0, was.text.size() - 1) == now.text;
}

// The file's lines, less those a write of the value may touch.
std::vector<Line> untouchableLines(const WineRegistryFile& file, const Path& target,
                                   const std::string& valueName) {
    std::set<std::size_t> touchable;
    const RegistryTreeKey* key = file.root.find(target);
    if (key != nullptr) {
        for (const KeyBlock& block : key->blocks()) {
            touchable.insert(block.headerLine);
            if (block.timeLine)
                touchable.insert(*block.timeLine);
        }
        if (const auto value = key->findValue(valueName); value && value->span) {
            for (std::size_t i = 0; i < value->span->lineCount; ++i)
                touchable.insert(value->span->firstLine + i);
            for (const FileSpan& earlier : value->earlierSpans)
                for (std::size_t i = 0; i < earlier.lineCount; ++i)
                    touchable.insert(earlier.firstLine + i);
        }
    }
    std::vector<Line> lines;
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        if (!touchable.count(i))
            lines.push_back({file.line(i), file.lines[i].endLength});
    }
    return lines;
}

} // namespace

namespace tintora::fuzz {

void checkValueSetInFile(const std::string& bytes) {
    const WineRegistryFile before = parseWineRegistry(bytes);
    if (!before.accepted())
        return;
    std::vector<Path> keys;
    Path path;
    allKeys(before.root, path, keys);

    // The choices come from the input, so that each input is one case.
    const std::size_t choice = std::hash<std::string>{}(bytes);
    const Path& target = keys[choice % keys.size()];
    const RegistryTreeKey& key = *before.root.find(target);
    std::string valueName = "Fuzz\\\"Value\xc3\xa9";
    if (key.valueCount() != 0 && (choice >> 8) % 3 != 0)
        valueName = key.valueName((choice >> 12) % key.valueCount());
    const std::uint32_t types[] = {registry_type::Dword, registry_type::String,
                                   registry_type::Binary, registry_type::MultiString,
                                   registry_type::ExpandString};
    const std::uint32_t type = types[(choice >> 20) % std::size(types)];
    std::string payload = bytes.substr(0, std::min<std::size_t>(bytes.size(), 40));
    if (type == registry_type::Dword)
        payload.resize(4);
    if (isStringType(type))
        payload = registry_names::utf16ToUtf8(registry_names::utf8ToUtf16(payload)) + '\0';
    std::vector<std::byte> storeData(payload.size());
    std::memcpy(storeData.data(), payload.data(), payload.size());
    const FileTime time = 0x1dd91b000000000ull + (choice & 0xFFFFFF);

    const std::optional<std::string> written =
        withValueSet(before, target, valueName, type, storeData, time);
    FUZZ_CHECK(written.has_value(), "no text for a key of the file");
    const WineRegistryFile after = parseWineRegistry(*written);
    FUZZ_CHECK(after.accepted(), "the written file would be rejected: %s", after.rejection.c_str());

    Path walk;
    expectSameTree(before.root, after.root, walk, target, valueName);
    const std::optional<RegistryValue> value = after.root.find(target)->findValue(valueName);
    FUZZ_CHECK(value.has_value(), "the value written is not there");
    FUZZ_CHECK(value->type == type, "type %u read back as %u", type, value->type);
    FUZZ_CHECK(value->data == storeDataFromFileData(type, fileDataFromStoreData(type, storeData)),
               "the data written does not read back");
    FUZZ_CHECK(value->earlierSpans.empty(), "another line of %s stayed that Wine reads as it",
               valueName.c_str());

    const std::vector<Line> kept = untouchableLines(before, target, valueName);
    std::vector<Line> now = untouchableLines(after, target, valueName);
    // A key that had no block gets one, set apart from its neighbours by one
    // empty line.
    if (key.blocks().empty() && now.size() == kept.size() + 1) {
        for (std::size_t i = 0; i < now.size(); ++i) {
            std::vector<Line> without = now;
            without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
            const bool matches = now[i].text.empty() &&
                                 std::equal(kept.begin(), kept.end(), without.begin(), sameLine);
            if (matches) {
                now = without;
                break;
            }
        }
    }
    FUZZ_CHECK(kept.size() == now.size(), "%zu lines outside the write before, %zu after",
               kept.size(), now.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        FUZZ_CHECK(sameLine(kept[i], now[i]),
                   "writing %s in %s changed a line it may not touch:\n  was: %s\n  now: %s",
                   valueName.c_str(), joined(target).c_str(), std::string(kept[i].text).c_str(),
                   std::string(now[i].text).c_str());
    }
}

} // namespace tintora::fuzz
