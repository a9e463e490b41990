// Command-line form of the X11 probe for the end-to-end scripts:
//   x11_probe root-pixel X Y      prints the root pixel as #rrggbb
//   x11_probe shown-as '#rrggbb'  prints how this screen shows that colour
//   x11_probe property NAME       prints the pixmap id a root property names
//   x11_probe pixmap ID           prints "WxH #rrggbb" of a live pixmap; fails once it is freed
#include "x11_probe.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    tintora::testing::X11Probe probe;
    if (!probe.connected() || argc < 2) {
        return 2;
    }
    const std::string command = argv[1];
    if (command == "root-pixel" && argc == 4) {
        const auto pixel = probe.rootPixel(std::atoi(argv[2]), std::atoi(argv[3]));
        return pixel ? (std::puts(pixel->c_str()), 0) : 1;
    }
    if (command == "shown-as" && argc == 3) {
        const auto shown = probe.shownAs(argv[2]);
        return shown ? (std::puts(shown->c_str()), 0) : 1;
    }
    if (command == "property" && argc == 3) {
        const auto pixmap = probe.rootPixmapProperty(argv[2]);
        return pixmap ? (std::printf("0x%x\n", *pixmap), 0) : 1;
    }
    if (command == "pixmap" && argc == 3) {
        const auto id = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 0));
        const auto size = probe.pixmapSize(id);
        const auto pixel = probe.pixmapPixel(id, 0, 0);
        if (!size || !pixel) {
            return 1;
        }
        std::printf("%dx%d %s\n", size->first, size->second, pixel->c_str());
        return 0;
    }
    return 2;
}
