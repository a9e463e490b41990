#pragma once

#include <QString>

namespace tintora::app {

// How many columns of a terminal the text takes: a wide character (Chinese,
// Japanese, Korean) takes two, a combining mark none. The help is laid out
// in columns, and its translations are not all of one width per character.
int terminalColumns(const QString& text);

} // namespace tintora::app
