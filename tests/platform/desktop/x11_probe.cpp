/*
 * Asks an X server for pixels, colours, pixmap sizes and root properties over the probe's own xcb
 * connection. The constructor connects and picks the screen. Methods that use the screen
 * dereference it unchecked, so callers must see connected() return true first. A query sends its
 * request and blocks for the reply, and a failed request becomes an empty optional. Pixel values
 * become #rrggbb through the screen's default colormap, so colours from rootPixel(), pixmapPixel()
 * and shownAs() can be compared as text.
 */
#include "x11_probe.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace tintora::testing {
namespace {

// xcb hands out replies allocated with malloc that the caller must free. A failed request gives a
// null reply, for which unique_ptr does not call the deleter.
template <typename Reply> std::unique_ptr<Reply, decltype(&std::free)> own(Reply* reply) {
    return {reply, &std::free};
}

std::string codeOf(std::uint16_t r, std::uint16_t g, std::uint16_t b) {
    // Room for seven characters and the terminating zero. X channels have 16 bits and the shift
    // keeps the high byte, so 0x1212 prints as 12.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", r >> 8, g >> 8, b >> 8);
    return text;
}

} // namespace

struct X11Probe::Impl {
    xcb_connection_t* connection = nullptr;
    const xcb_screen_t* screen = nullptr;

    // The 0 passed for only_if_exists makes the server create an unknown name, so XCB_ATOM_NONE
    // comes back only when the request fails.
    xcb_atom_t atom(const std::string& name) const {
        auto reply = own(xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.c_str()),
            nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
};

X11Probe::X11Probe(const std::string& displayName) : impl_(new Impl) {
    int screenNumber = 0;
    impl_->connection =
        xcb_connect(displayName.empty() ? nullptr : displayName.c_str(), &screenNumber);
    // xcb_connect() returns a connection object even on failure, never null. The screen then stays
    // null, which connected() reports, and the destructor still has to release the object.
    if (xcb_connection_has_error(impl_->connection) != 0) {
        return;
    }
    auto it = xcb_setup_roots_iterator(xcb_get_setup(impl_->connection));
    // Steps to the screen named by the display string: for ":0.1" screenNumber is 1 and the loop
    // advances once. If the list runs out first, rem is 0 and no screen is set.
    for (; it.rem > 0 && screenNumber > 0; --screenNumber) {
        xcb_screen_next(&it);
    }
    impl_->screen = it.rem > 0 ? it.data : nullptr;
}

X11Probe::~X11Probe() {
    // The screen pointer refers to setup data owned by the connection, so it is invalid from here
    // on.
    xcb_disconnect(impl_->connection);
    delete impl_;
}

bool X11Probe::connected() const {
    return impl_->screen != nullptr;
}
int X11Probe::width() const {
    return impl_->screen->width_in_pixels;
}
int X11Probe::height() const {
    return impl_->screen->height_in_pixels;
}

std::optional<std::string> X11Probe::rootPixel(int x, int y) {
    return pixelOf(impl_->screen->root, x, y);
}

std::optional<std::string> X11Probe::pixmapPixel(std::uint32_t pixmap, int x, int y) {
    return pixelOf(pixmap, x, y);
}

std::optional<std::string> X11Probe::pixelOf(std::uint32_t drawable, int x, int y) {
    xcb_connection_t* c = impl_->connection;
    // Fetches a 1 by 1 area with all planes. The server answers with an error if the drawable no
    // longer exists or the point lies outside it, which leaves the reply null.
    auto image = own(xcb_get_image_reply(c,
                                         xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable,
                                                       static_cast<std::int16_t>(x),
                                                       static_cast<std::int16_t>(y), 1, 1, ~0u),
                                         nullptr));
    if (!image) {
        return std::nullopt;
    }
    const std::uint8_t* data = xcb_get_image_data(image.get());
    const int length = xcb_get_image_data_length(image.get());
    const bool lsbFirst = xcb_get_setup(c)->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    // Depths 24 and 32 are read as four bytes, 15 and 16 as two, and 8 or less as one.
    const int bytes = image->depth > 16 ? 4 : image->depth > 8 ? 2 : 1;
    std::uint32_t pixel = 0;
    for (int i = 0; i < bytes && i < length; ++i) {
        // The server chooses the byte order. A 16-bit pixel 0xf800 arrives as 00 f8 with the low
        // byte first, giving shifts 0 and 8, or as f8 00 otherwise, giving shifts 8 and 0.
        const int shift = lsbFirst ? 8 * i : 8 * (bytes - 1 - i);
        pixel |= static_cast<std::uint32_t>(data[i]) << shift;
    }
    auto colours = own(xcb_query_colors_reply(
        c, xcb_query_colors(c, impl_->screen->default_colormap, 1, &pixel), nullptr));
    if (!colours || xcb_query_colors_colors_length(colours.get()) != 1) {
        return std::nullopt;
    }
    const xcb_rgb_t rgb = *xcb_query_colors_colors(colours.get());
    return codeOf(rgb.red, rgb.green, rgb.blue);
}

