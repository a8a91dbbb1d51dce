// Prints the text of the X server's primary selection, as a paste with the middle button would get
// it, so that a test can read what a field holds after selecting it. Usage: read_selection
// Gives up after two seconds without an answer from the selection's owner.
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <xcb/xcb.h>

#include "XAtom.h"

int main()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot reach the X server\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    // The selection's owner hands over the text by writing it to a property of the asking window,
    // so a window must exist even though nothing is shown; it is input-only and never mapped.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
    const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
    const xcb_atom_t property = Atom(connection, "TONVISTA_SELECTION");
    xcb_convert_selection(connection, window, XCB_ATOM_PRIMARY, utf8, property, XCB_CURRENT_TIME);
    // xcb buffers requests, and the loop below only waits for events, so without this the request
    // might never reach the server.
    xcb_flush(connection);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // Stays 1 on a timeout, a refusal or a lost connection; only text that was printed makes it 0.
    int status = 1;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
        // Waits at most 50 ms at a time, so that the deadline is checked again even when nothing
        // arrives.
        poll(&fd, 1, 50);
        xcb_generic_event_t* event;
        bool done = false;
        while (!done && (event = xcb_poll_for_event(connection)) != nullptr) {
            // The top bit marks an event sent by another client, as the owner's answer is: 31
            // arrives as 159, and the mask gives 31 again.
            if ((event->response_type & 0x7F) == XCB_SELECTION_NOTIFY) {
                const auto* notify = reinterpret_cast<xcb_selection_notify_event_t*>(event);
                // No property means that the selection has no owner or that the owner cannot give
                // it as UTF-8; the wait ends without output.
                if (notify->property != XCB_ATOM_NONE) {
                    // The length counts units of four bytes, so at most 16384 bytes are read; the
                    // 1 asks the server to delete the property once it is read to its end.
                    xcb_get_property_reply_t* reply = xcb_get_property_reply(
                        connection, xcb_get_property(connection, 1, window, property, XCB_ATOM_ANY, 0, 4096), nullptr);
                    if (reply != nullptr) {
                        std::fwrite(xcb_get_property_value(reply), 1, std::size_t(xcb_get_property_value_length(reply)),
                                    stdout);
                        std::fputc('\n', stdout);
                        status = 0;
                    }
                    std::free(reply);
                }
                done = true;
            }
            std::free(event);
        }
        if (done) break;
        if (xcb_connection_has_error(connection)) break;
    }
    xcb_disconnect(connection);
    return status;
}
