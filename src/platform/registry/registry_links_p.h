#pragma once

#include "platform/registry/registry_tree.h"

#include <string>
#include <vector>

namespace tintora::platform {

enum class KeyLookup {
    Found,
    Missing,   // no such key, or a link that leads nowhere
    Elsewhere, // a link that leads out of the tree's branch of the registry
};

// A key found by its path with every link on the way followed, and the
// components of its own place in the tree, spelled as the tree has them.
struct ResolvedKey {
    KeyLookup lookup = KeyLookup::Missing;
    const RegistryTreeKey* key = nullptr;
    std::vector<std::string> place;
};

// How many links a look-up may still follow. Links whose paths go through
// further links branch at every step, and a file made to branch so could
// keep a reader busy for years; Wine would work it out, the store gives up
// (the link then leads nowhere) once the budget is spent.
struct LinkBudget {
    std::size_t linksLeft = 1 << 16;
};

// The name of the value that holds a link key's target.
inline constexpr std::string_view kLinkTargetValue = "SymbolicLinkValue";

// The key that key leads to when it is a link, as Wine follows one: its
// SymbolicLinkValue holds a full path, "\Registry\User\<the user's SID>\..."
// for a key of this tree, and each link on that path is followed in turn, at
// most 16 deep. A key that is no link is itself. root is the tree's root, the
// key of the current user; place is key's own.
ResolvedKey followLink(const RegistryTreeKey& root, const RegistryTreeKey& key,
                       std::vector<std::string> place, LinkBudget& budget);

// The key at the components below root, as Wine opens it: each key on the
// way, and the last, followed when it is a link.
ResolvedKey resolveKey(const RegistryTreeKey& root, const std::vector<std::string>& components);

} // namespace tintora::platform
