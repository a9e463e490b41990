#include "platform/desktop/x11_root_background.h"

#include "platform/api/long_colour_rgb.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <xcb/xcb.h>

#include <QColor>

namespace tintora::platform {
namespace {

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> ReplyPtr<Reply> own(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

std::optional<xcb_atom_t> internAtom(xcb_connection_t* connection, const char* name) {
    auto reply = own(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    if (!reply) {
        return std::nullopt;
    }
    return reply->atom;
}

// The pixmap a root property names, if it holds one.
std::optional<xcb_pixmap_t> pixmapProperty(xcb_connection_t* connection, xcb_window_t root,
                                           xcb_atom_t property) {
    auto reply = own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, property, XCB_ATOM_PIXMAP, 0, 1),
        nullptr));
    if (!reply || reply->type != XCB_ATOM_PIXMAP || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) != 4) {
        return std::nullopt;
    }
    return *static_cast<const xcb_pixmap_t*>(xcb_get_property_value(reply.get()));
}

// The pixel of the colour in the default colormap. AllocColor works for every
// visual; on colormaps whose cells can change, the cell stays allocated
// because the connection's resources are retained.
std::optional<std::uint32_t> allocPixel(xcb_connection_t* connection, const xcb_screen_t& screen,
                                        std::int32_t longColour) {
    const QColor colour = QColor::fromRgb(rgbOfLong(longColour));
    auto reply =
        own(xcb_alloc_color_reply(connection,
                                  xcb_alloc_color(connection, screen.default_colormap,
                                                  static_cast<std::uint16_t>(colour.red() * 257),
                                                  static_cast<std::uint16_t>(colour.green() * 257),
                                                  static_cast<std::uint16_t>(colour.blue() * 257)),
                                  nullptr));
    if (!reply) {
        return std::nullopt;
    }
    return reply->pixel;
}

const xcb_screen_t* screenOf(xcb_connection_t* connection, int screenNumber) {
    auto it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; it.rem > 0; --screenNumber, xcb_screen_next(&it)) {
        if (screenNumber == 0) {
            return it.data;
        }
    }
    return nullptr;
}

// Frees the pixmap an earlier setter kept, the way such setters agree on: it is
// the one both properties name, and killing its retained client frees it.
// When _XROOTPMAP_ID names another pixmap, a desktop program has taken over
// since, and ESETROOT_PMAP_ID may be stale: its id could by now belong to a
// live client, so it is left alone.
void freePreviousPixmap(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t rootPmap,
                        xcb_atom_t esetrootPmap) {
    const auto current = pixmapProperty(connection, root, rootPmap);
    const auto retained = pixmapProperty(connection, root, esetrootPmap);
    if (current && retained && *current == *retained) {
        // A pixmap already gone gives an error, which is harmless here.
        std::free(xcb_request_check(connection, xcb_kill_client_checked(connection, *retained)));
    }
}

void setRootPixmap(xcb_connection_t* connection, const xcb_screen_t& screen,
                   std::int32_t longColour) {
    const auto rootPmap = internAtom(connection, "_XROOTPMAP_ID");
    const auto esetrootPmap = internAtom(connection, "ESETROOT_PMAP_ID");
    const auto pixel = allocPixel(connection, screen, longColour);
    if (!rootPmap || !esetrootPmap || !pixel) {
        return;
    }
    const xcb_window_t root = screen.root;
    freePreviousPixmap(connection, root, *rootPmap, *esetrootPmap);

    const xcb_pixmap_t pixmap = xcb_generate_id(connection);
    xcb_create_pixmap(connection, screen.root_depth, pixmap, root, screen.width_in_pixels,
                      screen.height_in_pixels);
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    const std::uint32_t gcValues[] = {*pixel};
    xcb_create_gc(connection, gc, pixmap, XCB_GC_FOREGROUND, gcValues);
    const xcb_rectangle_t all{0, 0, screen.width_in_pixels, screen.height_in_pixels};
    xcb_poly_fill_rectangle(connection, pixmap, gc, 1, &all);
    xcb_free_gc(connection, gc);

    const std::uint32_t background[] = {pixmap};
    xcb_change_window_attributes(connection, root, XCB_CW_BACK_PIXMAP, background);
    xcb_clear_area(connection, 0, root, 0, 0, 0, 0);
    for (const xcb_atom_t property : {*rootPmap, *esetrootPmap}) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, property, XCB_ATOM_PIXMAP, 32,
                            1, &pixmap);
    }
    xcb_set_close_down_mode(connection, XCB_CLOSE_DOWN_RETAIN_PERMANENT);
    // A round trip makes sure the server has handled everything before the
    // connection goes.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace

X11RootBackground::X11RootBackground(std::string displayName)
    : displayName_(std::move(displayName)) {}

void X11RootBackground::setBackgroundColour(std::int32_t longColour) {
    int screenNumber = 0;
    xcb_connection_t* connection =
        xcb_connect(displayName_.empty() ? nullptr : displayName_.c_str(), &screenNumber);
    if (xcb_connection_has_error(connection) == 0) {
        if (const xcb_screen_t* screen = screenOf(connection, screenNumber)) {
            setRootPixmap(connection, *screen, longColour);
        }
    }
    xcb_disconnect(connection);
}

} // namespace tintora::platform
