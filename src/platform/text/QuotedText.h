// A value as a log line shows it: between double quotes, with a backslash
// written \\, a double quote \" and every byte that is not printable ASCII
// (control bytes, DEL, the bytes of UTF-8 beyond ASCII) \xHH, so that any
// value, whatever bytes it holds, reads back as one line of plain text.
#pragma once

#include <string>
#include <string_view>

namespace hf {

std::string Quoted(std::string_view value);

}  // namespace hf
