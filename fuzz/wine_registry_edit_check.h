#pragma once

#include <string>

namespace tintora::fuzz {

// The Wine registry reader and writer on arbitrary file text. A file the
// reader accepts gets one value set in one of its keys (one with a block of
// its own or one there only through keys below it), chosen from the text;
// the written text must read back to the same keys and values but that one,
// hold no other line that Wine would read as the value, and differ from the
// old text only in the lines the write may touch: the value's own lines and
// its key's header and "#time" lines (or the key's new block). A broken
// property aborts.
void checkValueSetInFile(const std::string& bytes);

} // namespace tintora::fuzz
