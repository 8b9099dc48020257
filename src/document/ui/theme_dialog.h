#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "document/theme_table.h"
#include "platform/file_system.h"
#include "platform/user_interface.h"

class QDialogButtonBox;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kelvo::ui {

class ThemeCursorTable;

// The cursor documents open in the editor as a theme takes them: as they are now.
using OpenCursors = std::function<std::vector<document::ThemeCursor>()>;

// "Export Cursor Theme": the theme's name, the folder to write it into and the table of its
// cursors, filled from cursor files, folders, a Windows scheme or the open cursor documents,
// each cursor's role guessed and corrected there. The theme's check is listed as the table
// stands; its findings do not hold the export back. OK is offered once the theme can be
// exported, and exports it; the dialog stays open when that fails.
class ThemeDialog : public QDialog {
    Q_OBJECT
  public:
    // `home` is the user's home folder, whose .icons the theme goes to unless told.
    ThemeDialog(platform::UserInterface& ui, platform::FileSystem& files, std::string home,
                QWidget* parent = nullptr, OpenCursors openCursors = {});

    // Fills the table from a Windows scheme folder, named after the scheme. False, once the
    // user is told why, when the folder is no scheme.
    bool importScheme(const std::string& folder);
    const document::ThemeTable& table() const { return table_; }
    // What the export made by OK reports, a line each; empty until then.
    const std::string& exportReport() const { return report_; }

  private:
    void buildControls();
    QLayout* nameAndFolder();
    QLayout* cursorButtons();
    QDialogButtonBox* okAndCancel();
    void addFiles();
    void addFolder();
    void addOpenCursors();
    void chooseFolder();
    void removeCursor();
    void exportTheme();
    bool folderReady(const std::string& folder);
    void tellPassedOver(const document::PassedOver& passed);
    // The table and the OK button as the rows, the name and the folder now stand.
    void showTable();
    void showProblem();
    // The theme's check as the rows now stand: what a desktop will show badly or not at all.
    void showCheck();
    std::string themeName() const;
    std::string folderPath() const;

    platform::UserInterface& ui_;
    platform::FileSystem& files_;
    std::string home_;
    OpenCursors openCursors_;
    document::ThemeTable table_;
    std::string report_;
    // Where the last files or folder were added from, offered again.
    std::string lastFolder_;

    QLineEdit* name_ = nullptr;
    QLineEdit* folder_ = nullptr;
    ThemeCursorTable* cursors_ = nullptr;
    QPushButton* addFiles_ = nullptr;
    QPushButton* remove_ = nullptr;
    QListWidget* check_ = nullptr;
    QLabel* problem_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace kelvo::ui
