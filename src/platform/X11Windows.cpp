/*
 * Finds a top-level X11 window by exact title over the application's own xcb connection and brings
 * it forward. The window list comes from the window manager's _NET_CLIENT_LIST, or from the root's
 * children when there is none. Each name is compared as bytes, and the first match is mapped,
 * activated through the root and stacked above.
 */
#include "platform/X11Windows.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace sonavex::platform {

namespace {

// xcb replies are allocated with malloc and released with free; a null reply owns nothing.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> reply(T *raw)
{
    return Reply<T>(raw, &std::free);
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    // only_if_exists is 1, so no atom is created; a missing name or a failed request gives
    // XCB_ATOM_NONE.
    const auto r = reply(xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QByteArray property(xcb_connection_t *c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    if (name == XCB_ATOM_NONE)
        return {};
    // The length is counted in 32-bit units, so at most 16 KiB of the property is read.
    const auto r = reply(xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 4096), nullptr));
    if (!r || r->type == XCB_ATOM_NONE)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(r.get())),
                      xcb_get_property_value_length(r.get()));
}

std::vector<xcb_window_t> topLevelWindows(xcb_connection_t *c, xcb_window_t root)
{
    const QByteArray list = property(c, root, atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    // The property holds 32-bit window ids: 12 bytes give 3 windows.
    std::vector<xcb_window_t> windows(size_t(list.size()) / sizeof(xcb_window_t));
    if (!windows.empty()) {
        std::memcpy(windows.data(), list.constData(), windows.size() * sizeof(xcb_window_t));
        return windows;
    }
    // Without a window manager the top-level windows are the root's children.
    const auto tree = reply(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
    if (tree) {
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        windows.assign(children, children + xcb_query_tree_children_length(tree.get()));
    }
    return windows;
}

} // namespace

bool raiseTopLevelWindow(const QString &title)
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return false;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return false;
    // Compared with the UTF-8 bytes, without case folding or trimming.
    const QByteArray wanted = title.toUtf8();
    const xcb_atom_t netName = atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    for (const xcb_window_t window : topLevelWindows(c, screen->root)) {
        QByteArray name = property(c, window, netName, utf8);
        // An empty or missing _NET_WM_NAME falls back to the older WM_NAME of type STRING.
        if (name.isEmpty())
            name = property(c, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
        if (name != wanted)
            continue;
        // A minimized window is unmapped: map it, then ask for activation
        // as a pager would (source 2), which also raises it.
        xcb_map_window(c, window);
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom(c, "_NET_ACTIVE_WINDOW");
        event.data.data32[0] = 2;
        event.data.data32[1] = XCB_CURRENT_TIME;
        // Sent to the root with these masks so that the window manager, not the window, receives
        // the request.
        xcb_send_event(c, 0, screen->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&event));
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(c, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        // xcb only buffers requests; the flush sends them before returning true, whether or not
        // the window manager complies.
        xcb_flush(c);
        return true;
    }
    return false;
}

} // namespace sonavex::platform
