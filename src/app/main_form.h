#pragma once

#include <QMainWindow>
#include <memory>
#include <string>
#include <vector>

#include "document/temp_names.h"
#include "document/ui/document_environment.h"
#include "platform/qt/form_runner.h"
#include "platform/qt/qt_picture_decoder.h"
#include "platform/settings_store.h"
#include "selection/ui/outline_blink.h"

class QMdiArea;

namespace kelvo::ui {

class BottomStrip;
class Commands;
class ColourControls;
class DocumentWindows;
class DocumentOpener;
class FrameMenus;
class StatusPanels;
class TAboutBox;
class TChildForm;
class TNewForm;
class TTextInputForm;
class PendingText;
class ThemeCommands;
class ToolBar;

// What the program is given to talk to the user and the disk.
struct Platform {
    platform::UserInterface& ui;
    platform::FileSystem& files;
    platform::FormRunner& forms;
    platform::SettingsStore& settings;
};

// The frame: menus, tool bar, bottom strip and status bar around the document windows.
// It owns the editor-wide state and the windows created at start.
class TMainForm : public QMainWindow {
    Q_OBJECT
  public:
    // `commandLine` names the files to open at the first show, as the bytes typed.
    TMainForm(Platform platform, std::vector<std::string> commandLine);
    ~TMainForm() override;

    void UpdateMenuItems();
    void SelectTool();
    void EscapeKey();

    DocumentWindows& documents() { return *documents_; }
    DocumentOpener& fileCommands() { return *opener_; }
    Commands& commands() { return *commands_; }
    FrameMenus& menus() { return *menus_; }
    ToolBar& toolBar() { return *toolBar_; }
    TNewForm& newForm() { return *newForm_; }
    TAboutBox& aboutBox();
    TTextInputForm& textInputForm() { return *textForm_; }
    StatusPanels& statusPanels() { return *status_; }
    canvas::EditorState& editor() { return editor_; }
    OutlineBlink& outlineBlink() { return outlineBlink_; }

  protected:
    bool event(QEvent* event) override;
    // Files dropped on the frame open as if named on the command line.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // The commands follow every document's report of its changes.
    class FollowCommands final : public document::ChangeListener {
      public:
        explicit FollowCommands(TMainForm& frame) : frame_(frame) {}
        void documentChanged(const document::Changes& changes) override;

      private:
        TMainForm& frame_;
    };

    void setUpEditor();
    void openCommandLineOnce();
    void showAboutBox();
    void buildLayout();
    void connectCommands();

    Platform platform_;
    std::vector<std::string> commandLine_;
    // The command line is opened at the first showing only.
    bool firstShow_ = true;
    canvas::EditorState editor_;
    platform::QtPictureDecoder pictures_;
    document::TempNamePool temps_;
    OutlineBlink outlineBlink_;
    selection::OwnCopy ownCopy_;
    QMetaObject::Connection focusHook_;
    FollowCommands followCommands_{*this};

    ToolBar* toolBar_ = nullptr;
    QMdiArea* mdiArea_ = nullptr;
    BottomStrip* strip_ = nullptr;
    std::unique_ptr<StatusPanels> status_;
    DocumentWindows* documents_ = nullptr;
    FrameMenus* menus_ = nullptr;
    Commands* commands_ = nullptr;
    ColourControls* colourControls_ = nullptr;
    std::unique_ptr<DocumentOpener> opener_;
    std::unique_ptr<ThemeCommands> themes_;

    TNewForm* newForm_ = nullptr;
    TAboutBox* aboutBox_ = nullptr;
    TTextInputForm* textForm_ = nullptr;
    PendingText* text_ = nullptr;
    // What every document window gets from the frame's parts.
    std::unique_ptr<DocumentEnvironment> environment_;
};

}  // namespace kelvo::ui
