/*
 * Reads Qt .ts translation files and checks that each finished translation keeps the place markers
 * and the number of access keys of its source text. A streaming parse turns a file into messages,
 * two text helpers reduce source and translation to comparable values, and each mismatch becomes
 * one line of text. One test expects no such lines for the files in the translations folder; the
 * other expects an exact list from a deliberately faulty file, so a check that finds nothing
 * cannot pass.
 */
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// A finished message of a .ts file with its translation (one for each plural
// form where the text has them).
struct Message {
    QString context;
    QString source;
    QStringList translations;
};

// Collects each message while its elements stream past and keeps it only at its end tag, once its
// translation is known to be finished. Read and parse errors are recorded as test failures without
// stopping, so the result may then be partial.
std::vector<Message> finishedMessages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read " << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    Message message;
    bool plural = false;
    bool finished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name"))
                context = xml.readElementText();
            else if (name == QLatin1String("message")) {
                // Starting afresh drops the texts of an unfinished message before it, which were
                // collected but not kept.
                message = {context, {}, {}};
                plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (name == QLatin1String("source"))
                message.source = xml.readElementText();
            else if (name == QLatin1String("translation")) {
                // Unfinished, vanished and obsolete translations carry a type.
                finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                // A plural translation holds numerusform child elements, and readElementText()
                // raises an error on child elements by default. Its forms are therefore read one
                // by one as the loop reaches them.
                if (!plural)
                    message.translations.append(xml.readElementText());
            } else if (name == QLatin1String("numerusform"))
                message.translations.append(xml.readElementText());
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message") && finished) {
            messages.push_back(message);
            finished = false;
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// A set ignores order and repetition, so a translation may move "%1" behind "%2" or use it twice.
// "%L1" is stored as "%1", so the two count as equal.
std::set<QString> placeMarkers(const QString& text) {
    std::set<QString> markers;
    static const QRegularExpression marker(QStringLiteral("%L?[1-9n]"));
    for (const auto& match : marker.globalMatch(text))
        markers.insert(match.captured().remove(QLatin1Char('L')));
    return markers;
}

// The access keys: "&" before a character other than "&" ("&&" shows one).
int accessKeys(const QString& text) {
    int keys = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            ++keys;
        // Skips the second character of the pair. In "A&&B" the second "&" would otherwise count
        // as a key for "B".
        ++i;
    }
    return keys;
}

// What a finished translation of a message loses or adds against its source.
std::vector<std::string> faultsIn(const QString& path) {
    std::vector<std::string> faults;
    for (const Message& message : finishedMessages(path)) {
        // Each plural form is compared on its own, so one message can report the same fault
        // several times.
        for (const QString& translation : message.translations) {
            const std::string where =
                (message.context + QLatin1String(": ") + message.source).toStdString();
            if (placeMarkers(translation) != placeMarkers(message.source))
                faults.push_back(where + " -- place markers");
            if (accessKeys(translation) != accessKeys(message.source))
                faults.push_back(where + " -- access key");
        }
    }
    return faults;
}

TEST(TranslationSources, EveryFinishedTranslationKeepsItsMarkersAndAccessKey) {
    const QDir folder(QStringLiteral(TINTORA_TRANSLATIONS_SOURCE_DIR));
    const QStringList files = folder.entryList({QStringLiteral("tintora_*.ts")}, QDir::Files);
    QStringList released;
    for (const QString& language : QStringLiteral(TINTORA_TRANSLATION_LANGUAGES).split(' '))
        released.append(QStringLiteral("tintora_%1.ts").arg(language));
    // The comparison goes by position, and entryList() sorts by name by default. It fails for a
    // listed language without a file as well as for a file whose language is not listed.
    released.sort();
    EXPECT_EQ(files, released);
    for (const QString& file : files)
        EXPECT_EQ(faultsIn(folder.filePath(file)), std::vector<std::string>{})
            << file.toStdString();
}

// A small file with one translation for each fault, and the same faults in
// unfinished and obsolete translations, which do not count.
TEST(TranslationSources, TheCheckFindsLostMarkersAndAccessKeys) {
    // Order matters here: faults come in file order, with place markers before the access key
    // within one translation.
    const std::vector<std::string> expected = {
        "Form1: %1, up -- place markers",
        "Form1: These settings of \"%1\" were not saved: %2. -- place markers",
        "Form1: &Copy HTML -- access key",
        "Form1: Copy Long Value -- access key",
        "Form1: Pa&lette -- access key",
        "Form1: %n color(s) -- place markers",
    };
    EXPECT_EQ(faultsIn(QStringLiteral(TINTORA_FAULTY_TRANSLATION)), expected);
}

} // namespace
