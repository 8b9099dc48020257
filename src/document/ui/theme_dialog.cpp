/*
 * Runs a dialog that gathers cursors and their roles into `table_` and writes them out as a theme.
 * Each way of adding cursors changes `table_` first and then calls showTable, which redraws the
 * rows and ends in showProblem; typing in the name or folder goes straight to showProblem. That
 * method reruns the check and asks `table_` for a refusal, whose text settles both the message and
 * the OK button. OK leads to exportTheme, which asks its questions, writes, and closes the dialog
 * only after success.
 */
#include "document/ui/theme_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "document/error_report.h"
#include "document/file_names.h"
#include "document/theme_check.h"
#include "document/theme_report.h"
#include "document/ui/theme_cursor_table.h"
#include "raster/translation.h"

namespace kelvo::ui {

using platform::Button;
using platform::MessageKind;

namespace {

// A message in the user's language with its names filled in.
std::string said(const QString& text, std::initializer_list<std::string_view> names) {
    return raster::fillIn(text.toStdString(), names);
}

// Auto-default is turned off because a push button in a QDialog has it on, and Enter in a line
// edit could then press one of these instead of OK. The button has no parent yet; the layout it is
// added to gives it one.
QPushButton* button(const char* name, const QString& caption, const QString& accessibleName,
                    const QString& description) {
    auto* pushed = new QPushButton(caption);
    pushed->setObjectName(name);
    pushed->setAutoDefault(false);
    pushed->setAccessibleName(accessibleName);
    pushed->setAccessibleDescription(description);
    return pushed;
}

QLineEdit* lineEdit(const char* name, const QString& accessibleName, const QString& description) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setAccessibleName(accessibleName);
    edit->setAccessibleDescription(description);
    return edit;
}

// The letter after & in the caption moves the focus to the buddy, so the buddy has to be made
// before its label.
QLabel* buddyLabel(const QString& caption, QWidget* buddy) {
    auto* label = new QLabel(caption);
    label->setBuddy(buddy);
    return label;
}

// The break goes before each line but the first, so "a" and "b" give "a\r\nb" with none at the
// end, and an empty list gives an empty string.
std::string joinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\r\n") + line;
    return text;
}

}  // namespace

// `lastFolder_` is copied from `home_`, not from `home`, which has been moved from by then; this
// works because the class declares `home_` first.
ThemeDialog::ThemeDialog(platform::UserInterface& ui, platform::FileSystem& files, std::string home,
                         QWidget* parent, OpenCursors openCursors)
    : QDialog(parent),
      ui_(ui),
      files_(files),
      home_(std::move(home)),
      openCursors_(std::move(openCursors)),
      lastFolder_(home_) {
    setObjectName("ThemeDialog");
    setWindowTitle(tr("Export Cursor Theme"));
    setAccessibleName(tr("Export Cursor Theme"));
    setAccessibleDescription(
        tr("Makes an X cursor theme and a Windows scheme from cursor files, each with its role"));
    buildControls();
    // Setting the text fires textChanged and so showProblem, which uses the check list, the label
    // and the OK button: buildControls must have run. A home of "/home/u" gives "/home/u/.icons";
    // an empty home leaves the field empty.
    folder_->setText(home_.empty() ? QString() : QString::fromStdString(home_ + "/.icons"));
    resize(640, 480);
    showTable();
}

