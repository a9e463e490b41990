#include "messenger/frm_aim.h"
#include "messenger/messenger_icon_p.h"
#include "messenger/registry_messages_p.h"
#include "messenger/settings_save_p.h"

#include "messenger/preview_box.h"
#include "messenger/screen_name_list.h"
#include "messenger/user_settings.h"
#include "platform/dialogs/installed_font.h"
#include "platform/widgets/caption_frame.h"
#include "platform/widgets/command_button.h"
#include "platform/widgets/readable_colours.h"
#include "platform/widgets/twips.h"
#include "registry/mod_registry.h"
#include "registry/mod_token.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <vector>

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>

namespace tintora {

namespace {

constexpr int kClientWidthTwips = 5760;
constexpr int kClientHeightTwips = 2985;

// The window's controls are sized for this face at 8.25 points; where it is
// missing the font configuration's nearest sans-serif stands in.
QFont dialogFont(bool bold) {
    return platform::installedFont("MS Sans Serif", 8.25, bold, false, QFont::SansSerif);
}

template <typename Control> Control* place(Control* control, const QRect& where) {
    control->setGeometry(where);
    return control;
}

QLabel* label(const QString& caption, QWidget* parent) {
    auto* control = new QLabel(caption, parent);
    control->setTextFormat(Qt::PlainText);
    control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return control;
}

platform::CommandButton* button(const QString& caption, const QString& toolTip, QWidget* parent) {
    auto* control = new platform::CommandButton(caption, parent);
    control->setToolTip(toolTip);
    control->setAutoDefault(false);
    return control;
}

} // namespace

FrmAim::FrmAim(platform::RegistryStore& store, platform::ColourDialog& colourDialog,
               platform::FontDialog& fontDialog, platform::MessageBox& messageBox, QWidget* parent)
    : QWidget(parent), outcomes_(store), registry_(outcomes_), colourDialog_(colourDialog),
      fontDialog_(fontDialog), messageBox_(messageBox) {
    setObjectName(QStringLiteral("FrmAim"));
    setWindowTitle(QStringLiteral("Chromaset"));
    setWindowIcon(messengerIcon());
    setFont(dialogFont(false));
    platform::keepSelectionReadable(*this);
    resize(platform::twipsToPixels(kClientWidthTwips), platform::twipsToPixels(kClientHeightTwips));
    createControls();
    connectHandlers();
    Form_Load();
}

void FrmAim::createControls() {
    //: Bold caption over the screen name list; about 17 characters on one line.
    lblWho = place(label(QCoreApplication::translate("Chromaset", "Your screen name:"), this),
                   platform::twipRect(120, 120, 1815, 255));
    List1 = place(new ScreenNameList(this), platform::twipRect(120, 360, 1575, 1815));
    //: Bold caption over the preview; about 14 characters on one line.
    Label1 = place(label(QCoreApplication::translate("Chromaset", "Preview:"), this),
                   platform::twipRect(1920, 120, 1575, 255));
    Text1 = place(new PreviewBox(this), platform::twipRect(1920, 360, 1575, 1815));
    //: The preview's sample, in the screen name's font and colors; a box of about
    //: 14 characters by 8 lines at the messenger's usual 10 points.
    Text1->setPlainText(
        QCoreApplication::translate("Chromaset", "This is what your text will look like"));
    //: Bold caption over the color buttons; about 14 characters on one line, left of
    //: the swap button.
    Label2 = place(label(QCoreApplication::translate("Chromaset", "Make Changes:"), this),
                   platform::twipRect(3600, 120, 2055, 255));
    cmdSwap = place(button(QStringLiteral("%"),
                           //: Tooltip of the button that swaps the preview's two colors.
                           QCoreApplication::translate(
                               "Chromaset", "Swaps The Foreground And Background Colors"),
                           this),
                    platform::twipRect(5160, 120, 495, 255));
    //: Button that opens the color dialog on the text color; about 20 characters on
    //: one line.
    cmdFg = place(button(QCoreApplication::translate("Chromaset", "Change Foreground"),
                         //: Tooltip of the Change Foreground button.
                         QCoreApplication::translate("Chromaset", "select a new foreground color"),
                         this),
                  platform::twipRect(3600, 480, 2055, 375));
    //: Button that opens the color dialog on the background color; about 20
    //: characters on one line.
    mdBg = place(button(QCoreApplication::translate("Chromaset", "Change Background"),
                        //: Tooltip of the Change Background button.
                        QCoreApplication::translate("Chromaset", "select a new background color"),
                        this),
                 platform::twipRect(3600, 960, 2055, 375));
    //: Button that goes back to the saved colors; three short lines of about 9
    //: characters.
    cmdUndo = place(
        button(QCoreApplication::translate("Chromaset", "&Cancel Changes"),
               //: Tooltip of the Cancel Changes button.
               QCoreApplication::translate("Chromaset", "Restores the colors displayed to what is "
                                                        "saved in the Windows Registry"),
               this),
        platform::twipRect(3600, 1560, 975, 615));
    //: Bold button that saves the colors; three short lines of about 9 characters.
    cmdSave = place(button(QCoreApplication::translate("Chromaset", "&Save Changes"),
                           //: Tooltip of the Save Changes button.
                           QCoreApplication::translate(
                               "Chromaset", "Saves your color/font scheme to the windows registy "
                                            "(Aim will update when restarted)"),
                           this),
                    platform::twipRect(4680, 1560, 975, 615));
    //: Caption of the frame round the two font buttons; about 55 characters.
    Frame1 =
        place(new platform::CaptionFrame(
                  QCoreApplication::translate("Chromaset", "Added Bonus: Font Features:"), this),
              platform::twipRect(120, 2280, 5535, 615));
    // The two font buttons lie on the frame without being its children, in front of it.
    //: Button that opens the font dialog; about 26 characters on one line.
    cmdFont =
        place(button(QCoreApplication::translate("Chromaset", "Change Font/Size/Weight"),
                     //: Tooltip of the Change Font/Size/Weight button.
                     QCoreApplication::translate(
                         "Chromaset", "Opens a dialog box to select a new font name and size"),
                     this),
              platform::twipRect(240, 2520, 2535, 255));
    //: Button that saves the font; about 26 characters on one line.
    Command1 = place(button(QCoreApplication::translate("Chromaset", "Save Font Changes"),
                            //: Tooltip of the Save Font Changes button.
                            QCoreApplication::translate(
                                "Chromaset", "Saves the font name/size to the windows registry "
                                             "(change may not update in aim until aim is "
                                             "restarted)"),
                            this),
                     platform::twipRect(3000, 2520, 2535, 255));
    cmdFont->raise();
    Command1->raise();

    for (QWidget* bold : {static_cast<QWidget*>(lblWho), static_cast<QWidget*>(Label1),
                          static_cast<QWidget*>(Label2), static_cast<QWidget*>(cmdSave)})
        bold->setFont(dialogFont(true));

    // Names for assistive technology where a caption does not say it; the
    // labels that caption the list and the preview are their buddies.
    //: Screen reader name of the screen name list.
    List1->setAccessibleName(QCoreApplication::translate("Chromaset", "Your screen name"));
    //: Screen reader name of the preview.
    Text1->setAccessibleName(QCoreApplication::translate("Chromaset", "Preview"));
    //: Screen reader name of the % button that swaps the preview's colors.
    cmdSwap->setAccessibleName(QCoreApplication::translate("Chromaset", "Swap colors"));
    lblWho->setBuddy(List1);
    Label1->setBuddy(Text1);

    // The keyboard goes through the controls as they read: the list, the
    // preview, the colour commands, then the font commands.
    QWidget* order[] = {List1, Text1, cmdSwap, cmdFg, mdBg, cmdUndo, cmdSave, cmdFont, Command1};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void FrmAim::connectHandlers() {
    connect(List1, &ScreenNameList::click, this, &FrmAim::List1_Click);
    connect(cmdFg, &QPushButton::clicked, this, &FrmAim::cmdFg_Click);
    connect(mdBg, &QPushButton::clicked, this, &FrmAim::mdBg_Click);
    connect(cmdFont, &QPushButton::clicked, this, &FrmAim::cmdFont_Click);
    connect(cmdSwap, &QPushButton::clicked, this, &FrmAim::cmdSwap_Click);
    connect(cmdUndo, &QPushButton::clicked, this, &FrmAim::cmdUndo_Click);
    connect(cmdSave, &QPushButton::clicked, this, &FrmAim::cmdSave_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmAim::Command1_Click);
}

void FrmAim::Form_Load() {
    FillUserList();
    List1_Click();
}

void FrmAim::BuildUserKeyPath(const std::string& screenName) {
    UserKeyPath = tintora::BuildUserKeyPath(screenName);
}

void FrmAim::LoadUserSettings() {
    tintora::LoadUserSettings(registry_, UserKeyPath, *Text1);
}

void FrmAim::FillUserList() {
    std::string list;
    if (const std::int32_t status =
            modRegistry::ListSubKeys(outcomes_, "HKCU", kUsersKeyPath, list);
        status != 0) {
        reportEmptyList(status);
        return;
    }
    // Each name goes in at the top, before those already there, so the list
    // shows the names in the reverse of the registry's order. The list is cut
    // once and the names go in together: one piece and one insertion at a
    // time would cost time that grows with the square of the names.
    std::vector<std::string> names;
    for (const std::string_view piece : modToken::GetListItems(list, std::string_view("\0", 1))) {
        if (piece.empty())
            break;
        // A name of nothing but spaces cannot be told from none in the list;
        // it is left out, and the names after it still go in.
        if (piece.find_first_not_of(' ') == std::string_view::npos)
            continue;
        names.emplace_back(piece);
    }
    std::reverse(names.begin(), names.end());
    List1->insertItemsAt(0, names);
}

void FrmAim::List1_Click() {
    BuildUserKeyPath(List1->selectedText());
    LoadUserSettings();
}

void FrmAim::cmdFg_Click() {
    try {
        if (const auto chosen = colourDialog_.choose(Text1->foreColour()))
            Text1->setForeColour(*chosen);
    } catch (const std::exception&) {
        // A dialog that fails changes nothing.
    }
}

void FrmAim::mdBg_Click() {
    try {
        if (const auto chosen = colourDialog_.choose(Text1->backColour()))
            Text1->setBackColour(*chosen);
    } catch (const std::exception&) {
    }
}

void FrmAim::cmdFont_Click() {
    try {
        const platform::FontChoice current{Text1->fontName(), Text1->fontSize(), Text1->fontBold(),
                                           Text1->fontItalic()};
        if (const auto chosen = fontDialog_.choose(current)) {
            Text1->setFontName(chosen->name);
            Text1->setFontSize(chosen->pointSize);
            Text1->setFontBold(chosen->bold);
            Text1->setFontItalic(chosen->italic);
        }
    } catch (const std::exception&) {
    }
}

void FrmAim::cmdSwap_Click() {
    const std::int32_t fore = Text1->foreColour();
    Text1->setForeColour(Text1->backColour());
    Text1->setBackColour(fore);
}

void FrmAim::cmdUndo_Click() {
    List1_Click();
}

void FrmAim::cmdSave_Click() {
    reportUnsaved(SaveSettings(registry_, outcomes_, UserKeyPath, ColourSettings(*Text1)));
}

void FrmAim::Command1_Click() {
    reportUnsaved(SaveSettings(registry_, outcomes_, UserKeyPath, FontSettings(*Text1)));
}

// A registry file that is there but cannot be read leaves the list empty; the
// user is told why, once, when the window has come up.
void FrmAim::reportEmptyList(std::int32_t status) {
    const auto text = EmptyListMessage(status);
    if (!text)
        return;
    QMetaObject::invokeMethod(
        this,
        [this, message = *text] {
            messageBox_.show({message, platform::MessageIcon::Warning,
                              std::string(platform::kApplicationTitle)});
        },
        Qt::QueuedConnection);
}

// A save that worked says nothing. One whose values did not read back tells
// the user, as the edits would otherwise be lost when the window closes; so
// does one that the registry refused although the file held the values
// already, since whatever refused it keeps its own copy and that one wins.
void FrmAim::reportUnsaved(const SaveOutcome& outcome) {
    if (outcome.unsaved.empty() && outcome.failureStatus == platform::registry_status::Success)
        return;
    const std::string screenName = List1->selectedText();
    messageBox_.show({outcome.unsaved.empty() ? RefusedSaveMessage(screenName, outcome)
                                              : UnsavedSettingsMessage(screenName, outcome),
                      platform::MessageIcon::Warning, std::string(platform::kApplicationTitle)});
}

} // namespace tintora
