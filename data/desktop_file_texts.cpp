// The texts that a person reads in the desktop entry and the AppStream
// metainfo, for lupdate alone: this file is never compiled. Listed here, they
// land in the same translation files as the program's own texts, and the build
// writes each finished translation into the installed desktop files (see
// cmake/DesktopFileTranslations.cmake). Each text must be the template's own,
// word for word (the metainfo's with its white space run together into single
// spaces), or its translations are left out; the test
// app_desktop_file_texts compares them.

#include <QtGlobal>

namespace {

// org.tintora.Tintora.desktop.in
[[maybe_unused]] const char* const desktopEntryTexts[] = {
    //: The program's name in the application menu. Leave it as it is unless
    //: your language writes names in a script of its own.
    QT_TRANSLATE_NOOP("DesktopEntry", "Tintora"),
    //: What kind of program it is, shown beside or below its name in the
    //: application menu.
    QT_TRANSLATE_NOOP("DesktopEntry", "Colour Picker"),
    //: The application menu's tooltip for the program.
    QT_TRANSLATE_NOOP("DesktopEntry", "Compose a colour or pick it from the screen and copy it as "
                                      "an HTML code or a messenger colour value"),
    //: Words that find the program in the application menu's search. Translate
    //: them as one list: each word followed by a plain semicolon ";" (not a
    //: full-width one), the last one too, and no other semicolons. Keep or drop
    //: words, or add your language's.
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "colour;color;picker;eyedropper;HTML;RGB;hex;swatch;messenger;"),
    //: An entry of the program's menu in the application menu or the task bar:
    //: it opens the window for the instant messenger's colours.
    QT_TRANSLATE_NOOP("DesktopEntry", "Messenger Colours (Chromaset)"),
    //: An entry of the program's menu in the application menu or the task bar:
    //: it picks one colour from the screen and copies it.
    QT_TRANSLATE_NOOP("DesktopEntry", "Pick a Color"),
};

// org.tintora.Tintora.metainfo.xml.in, which software centres show.
[[maybe_unused]] const char* const metainfoTexts[] = {
    //: The one-line summary under the program's name in a software centre.
    QT_TRANSLATE_NOOP("Metainfo", "Compose, pick and convert colours"),
    //: The first paragraph of the software centre's description; a list of
    //: the forms follows it.
    QT_TRANSLATE_NOOP("Metainfo",
                      "Tintora is a small, fast colour utility for web authors and instant "
                      "messenger users. Compose a colour from its red, green and blue parts by "
                      "typing them, stepping them with arrow buttons, choosing them in the colour "
                      "dialog or picking any pixel of the screen with the eyedropper, and see it "
                      "at once in every form Tintora knows:"),
    //: An item of the list of forms that the description's first paragraph
    //: introduces.
    QT_TRANSLATE_NOOP("Metainfo", "as a swatch;"),
    //: An item of the list of forms that the description's first paragraph
    //: introduces.
    QT_TRANSLATE_NOOP("Metainfo",
                      "as an HTML colour code whose digit pairs are drawn in red, green and blue;"),
    //: The last item of the list of forms that the description's first
    //: paragraph introduces.
    QT_TRANSLATE_NOOP("Metainfo", "as the decimal colour value that an instant messenger keeps, "
                                  "and its hexadecimal form."),
    //: The description's last paragraph. Chromaset is the name of the
    //: program's second window.
    QT_TRANSLATE_NOOP("Metainfo",
                      "The code and the value go to and come from the clipboard, the colour can "
                      "be tried on a sample text and it can become the desktop background colour. "
                      "A second window, Chromaset, edits the message colours and font that the "
                      "messenger keeps for each screen name in its Wine registry."),
};

} // namespace
