// KWin's fake input for the headless KWin tests, which have no input devices:
// it moves and clicks KWin's own pointer and presses keys as told on standard
// input, one command a line:
//   move X Y        the pointer to X, Y of the workspace (logical pixels)
//   click [BUTTON]  press and release BUTTON (1 left, 3 right)
//   key CODE        press and release a Linux key code (1 Esc, 28 Enter)
// It prints "ok" after each command has reached KWin, and "ready" once it is
// connected. KWin offers the interface only to a program whose desktop entry
// lists it in X-KDE-Wayland-Interfaces, found by the program's path.
//   kwin_fake_input
#include "fake-input-client-protocol.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <wayland-client.h>

namespace {

// Linux input event codes of the mouse buttons.
constexpr std::uint32_t kButtonCodes[] = {0x110, 0x112, 0x111};

// Keyboard keys came with version 4 of the interface.
constexpr std::uint32_t kFakeInputVersion = 4;

void onGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t version) {
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 &&
        version >= kFakeInputVersion)
        *static_cast<org_kde_kwin_fake_input**>(data) =
            static_cast<org_kde_kwin_fake_input*>(wl_registry_bind(
                registry, name, &org_kde_kwin_fake_input_interface, kFakeInputVersion));
}

void onGlobalRemove(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener registryListener = {onGlobal, onGlobalRemove};

} // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "kwin_fake_input: no Wayland display\n");
        return 1;
    }
    org_kde_kwin_fake_input* input = nullptr;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &input);
    wl_display_roundtrip(display);
    if (input == nullptr) {
        std::fprintf(stderr, "kwin_fake_input: KWin offers no fake input to this program\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(input, "Tintora tests", "drives the headless session");
    wl_display_roundtrip(display);
    std::cout << "ready" << std::endl;

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "move") {
            int x = 0, y = 0;
            words >> x >> y;
            org_kde_kwin_fake_input_pointer_motion_absolute(input, wl_fixed_from_int(x),
                                                            wl_fixed_from_int(y));
        } else if (command == "click") {
            int button = 1;
            words >> button;
            const std::uint32_t code = kButtonCodes[(button >= 1 && button <= 3) ? button - 1 : 0];
            org_kde_kwin_fake_input_button(input, code, 1u);
            org_kde_kwin_fake_input_button(input, code, 0u);
        } else if (command == "key") {
            std::uint32_t code = 0;
            words >> code;
            org_kde_kwin_fake_input_keyboard_key(input, code, 1u);
            org_kde_kwin_fake_input_keyboard_key(input, code, 0u);
        } else if (!command.empty()) {
            std::cout << "unknown command: " << command << std::endl;
            continue;
        }
        if (wl_display_roundtrip(display) < 0) {
            std::fprintf(stderr, "kwin_fake_input: KWin went away\n");
            return 1;
        }
        std::cout << "ok" << std::endl;
    }
    org_kde_kwin_fake_input_destroy(input);
    wl_display_disconnect(display);
    return 0;
}
