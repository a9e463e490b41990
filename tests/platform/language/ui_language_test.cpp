#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

namespace {

// The translation chosen by the probe under the locale variables given, with
// every other locale variable of the test's own environment removed.
std::string chosenUnder(const QStringList& variables) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys())
        if (name == QLatin1String("LANGUAGE") || name == QLatin1String("LANG") ||
            name.startsWith(QLatin1String("LC_")))
            environment.remove(name);
    for (const QString& variable : variables)
        environment.insert(variable.section(QLatin1Char('='), 0, 0),
                           variable.section(QLatin1Char('='), 1));
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(TINTORA_LANGUAGE_PROBE), {QStringLiteral(TINTORA_TRANSLATIONS)});
    if (!probe.waitForFinished(10000) || probe.exitCode() != 0)
        return "probe failed: " + probe.readAllStandardError().toStdString();
    return probe.readAllStandardOutput().trimmed().toStdString();
}

struct Case {
    QStringList variables;
    std::string chosen;
};

// Qt's UI languages from LANGUAGE (in its order), else from the locale of
// messages; a plain C or POSIX locale of messages keeps English as gettext
// does, and English asked for first needs no translation.
TEST(UserLanguage, FollowsTheEnvironmentAsGettextProgramsDo) {
    const Case cases[] = {
        {{}, "English"},
        {{"LANG=en_US.UTF-8"}, "English"},
        {{"LANGUAGE=de:fr", "LANG=fr_FR.UTF-8"}, "de"},
        {{"LANGUAGE=xx:fr", "LANG=de_DE.UTF-8"}, "fr"},
        {{"LANGUAGE=xx:de"}, "de"},
        {{"LANGUAGE=sv"}, "English"},
        {{"LANGUAGE=en:de"}, "English"},
        {{"LC_ALL=C", "LANGUAGE=de"}, "English"},
        {{"LANG=POSIX", "LANGUAGE=de"}, "English"},
        {{"LC_MESSAGES=C", "LANG=de_DE.UTF-8", "LANGUAGE=de"}, "English"},
        {{"LANG=C.UTF-8", "LANGUAGE=de"}, "de"},
        {{"LC_ALL=ja_JP.UTF-8", "LANG=de_DE.UTF-8"}, "ja"},
        {{"LC_MESSAGES=nl_NL.UTF-8", "LANG=de_DE.UTF-8"}, "nl"},
        {{"LANG=de_AT.UTF-8"}, "de"},
        {{"LANGUAGE=pt"}, "pt_BR"},
        {{"LANG=pt_PT.UTF-8"}, "English"},
        {{"LANG=zh_CN.UTF-8"}, "zh_CN"},
        {{"LANGUAGE=zh_TW"}, "English"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chosenUnder(c.variables), c.chosen)
            << c.variables.join(QLatin1Char(' ')).toStdString();
}

} // namespace