// Nothing here may set the name or folder text, since their signals reach showProblem before
// okAndCancel, called last for the layout, has set `ok_`.
void ThemeDialog::buildControls() {
    cursors_ = new ThemeCursorTable;
    check_ = new QListWidget;
    check_->setObjectName("ThemeCheck");
    check_->setAccessibleName(tr("The theme's check"));
    check_->setAccessibleDescription(
        tr("What desktops would show badly or not at all; these do not stop the export"));
    check_->setMaximumHeight(6 * check_->fontMetrics().height());
    check_->setWordWrap(true);
    problem_ = new QLabel;
    problem_->setObjectName("ThemeProblem");
    problem_->setWordWrap(true);
    // The label shows names and paths the user typed; as plain text, a "<" in them is not taken
    // for markup.
    problem_->setTextFormat(Qt::PlainText);
    problem_->setAccessibleName(tr("What the export needs"));
    problem_->setAccessibleDescription(tr("Why OK is not offered yet, or where the theme will go"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameAndFolder());
    layout->addWidget(buddyLabel(tr("&Cursors:"), cursors_));
    // The stretch of 1 gives the table the spare height when the dialog grows.
    layout->addWidget(cursors_, 1);
    layout->addLayout(cursorButtons());
    layout->addWidget(buddyLabel(tr("C&heck (it does not stop the export):"), check_));
    layout->addWidget(check_);
    layout->addWidget(problem_);
    layout->addWidget(okAndCancel());
    connect(cursors_, &ThemeCursorTable::roleChosen, this,
            [this](std::size_t row, document::CursorRole role) {
                // The role must be stored first, as both calls after it read `table_`. The rows
                // themselves stay the same, so only the shared-role marks and the problem are
                // renewed, without showTable.
                table_.setRole(row, role);
                cursors_->markSharedRoles(table_);
                showProblem();
            });
    connect(cursors_, &QTableWidget::itemSelectionChanged, this,
            [this] { remove_->setEnabled(cursors_->currentRow() >= 0); });
}

QLayout* ThemeDialog::nameAndFolder() {
    name_ = lineEdit("ThemeName", tr("Theme name"),
                     tr("The name desktops list the theme by; its two folders are named after it"));
    folder_ = lineEdit("ThemeFolder", tr("Folder"),
                       tr("The folder the theme and its Windows scheme are written into"));
    QPushButton* browse = button("BrowseFolder", tr("&Browse..."), tr("Browse for the folder"),
                                 tr("Choose the folder to write into"));
    auto* form = new QGridLayout;
    form->addWidget(buddyLabel(tr("Theme &name:"), name_), 0, 0);
    form->addWidget(name_, 0, 1, 1, 2);
    form->addWidget(buddyLabel(tr("Fo&lder:"), folder_), 1, 0);
    form->addWidget(folder_, 1, 1);
    form->addWidget(browse, 1, 2);
    // Each keystroke reruns the check and the refusal, so the OK button follows the text as it is
    // typed.
    connect(name_, &QLineEdit::textChanged, this, [this] { showProblem(); });
    connect(folder_, &QLineEdit::textChanged, this, [this] { showProblem(); });
    connect(browse, &QPushButton::clicked, this, [this] { chooseFolder(); });
    return form;
}

QLayout* ThemeDialog::cursorButtons() {
    // This button is kept in a member because showTable ends the tab order of the role boxes at
    // it.
    addFiles_ = button("AddFiles", tr("Add &files..."), tr("Add files"),
                       tr("Add .cur or X cursor files to the theme"));
    QPushButton* addFolder =
        button("AddFolder", tr("Add a f&older..."), tr("Add a folder"),
               tr("Add the cursors of a folder: a Windows scheme's with their roles, or each "
                  "cursor file by its name"));
    QPushButton* addOpen =
        button("AddOpenCursors", tr("Add open &documents"), tr("Add open documents"),
               tr("Add the cursors open in the editor as they are now, saved or not"));
    remove_ = button("RemoveCursor", tr("&Remove"), tr("Remove the cursor"),
                     tr("Take the chosen cursor out of the theme"));
    auto* row = new QHBoxLayout;
    for (QPushButton* pushed : {addFiles_, addFolder, addOpen, remove_}) row->addWidget(pushed);
    row->addStretch();
    connect(addFiles_, &QPushButton::clicked, this, [this] { addFiles(); });
    // The local button `addFolder` hides the method of that name here, hence the `this->`.
    connect(addFolder, &QPushButton::clicked, this, [this] { this->addFolder(); });
    connect(addOpen, &QPushButton::clicked, this, [this] { addOpenCursors(); });
    connect(remove_, &QPushButton::clicked, this, [this] { removeCursor(); });
    return row;
}

QDialogButtonBox* ThemeDialog::okAndCancel() {
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    ok_ = box->button(QDialogButtonBox::Ok);
    ok_->setObjectName("ExportButton");
    ok_->setAccessibleName(tr("OK"));
    ok_->setAccessibleDescription(tr("Export the theme and its Windows scheme"));
    QPushButton* cancel = box->button(QDialogButtonBox::Cancel);
    cancel->setAccessibleName(tr("Cancel"));
    cancel->setAccessibleDescription(tr("Close without exporting"));
    // Accepting is tied to exportTheme and not to QDialog::accept, so a declined question or a
    // failed export leaves the dialog open with its table.
    connect(box, &QDialogButtonBox::accepted, this, [this] { exportTheme(); });
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return box;
}

// The table is filled inside reportingErrors, so an error is shown to the user and returns false
// before the folder, the name or the display changes. Cursors that were passed over do not count
// as failure: they are told after the table is shown, and the result is still true.
bool ThemeDialog::importScheme(const std::string& folder) {
    document::ThemeTable::Scheme scheme;
    if (!document::reportingErrors(ui_, [&] { scheme = table_.addScheme(files_, folder); }))
        return false;
    lastFolder_ = folder;
    name_->setText(
        QString::fromStdString(scheme.name.empty() ? document::fileNamePart(folder) : scheme.name));
    showTable();
    tellPassedOver(scheme.passedOver);
    return true;
}

void ThemeDialog::addFiles() {
    const std::vector<std::string> chosen =
        // X cursor files mostly have no extension, so every file is offered first.
        ui_.openFileNames(
            {tr("Add Cursors").toStdString(),
             tr("Cursor files (cur and X cursors)|*|Cursors (cur)|*.cur").toStdString(),
             lastFolder_ + "/"});
    if (chosen.empty())
        return;
    // The first chosen file decides where the next chooser opens; a cancelled choice returned
    // above and leaves the folder alone.
    lastFolder_ = document::directoryPart(chosen.front());
    // Files that cannot be taken come back in the list, so the others are still added and shown.
    const document::PassedOver passed = table_.addFiles(files_, chosen);
    showTable();
    tellPassedOver(passed);
}

void ThemeDialog::addFolder() {
    const std::optional<std::string> chosen =
        ui_.chooseFolder({tr("Add a Folder of Cursors").toStdString(), "", lastFolder_});
    if (!chosen)
        return;
    // Unlike importScheme, this remembers the folder before reading it, so after a failure the
    // next chooser opens there again.
    lastFolder_ = *chosen;
    document::PassedOver passed;
    if (!document::reportingErrors(ui_, [&] { passed = table_.addFolder(files_, *chosen); }))
        return;
    showTable();
    tellPassedOver(passed);
}

void ThemeDialog::addOpenCursors() {
    // Calling an empty std::function throws, so a dialog made without `openCursors` is treated as
    // having no cursor open.
    std::vector<document::ThemeCursor> open =
        openCursors_ ? openCursors_() : std::vector<document::ThemeCursor>{};
    if (open.empty()) {
        ui_.message(MessageKind::Information, tr("No cursor is open in the editor.").toStdString(),
                    unsigned(Button::Ok));
        return;
    }
    for (document::ThemeCursor& cursor : open) {
        // The role is guessed before the cursor is moved into the table, because the guess reads
        // its `source`. Without a guess the cursor is added with no role.
        const std::optional<document::CursorRole> role =
            document::guessRole(document::fileNamePart(cursor.source));
        table_.add(std::move(cursor), role);
    }
    showTable();
}

void ThemeDialog::chooseFolder() {
    // The chooser starts from the folder in the field, not from `lastFolder_`, which belongs to
    // the places cursors are added from. The new text reaches showProblem through textChanged.
    const std::optional<std::string> chosen =
        ui_.chooseFolder({tr("Folder to Write Into").toStdString(), "", folderPath()});
    if (chosen)
        folder_->setText(QString::fromStdString(*chosen));
}

void ThemeDialog::removeCursor() {
    const int row = cursors_->currentRow();
    // currentRow is -1 when no row is current, and that must be ruled out before the cast, which
    // would make it a huge index. The widget's row is used directly as the index in `table_`.
    if (row < 0 || std::size_t(row) >= table_.rows().size())
        return;
    table_.remove(std::size_t(row));
    showTable();
}

void ThemeDialog::tellPassedOver(const document::PassedOver& passed) {
    if (!passed.empty())
        ui_.message(MessageKind::Warning,
                    said(tr("These were not added:\r\n%1"), {joinedLines(passed)}),
                    unsigned(Button::Ok));
}

// A folder that is missing is made once the user agrees.
bool ThemeDialog::folderReady(const std::string& folder) {
    if (document::folderExists(files_, folder))
        return true;
    // Any answer but Yes counts as no. When making the folder fails, the user is told and the
    // result is false, so the export stops either way.
    if (ui_.message(MessageKind::Confirm,
                    said(tr("%1\r\nThis folder does not exist. Make it?"), {folder}),
                    Button::Yes | Button::No) != Button::Yes)
        return false;
    return document::reportingErrors(ui_, [&] { document::makeFolders(files_, folder); });
}

// The name and folder are read once, so the questions, the check for an earlier export and the
// writing all speak of the same place. The refusal is asked for again here, so the method does not
// rely on OK having been disabled.
void ThemeDialog::exportTheme() {
    const std::string name = themeName();
    const std::string folder = folderPath();
    if (!table_.refusal(name, folder).empty() || !folderReady(folder))
        return;
    // The question is asked only for an earlier export of this name; the && skips it for every
    // other answer of exportPlace.
    if (document::exportPlace(files_, folder, name) == document::ExportPlace::EarlierExport &&
        ui_.message(MessageKind::Confirm,
                    said(tr("%1\r\nA cursor theme of this name is already there. Replace it?"),
                         {document::xcursorThemeFolder(folder, name)}),
                    Button::Yes | Button::No) != Button::Yes)
        return;
    const document::CursorTheme theme = table_.theme(name);
    // `report_` is assigned only after both the export and its report have succeeded, so a failure
    // leaves it as it was and skips accept.
    if (document::reportingErrors(ui_, [&] {
            report_ = joinedLines(
                document::exportReport(document::exportCursorTheme(files_, folder, theme), theme));
        }))
        accept();
}

// showRows comes first because the loop takes its row count and role boxes from the result. Two
// rows give the tab order table, box 0, box 1, Add files; no rows give table, Add files. The
// current row may have changed too, so Remove is set again.
void ThemeDialog::showTable() {
    cursors_->showRows(table_);
    QWidget* previous = cursors_;
    for (int row = 0; row < cursors_->rowCount(); ++row) {
        setTabOrder(previous, cursors_->roleBox(row));
        previous = cursors_->roleBox(row);
    }
    setTabOrder(previous, addFiles_);
    remove_->setEnabled(cursors_->currentRow() >= 0);
    showProblem();
}

void ThemeDialog::showCheck() {
    check_->clear();
    // An empty table gets a line of its own and is not checked, so the list never says that
    // nothing was found when there was nothing to look at.
    if (table_.rows().empty()) {
        check_->addItem(tr("No cursors yet."));
        return;
    }
    const std::vector<document::Finding> findings = document::checkTheme(table_.theme(themeName()));
    for (const document::Finding& finding : findings) {
        // Every severity but Note gets the warning icon.
        const bool warning =
            document::findingKind(finding.code).severity != document::Severity::Note;
        check_->addItem(
            new QListWidgetItem(style()->standardIcon(warning ? QStyle::SP_MessageBoxWarning
                                                              : QStyle::SP_MessageBoxInformation),
                                QString::fromStdString(finding.text)));
    }
    if (findings.empty())
        check_->addItem(tr("The check finds nothing."));
}

// An empty refusal means the theme can be exported. One string decides both the button and the
// text, so OK is never disabled without a reason on show.
void ThemeDialog::showProblem() {
    showCheck();
    const std::string refusal = table_.refusal(themeName(), folderPath());
    ok_->setEnabled(refusal.empty());
    const std::string name = themeName();
    problem_->setText(QString::fromStdString(
        !refusal.empty() ? refusal
                         : said(tr("The theme goes to %1 and its Windows scheme to %2."),
                                {document::xcursorThemeFolder(folderPath(), name),
                                 document::windowsSchemeFolder(folderPath(), name)})));
}

std::string ThemeDialog::themeName() const {
    return name_->text().toStdString();
}

// The preview, the export and the folder chooser all take the folder from here, so they agree on
// how typed text is read. Spaces at either end are dropped, while themeName keeps the name as
// typed.
std::string ThemeDialog::folderPath() const {
    return document::typedFolder(folder_->text().trimmed().toStdString(), home_);
}

}  // namespace kelvo::ui
