// The text of a catalogue file as UTF-8: its byte-order mark dropped, and a file that is not UTF-8
// read as Shift-JIS (code page 932), as catalogues written on older systems are.
#pragma once

#include <string>
#include <string_view>

namespace tonvista::detail {

// AsUtf8("\xEF\xBB\xBFscDorian", decoded) == "scDorian", a view of the file's own bytes;
// AsUtf8("\x83h", decoded) == "ド", a view of decoded, which holds the text converted from Shift-JIS.
// A byte that fits neither encoding becomes U+FFFD.
std::string_view AsUtf8(std::string_view fileText, std::string& decoded);

}  // namespace tonvista::detail
