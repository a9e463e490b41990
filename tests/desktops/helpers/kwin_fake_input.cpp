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
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <wayland-client.h>

namespace {

// The client side of KWin's fake input protocol (version 4), written out as
// wayland-scanner would: only the requests are needed.
const wl_interface* noTypes[3] = {};

const wl_message fakeInputRequests[] = {
    {"authenticate", "ss", noTypes},  {"pointer_motion", "ff", noTypes},
    {"button", "uu", noTypes},        {"axis", "uf", noTypes},
    {"touch_down", "2uff", noTypes},  {"touch_motion", "2uff", noTypes},
    {"touch_up", "2u", noTypes},      {"touch_cancel", "2", noTypes},
    {"touch_frame", "2", noTypes},    {"pointer_motion_absolute", "3ff", noTypes},
    {"keyboard_key", "4uu", noTypes},
};
const wl_interface fakeInputInterface = {"org_kde_kwin_fake_input", 4, 11,
                                         fakeInputRequests,         0, nullptr};

enum Request : std::uint32_t { Authenticate = 0, Button = 2, MotionAbsolute = 9, KeyboardKey = 10 };

// Linux input event codes of the mouse buttons.
constexpr std::uint32_t kButtonCodes[] = {0x110, 0x112, 0x111};

void onGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t version) {
    if (std::strcmp(interface, fakeInputInterface.name) == 0 && version >= 4)
        *static_cast<wl_proxy**>(data) =
            static_cast<wl_proxy*>(wl_registry_bind(registry, name, &fakeInputInterface, 4));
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
    wl_proxy* input = nullptr;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &input);
    wl_display_roundtrip(display);
    if (input == nullptr) {
        std::fprintf(stderr, "kwin_fake_input: KWin offers no fake input to this program\n");
        return 1;
    }
    wl_proxy_marshal(input, Authenticate, "Tintora tests", "drives the headless session");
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
            wl_proxy_marshal(input, MotionAbsolute, wl_fixed_from_int(x), wl_fixed_from_int(y));
        } else if (command == "click") {
            int button = 1;
            words >> button;
            const std::uint32_t code = kButtonCodes[(button >= 1 && button <= 3) ? button - 1 : 0];
            wl_proxy_marshal(input, Button, code, 1u);
            wl_proxy_marshal(input, Button, code, 0u);
        } else if (command == "key") {
            std::uint32_t code = 0;
            words >> code;
            wl_proxy_marshal(input, KeyboardKey, code, 1u);
            wl_proxy_marshal(input, KeyboardKey, code, 0u);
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
    wl_proxy_destroy(input);
    wl_display_disconnect(display);
    return 0;
}