std::optional<std::string> X11Probe::shownAs(const std::string& code) {
    unsigned r = 0, g = 0, b = 0;
    if (std::sscanf(code.c_str(), "#%2x%2x%2x", &r, &g, &b) != 3) {
        return std::nullopt;
    }
    xcb_connection_t* c = impl_->connection;
    // Multiplying by 257 spreads 8 bits over 16: 0x12 becomes 0x1212 and 255 becomes 65535. The
    // reply holds the colour the server actually allocated, which may differ from the one asked
    // for.
    auto reply = own(xcb_alloc_color_reply(
        c,
        xcb_alloc_color(c, impl_->screen->default_colormap, static_cast<std::uint16_t>(r * 257),
                        static_cast<std::uint16_t>(g * 257), static_cast<std::uint16_t>(b * 257)),
        nullptr));
    if (!reply) {
        return std::nullopt;
    }
    return codeOf(reply->red, reply->green, reply->blue);
}

std::optional<std::uint32_t> X11Probe::rootPixmapProperty(const std::string& property) {
    xcb_connection_t* c = impl_->connection;
    auto reply = own(xcb_get_property_reply(
        c, xcb_get_property(c, 0, impl_->screen->root, impl_->atom(property), XCB_ATOM_ANY, 0, 1),
        nullptr));
    // The request accepts any type and reads one 32-bit unit, so the type is checked here. A
    // missing property still gets a reply, but with no type and no data, and ends as nullopt too.
    if (!reply || reply->type != XCB_ATOM_PIXMAP ||
        xcb_get_property_value_length(reply.get()) != 4) {
        return std::nullopt;
    }
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

std::optional<std::pair<int, int>> X11Probe::pixmapSize(std::uint32_t pixmap) {
    xcb_connection_t* c = impl_->connection;
    auto reply = own(xcb_get_geometry_reply(c, xcb_get_geometry(c, pixmap), nullptr));
    // A freed pixmap's id makes the geometry request fail, so a null reply is how a dead pixmap
    // shows.
    if (!reply) {
        return std::nullopt;
    }
    return std::pair<int, int>(reply->width, reply->height);
}

std::uint32_t X11Probe::publishOwnPixmap(const std::string& property) {
    xcb_connection_t* c = impl_->connection;
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, impl_->screen->root_depth, pixmap, impl_->screen->root, 8, 8);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, impl_->screen->root, impl_->atom(property),
                        XCB_ATOM_PIXMAP, 32, 1, &pixmap);
    // The two requests above have no reply to wait for. The server handles a connection's requests
    // in order, so once this unrelated reply arrives the pixmap and property exist and other
    // connections can see them.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    return pixmap;
}

} // namespace tintora::testing
