#pragma once

#include "app/command_line.h"

#include <iosfwd>

namespace tintora::app {

// tintora --pick: the eyedropper's overlay alone; the final pick is printed
// on out in the asked format, one line, and with --copy also left on the
// clipboard. Returns the exit status (kExitPicked, kExitCancelled,
// kExitNothingPicked); err gets one line saying why nothing was picked.
// Needs the QApplication.
int runCommandLinePick(const Options& options, std::ostream& out, std::ostream& err);

// tintora --serve-clipboard TEXT: the detached holder that --copy starts.
int runClipboardHolder(const Options& options);

} // namespace tintora::app
