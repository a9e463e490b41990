// Prints the translation that the program would choose from its environment
// among the translations in the folder given, or "English".
#include "platform/language/user_translations.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    const tintora::platform::UserTranslations translations(QString::fromLocal8Bit(argv[1]),
                                                           QString());
    std::cout << translations.language().value_or("English") << '\n';
    return 0;
}
