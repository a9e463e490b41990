// Writes the messenger's values into the Wine prefix named by $WINEPREFIX
// through the store the app uses, or reads them back and checks them; or
// writes two values over hand-edited lines.
// Exit codes: 0 done, 3 a write was refused because a Wine server holds the
// prefix, 1 anything else.
#include "platform/registry/wine_registry_store.h"
#include "registry/mod_registry.h"
#include "registry/registry_editor.h"

#include <cstdio>
#include <string>

namespace {

using namespace tintora;
using namespace std::string_literals;

const std::string kUsers =
    "Software\\America Online\\AOL Instant Messenger (TM)\\CurrentVersion\\Users";
const std::string kZoe = "Zo\xC3\xAB \xE6\x9D\x8E x";
// Two-byte and four-byte UTF-8 characters, a quote, a backslash and a tab share one value, so a
// mistake in either the character conversion or the escaping of the saved text shows up when it is
// read back.
const std::string kFace = "Caf\xC3\xA9 \"q\" \\ 1\t\xF0\x9F\x98\x80";

// Returns the status of the step that failed, or 0. The key is closed whether or not the value was
// set, but not after a failed open, which gave no key. The byte count goes to the store as it is,
// so a string must bring its own terminator.
std::int32_t setValue(platform::RegistryStore& store, const std::string& path,
                      const std::string& name, std::uint32_t type, const std::string& bytes) {
    platform::RegistryKey key = 0;
    std::int32_t status = store.openKey(platform::registry_root::CurrentUser, path,
                                        platform::registry_access::Write, key);
    if (status == 0) {
        status = store.setValue(key, name, type, reinterpret_cast<const std::byte*>(bytes.data()),
                                static_cast<std::uint32_t>(bytes.size()));
        store.closeKey(key);
    }
    return status;
}

int write(platform::RegistryStore& store) {
    // The s suffix matters wherever a zero byte occurs: a plain literal would end at the first
    // one, dropping the terminator of a text and cutting Count to a single byte. The numbers are
    // little-endian, so 02 00 00 00 is 2.
    const std::string writes[][3] = {
        {kUsers + "\\alice\\IM", "FontFace", kFace + "\0"s},
        {kUsers + "\\" + kZoe + "\\IM", "FontFace", kZoe + "\0"s},
        {kUsers + "\\" + kZoe + "\\IM", "FontColor", "\xFF\xFF\xFF\xFF"},
        {kUsers, "Count", "\x02\x00\x00\x00"s},
    };
    for (const auto& [path, name, bytes] : writes) {
        // The length alone would not do, because a text of three letters and its terminator is
        // also four bytes long; the name keeps a face out of the numbers.
        const auto type = bytes.size() == 4 && name != "FontFace" ? platform::registry_type::Dword
                                                                  : platform::registry_type::String;
        const std::int32_t status = setValue(store, path, name, type, bytes);
        if (status != 0) {
            std::fprintf(stderr, "writing %s failed with %d\n", name.c_str(), status);
            // The first failure ends the run, and the rows before it stay written.
            return status == platform::registry_status::SharingViolation ? 3 : 1;
        }
    }
    return 0;
}

int read(platform::RegistryStore& store) {
    RegistryEditor editor(store);
    int failures = 0;
    // A mismatch is counted and the checks go on, so one run names every value that came back
    // wrong.
    const auto expect = [&](bool ok, const char* what) {
        if (!ok) {
            std::fprintf(stderr, "read back wrong: %s\n", what);
            ++failures;
        }
    };
    std::string alice = "HKEY_CURRENT_USER\\" + kUsers + "\\alice\\IM";
    expect(editor.ReadStringValue(alice, "FontFace") == RegistryReadResult(kFace), "alice's face");
    std::string zoe = "HKEY_CURRENT_USER\\" + kUsers + "\\" + kZoe + "\\IM";
    expect(editor.ReadStringValue(zoe, "FontFace") == RegistryReadResult(kZoe), "the face");
    // The four FF bytes written for this value come back as a signed number, hence -1.
    expect(editor.ReadDwordValue(zoe, "FontColor") == RegistryReadResult(-1), "the colour");
    std::string users = "HKEY_CURRENT_USER\\" + kUsers;
    expect(editor.ReadDwordValue(users, "Count") == RegistryReadResult(2), "the count");
    std::string list;
    // Each name ends in a zero byte and one more closes the list. The match is exact, so a further
    // screen name in the prefix, or another order, fails the check.
    expect(modRegistry::ListSubKeys(store, "HKCU", kUsers, list) == 0 &&
               list == "alice\0"s + kZoe + "\0\0"s,
           "the list of screen names");
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    const auto store = platform::openUserWineRegistry();
    if (command == "write") {
        return write(*store);
    }
    if (command == "read") {
        return read(*store);
    }
    if (command == "write-over") {
        // Over the hand-edited lines of Software\Exp, which Wine reads in its own way.
        const std::string exp = "Software\\Exp";
        // The bytes 56 34 12 00 are the number 0x00123456. The second value is written only if the
        // first one succeeded.
        if (setValue(*store, exp, "WindowColor", platform::registry_type::Dword,
                     "\x56\x34\x12\x00"s) != 0 ||
            setValue(*store, exp, "Bin0x", platform::registry_type::Binary, "\xab"s) != 0) {
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "usage: %s write|read|write-over\n", argv[0]);
    return 1;
}
