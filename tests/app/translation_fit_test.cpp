// Every language's texts laid out in the controls of both windows, their
// popup menus and the eyedropper's loupe, at the scale factor the test runs
// under: a text that needs more room than its control gives fails, naming the
// language, the control and the text.
#include "app/text_fit.h"
#include "main_window/form1.h"
#include "messenger/messenger_fixture.h"
#include "picker/loupe_painter.h"
#include "picker/loupe_zoom.h"
#include "platform/language/user_translations.h"
#include "platform/widgets/text_box.h"
#include "support/scripted_form1_services.h"

#include <functional>
#include <memory>
#include <optional>

#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QPushButton>

namespace tintora::testing {
namespace {

const std::vector<std::string> kLanguages = {"en", "de", "fr",    "es", "it", "pt_BR",
                                             "pl", "ru", "zh_CN", "ja", "nl"};

class TranslationFit : public MessengerTest,
                       public ScriptedForm1Services,
                       public ::testing::WithParamInterface<std::string> {
protected:
    // Measures the texts with the language's translations installed (in
    // English with none).
    void expectFits(const std::function<std::vector<PlacedText>()>& measure) {
        const bool english = GetParam() == "en";
        platform::UserTranslations language(english ? std::nullopt
                                                    : std::optional<std::string>(GetParam()),
                                            QStringLiteral(TINTORA_TRANSLATIONS_DIR), QString());
        language.install();
        if (!english) {
            ASSERT_NE(QCoreApplication::translate("Form1", "&Eyedropper"), "&Eyedropper")
                << "no translation of " << GetParam();
        }
        const std::vector<PlacedText> texts = measure();
        ASSERT_FALSE(texts.empty());
        for (const PlacedText& text : texts)
            if (!text.fits())
                ADD_FAILURE() << GetParam() << ": " << describe(text);
    }

    // The main window in its compact and its expanded layout, its two popup
    // menus and a text box's own menu.
    std::vector<PlacedText> mainWindow() {
        form1 form(services());
        form.Form_Load();
        form.show();
        std::vector<PlacedText> texts = textsShownIn(form);
        form.findChild<QPushButton*>(QStringLiteral("cmdResize"))->click();
        for (PlacedText& text : textsShownIn(form))
            texts.push_back(std::move(text));
        for (const char* name : {"mnuMenu", "mnuCopy"})
            texts.push_back(menuText(*form.findChild<QMenu*>(QString::fromLatin1(name))));
        const std::unique_ptr<QMenu> boxMenu(
            form.findChild<platform::TextBox*>(QStringLiteral("txtRed"))
                ->createStandardContextMenu());
        boxMenu->setObjectName(QStringLiteral("txtRed's menu"));
        texts.push_back(menuText(*boxMenu));
        return texts;
    }

    // The messenger window on a screen name in the messenger's usual 10-point
    // type, and the preview's own menu.
    std::vector<PlacedText> messengerWindow() {
        FrmAim& form = open();
        select("alice");
        const std::pair<const char*, QWidget*> names[] = {
            {"lblWho", form.lblWho}, {"Label1", form.Label1},   {"Label2", form.Label2},
            {"Text1", form.Text1},   {"cmdSwap", form.cmdSwap}, {"cmdFg", form.cmdFg},
            {"mdBg", form.mdBg},     {"cmdUndo", form.cmdUndo}, {"cmdSave", form.cmdSave},
            {"Frame1", form.Frame1}, {"cmdFont", form.cmdFont}, {"Command1", form.Command1},
            {"List1", form.List1}};
        for (const auto& [name, control] : names)
            control->setObjectName(QString::fromLatin1(name));
        form.show();
        std::vector<PlacedText> texts = textsShownIn(form);
        const std::unique_ptr<QMenu> previewMenu(form.Text1->createStandardContextMenu());
        previewMenu->setObjectName(QStringLiteral("Text1's menu"));
        texts.push_back(menuText(*previewMenu));
        return texts;
    }

    // The loupe's hint at every zoom step: two lines at most, within the
    // width of the cells.
    std::vector<PlacedText> loupe() {
        const double ratio = qApp->devicePixelRatio();
        std::vector<PlacedText> texts;
        for (int zoom = 0; zoom < int(picker::kLoupeZooms.size()); ++zoom) {
            const auto metrics = picker::LoupeMetrics::at(ratio, QApplication::font(), zoom);
            // Two lines as tall as the hint's own, the second a little taller at most.
            const QString oneLine =
                picker::LoupeHint().replace(QLatin1Char('\n'), QLatin1Char(' '));
            const int line =
                std::max(QFontMetrics(metrics.hintFont).lineSpacing(),
                         QFontMetrics(metrics.hintFont).boundingRect(oneLine).height());
            const int twoLines = line * 5 / 2;
            texts.push_back({"loupe at zoom step " + std::to_string(zoom),
                             picker::LoupeHint(),
                             QSize(metrics.grid.width(), twoLines),
                             metrics.hintArea.size(),
                             {},
                             missingGlyphs(metrics.hintFont, picker::LoupeHint()),
                             {}});
        }
        return texts;
    }

    void SetUp() override {
        putSettings("alice", 0xffffff, 0, "Arial", 10, 0);
        createKey(imKeyPath("Bob Smith"));
    }
};

TEST_P(TranslationFit, MainWindow) {
    expectFits([this] { return mainWindow(); });
}

TEST_P(TranslationFit, MessengerWindow) {
    expectFits([this] { return messengerWindow(); });
}

TEST_P(TranslationFit, Loupe) {
    expectFits([this] { return loupe(); });
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFit, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace tintora::testing
