// Asks a window to close as a window manager's close button does, with WM_DELETE_WINDOW, so that the
// program under test ends the way it ends for a person. Usage: close_window WINDOW_ID
//
// The request is followed by a round trip before the connection goes: an X server may drop what a
// client sent if the client is gone before the server has read it, and a reply to a later request
// means the earlier one has been processed.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

#include "XAtom.h"

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW_ID\n", argv[0]);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot reach the X server\n");
        return 1;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
    message.type = Atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    const xcb_void_cookie_t sent = xcb_send_event_checked(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                                                          reinterpret_cast<const char*>(&message));
    // Checking the request waits for the server's answer to it: an error, or none once a later
    // request (a round trip of xcb's own) has come back.
    xcb_generic_error_t* error = xcb_request_check(connection, sent);
    const bool delivered = error == nullptr && !xcb_connection_has_error(connection);
    if (error != nullptr) std::fprintf(stderr, "the X server refused the request (error %d)\n", int(error->error_code));
    std::free(error);
    xcb_disconnect(connection);
    return delivered ? 0 : 1;
}
