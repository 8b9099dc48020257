#pragma once

#include <QMainWindow>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <optional>

#include "canvas/text_pictures.h"
#include "canvas/ui/pointer_cursors.h"
#include "document/temp_names.h"
#include "document/ui/frame_services.h"
#include "platform/qt/form_runner.h"
#include "platform/settings_store.h"

class QMdiArea;

namespace kelvo::ui {

class BottomStrip;
class Commands;
class ColourControls;
class DocumentWindows;
class FileCommands;
class FrameMenus;
class StatusPanels;
class TAboutBox;
class TChildForm;
class TNewForm;
class TTextInputForm;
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
class TMainForm : public QMainWindow, public FrameServices {
    Q_OBJECT
  public:
    TMainForm(Platform platform, QStringList commandLine);
    ~TMainForm() override;

    void UpdateMenuItems();
    void SelectTool();
    void blinkSelectionOutline();
    void ApplyText();
    void CancelText();
    void EscapeKey();

    DocumentWindows& documents() { return *documents_; }
    FileCommands& fileCommands() { return *fileCommands_; }
    Commands& commands() { return *commands_; }
    FrameMenus& menus() { return *menus_; }
    ToolBar& toolBar() { return *toolBar_; }
    TNewForm& newForm() { return *newForm_; }
    TAboutBox& aboutBox() { return *aboutBox_; }
    TTextInputForm& textInputForm() { return *textForm_; }
    QString statusPanel(StatusPanel panel) const;
    QTimer& selectionTimer() { return selectionTimer_; }
    // The outline's current colour, 0 before the first tick.
    raster::Colour selectionTimerTag() const { return selectionTimerTag_; }

    // FrameServices
    canvas::EditorState& editor() override { return editor_; }
    platform::UserInterface& ui() override { return platform_.ui; }
    platform::FileSystem& files() override { return platform_.files; }
    document::TempNamePool& temps() override { return temps_; }
    const QCursor& cursor(canvas::Pointer pointer) override { return cursors_.cursor(pointer); }
    void setHotSpotButtonEnabled(bool enabled) override;
    bool hotSpotButtonDown() override;
    void putSelectButtonDown() override;
    // Enabling a running timer keeps its rhythm.
    void startSelectionTimer() override {
        if (!selectionTimer_.isActive())
            selectionTimer_.start();
    }
    void refreshCommands() override { UpdateMenuItems(); }
    void setStatusPanel(StatusPanel panel, const std::string& text) override;
    void showPaints(const colours::Paints& paints) override;
    void showPreview(const raster::Bitmap& preview) override;
    void showPaletteGrid(const raster::Bitmap& grid) override;
    void showBackColourSwatch() override;
    selection::OwnCopy& ownCopy() override { return ownCopy_; }
    const canvas::TextOverlay* pendingText() override;
    void beginText() override;
    void RenderText() override;
    const document::SessionServices& sessionServices() override;

  protected:
    bool event(QEvent* event) override;
    // Files dropped on the frame open as if named on the command line.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void setUpEditor();
    void openCommandLineOnce();
    void showAboutBox();
    void chooseTextFont();
    void buildLayout();
    void connectCommands();
    // The Undo and Redo hints name the step each would take.
    void nameUndoSteps(const TChildForm* active);

    Platform platform_;
    QStringList commandLine_;
    canvas::EditorState editor_;
    document::TempNamePool temps_;
    PointerCursors cursors_;
    canvas::TextPictures textPictures_;
    canvas::TextOverlay textOverlay_{textPictures_.shape, textPictures_.colour};
    QTimer selectionTimer_;
    selection::OwnCopy ownCopy_;
    raster::Colour selectionTimerTag_ = 0;
    QMetaObject::Connection focusHook_;

    ToolBar* toolBar_ = nullptr;
    QMdiArea* mdiArea_ = nullptr;
    BottomStrip* strip_ = nullptr;
    std::unique_ptr<StatusPanels> status_;
    DocumentWindows* documents_ = nullptr;
    FrameMenus* menus_ = nullptr;
    Commands* commands_ = nullptr;
    ColourControls* colourControls_ = nullptr;
    std::unique_ptr<FileCommands> fileCommands_;

    TNewForm* newForm_ = nullptr;
    TAboutBox* aboutBox_ = nullptr;
    TTextInputForm* textForm_ = nullptr;
};

}  // namespace kelvo::ui
