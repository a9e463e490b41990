#pragma once

#include "messenger/write_outcome_store_p.h"

#include "platform/api/colour_dialog.h"
#include "platform/api/font_dialog.h"
#include "platform/api/message_box.h"
#include "platform/api/registry_store.h"
#include "registry/registry_editor.h"

#include <string>

#include <QWidget>

class QGroupBox;
class QLabel;

namespace tintora {

namespace platform {
class CommandButton;
}
struct SaveOutcome;
class PreviewBox;
class ScreenNameList;

// "Chromaset": the messenger's message colours and font per screen name, with
// a preview, edited through the colour and font dialogs and saved back into
// the messenger's registry keys.
class FrmAim : public QWidget {
    Q_OBJECT
public:
    FrmAim(platform::RegistryStore& store, platform::ColourDialog& colourDialog,
           platform::FontDialog& fontDialog, platform::MessageBox& messageBox,
           QWidget* parent = nullptr);

    // The controls, by the names the window's handlers use; README.md in this
    // folder gives each name's caption and role.
    QLabel* lblWho;
    ScreenNameList* List1;
    QLabel* Label1;
    PreviewBox* Text1;
    QLabel* Label2;
    platform::CommandButton* cmdSwap;
    platform::CommandButton* cmdFg;
    platform::CommandButton* mdBg;
    platform::CommandButton* cmdUndo;
    platform::CommandButton* cmdSave;
    QGroupBox* Frame1;
    platform::CommandButton* cmdFont;
    platform::CommandButton* Command1;

    // The key path of the selected screen name's settings: the full path
    // after BuildUserKeyPath, the bare sub-key path after the first registry
    // call that follows.
    std::string UserKeyPath;

    void BuildUserKeyPath(const std::string& screenName);
    void LoadUserSettings();
    void FillUserList();

    void List1_Click();
    void cmdFg_Click();
    void mdBg_Click();
    void cmdFont_Click();
    void cmdSwap_Click();
    void cmdUndo_Click();
    void cmdSave_Click();
    void Command1_Click();

private:
    void createControls();
    void connectHandlers();
    void Form_Load();
    void reportEmptyList(std::int32_t status);
    void reportUnsaved(const SaveOutcome& outcome);

    WriteOutcomeStore outcomes_;
    RegistryEditor registry_;
    platform::ColourDialog& colourDialog_;
    platform::FontDialog& fontDialog_;
    platform::MessageBox& messageBox_;
};

} // namespace tintora
