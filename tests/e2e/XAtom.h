// The X atom of a name, for the test helpers that talk to the X server themselves.
#pragma once

#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

// Atom(connection, "WM_PROTOCOLS"): the atom the server holds for the name, interned if it is new;
// XCB_ATOM_NONE when the server does not answer.
inline xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}
