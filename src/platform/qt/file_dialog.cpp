/*
 * Runs Qt's file dialogs modally, for one file, several files or a folder, and returns absolute
 * paths with "/". Each function sets up a dialog of its own from the request, waits in exec() and
 * then reads the selection, so nothing is kept between calls.
 */
#include "platform/qt/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/qt/file_filter.h"

namespace kelvo::platform {

namespace {

void offerFileName(QFileDialog& dialog, const std::string& fileName) {
    if (fileName.empty())
        return;
    QFileInfo offered(QString::fromStdString(fileName));
    // The two differ only when a folder is given: "/tmp/a.txt" opens /tmp and selects "a.txt",
    // while plain "a.txt" leaves the dialog's folder as it is.
    if (offered.fileName() != offered.filePath())
        dialog.setDirectory(offered.absolutePath());
    dialog.selectFile(offered.fileName());
}

void setFilter(QFileDialog& dialog, const std::string& filter) {
    QString filters = toQtFilter(filter);
    if (filters.isEmpty())
        return;
    dialog.setNameFilter(filters);
    // Preselects the first entry: of "Text (*.txt);;All (*)" that is "Text (*.txt)".
    dialog.selectNameFilter(filters.section(";;", 0, 0));
}

std::string chosenPath(const QString& chosen) {
    return QDir::fromNativeSeparators(QFileInfo(chosen).absoluteFilePath()).toStdString();
}

void setTitle(QFileDialog& dialog, const FileDialogRequest& request) {
    if (!request.title.empty())
        dialog.setWindowTitle(QString::fromStdString(request.title));
}

}  // namespace

std::optional<std::string> runFileDialog(QWidget* parent, FileDialogMode mode,
                                         const FileDialogRequest& request) {
    QFileDialog dialog(parent);
    setTitle(dialog, request);
    dialog.setAcceptMode(mode == FileDialogMode::Save ? QFileDialog::AcceptSave
                                                      : QFileDialog::AcceptOpen);
    // ExistingFile makes the dialog refuse a name that is not there; AnyFile lets a new one be
    // typed.
    dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    setFilter(dialog, request.filter);
    offerFileName(dialog, request.fileName);
    // constFirst() below needs a list that is not empty, so an accepted dialog without a selection
    // counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return chosenPath(dialog.selectedFiles().constFirst());
}

std::vector<std::string> runFilesDialog(QWidget* parent, const FileDialogRequest& request) {
    QFileDialog dialog(parent);
    setTitle(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Existing files whatever request.mustExist says.
    dialog.setFileMode(QFileDialog::ExistingFiles);
    setFilter(dialog, request.filter);
    offerFileName(dialog, request.fileName);
    std::vector<std::string> chosen;
    if (dialog.exec() == QDialog::Accepted)
        for (const QString& file : dialog.selectedFiles()) chosen.push_back(chosenPath(file));
    return chosen;
}

std::optional<std::string> runFolderDialog(QWidget* parent, const FileDialogRequest& request) {
    QFileDialog dialog(parent);
    setTitle(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // The name is itself the folder to start in, so it is opened whole and not split by
    // offerFileName.
    if (!request.fileName.empty())
        dialog.setDirectory(QString::fromStdString(request.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return chosenPath(dialog.selectedFiles().constFirst());
}

}  // namespace kelvo::platform
