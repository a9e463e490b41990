#pragma once

// Marks a text that a person reads for the translation tools and leaves it as
// it is. Code on no toolkit keeps its texts in English this way; the code that
// shows one translates it there, in the context named here (the window where
// it appears). The update of the translations knows this macro by name.
#define TINTORA_TRANSLATE_NOOP(context, text) text
