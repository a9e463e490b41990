#include "platform/registry/registry_links_p.h"

#include "platform/registry/registry_names.h"
#include "platform/registry/wine_registry_file.h"

#include <string_view>

namespace tintora::platform {
namespace {

using registry_names::foldName;
using registry_names::nameToUtf8;

// Wine gives up on a chain of links longer than this.
constexpr int kDeepestLinkChain = 16;

constexpr std::u16string_view kRegistryRoot = u"\\Registry\\";
// Where the current user's branch, the one a user.reg file holds, hangs in
// the whole registry: Wine's fixed SID of the user.
constexpr std::string_view kUserBranch[] = {"User", "S-1-5-21-0-0-0-1000"};

std::u16string unitsOf(const std::vector<std::byte>& data) {
    std::u16string units;
    units.reserve(data.size() / 2);
    for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
        units += static_cast<char16_t>(std::to_integer<unsigned>(data[i]) |
                                       (std::to_integer<unsigned>(data[i + 1]) << 8));
    }
    return units;
}

bool startsWithNoCase(std::u16string_view text, std::u16string_view start) {
    if (text.size() < start.size()) {
        return false;
    }
    return foldName(nameToUtf8(text.substr(0, start.size()))) == foldName(nameToUtf8(start));
}

// The parts of a path between backslashes, as Wine cuts it: several in a row
// count as one, and the path ends at the first empty part.
std::vector<std::u16string_view> pathTokens(std::u16string_view path) {
    std::vector<std::u16string_view> tokens;
    std::size_t at = 0;
    while (at < path.size()) {
        std::size_t end = path.find(u'\\', at);
        if (end == std::u16string_view::npos) {
            end = path.size();
        }
        tokens.push_back(path.substr(at, end - at));
        at = end;
        while (at < path.size() && path[at] == u'\\') {
            ++at;
        }
    }
    return tokens;
}

ResolvedKey follow(const RegistryTreeKey& root, const RegistryTreeKey& key,
                   std::vector<std::string> place, int chain, LinkBudget& budget) {
    if (chain > kDeepestLinkChain) {
        return {};
    }
    if (!key.isLink()) {
        return {KeyLookup::Found, &key, std::move(place)};
    }
    if (budget.linksLeft == 0) {
        return {};
    }
    --budget.linksLeft;
    const std::optional<RegistryValue> target = key.findValue(kLinkTargetValue);
    if (!target) {
        return {};
    }
    // Wine reads the value's bytes as the path, whatever its type.
    const std::u16string path = unitsOf(fileDataFromStoreData(target->type, target->data));
    if (path.size() <= kRegistryRoot.size() || !startsWithNoCase(path, kRegistryRoot) ||
        path[kRegistryRoot.size()] == u'\\') {
        return {};
    }
    const auto tokens = pathTokens(std::u16string_view(path).substr(kRegistryRoot.size()));
    for (std::size_t i = 0; i < std::size(kUserBranch); ++i) {
        if (i >= tokens.size() || foldName(nameToUtf8(tokens[i])) != foldName(kUserBranch[i])) {
            return {KeyLookup::Elsewhere, nullptr, {}};
        }
    }
    ResolvedKey reached = follow(root, root, {}, chain + 1, budget);
    for (std::size_t i = std::size(kUserBranch); i < tokens.size(); ++i) {
        if (reached.lookup != KeyLookup::Found) {
            return reached;
        }
        const RegistryTreeKey* sub = reached.key->findSubKey(nameToUtf8(tokens[i]));
        if (sub == nullptr) {
            return {};
        }
        reached.place.push_back(sub->name());
        reached = follow(root, *sub, std::move(reached.place), chain + 1, budget);
    }
    return reached;
}

} // namespace

ResolvedKey followLink(const RegistryTreeKey& root, const RegistryTreeKey& key,
                       std::vector<std::string> place, LinkBudget& budget) {
    return follow(root, key, std::move(place), 0, budget);
}

ResolvedKey resolveKey(const RegistryTreeKey& root, const std::vector<std::string>& components) {
    // The branch's own key is where a path starts; it is not followed.
    ResolvedKey reached{KeyLookup::Found, &root, {}};
    LinkBudget budget;
    for (const std::string& component : components) {
        const RegistryTreeKey* sub = reached.key->findSubKey(component);
        if (sub == nullptr) {
            return {};
        }
        reached.place.push_back(sub->name());
        reached = followLink(root, *sub, std::move(reached.place), budget);
        if (reached.lookup != KeyLookup::Found) {
            return reached;
        }
    }
    return reached;
}

} // namespace tintora::platform
