/*
 * Shows a check report as a list and tells listeners which finding the user chose. showReport()
 * keeps the report and fills the list from it in the same order, so a row number is also an index
 * into report_.findings. Selecting a row and clicking it both lead to chooseRow(), which turns the
 * row back into its finding and emits it. Selecting the pixels is left to whoever receives the
 * signal.
 */
#include "document/ui/check_report_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <utility>

#include "document/check_report.h"
#include "document/file_names.h"
#include "widgets/window_keys.h"

namespace kelvo::ui {

namespace {

constexpr int kWidth = 440;
constexpr int kListHeight = 220;

// The pixels go on a second line of the same text, not in an item of their own, so that rows and
// findings stay one to one. A free function has no tr(), so the class's translation context is
// named in full.
QString findingLine(const document::Finding& finding) {
    QString line = QString::fromStdString(finding.text);
    if (!finding.pixels.empty())
        line += QCoreApplication::translate("kelvo::ui::CheckReportWindow", "\nPixels: %1")
                    .arg(QString::fromStdString(document::pixelList(finding.pixels)));
    return line;
}

}  // namespace

CheckReportWindow::CheckReportWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("Check"));
    closeByKeys(this);
    summary_ = new QLabel(this);
    summary_->setObjectName("CheckSummary");
    notes_ = new QLabel(this);
    notes_->setWordWrap(true);
    findings_ = new QListWidget(this);
    findings_->setObjectName("CheckFindings");
    findings_->setAccessibleName(tr("Findings"));
    findings_->setAccessibleDescription(tr("Choose a finding to select its pixels in the view."));
    findings_->setWordWrap(true);
    findings_->setAlternatingRowColors(true);
    findings_->setSpacing(2);
    findings_->setMinimumHeight(kListHeight);
    auto* hint = new QLabel(tr("Choose a finding to select its pixels in the view."), this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(notes_);
    layout->addWidget(findings_);
    layout->addWidget(hint);
    resize(kWidth, sizeHint().height());
    // Chosen by selecting, not by the current row alone: the list makes its first row
    // current when it takes the focus, which must not lift pixels out of the image.
    connect(findings_, &QListWidget::itemSelectionChanged, this, [this] {
        // Losing the selection also sends this signal, and then there is nothing to choose.
        const QList<QListWidgetItem*> chosen = findings_->selectedItems();
        if (!chosen.isEmpty())
            chooseRow(findings_->row(chosen.first()));
    });
    // A click on the finding already chosen chooses it again, as after its pixels went back.
    connect(findings_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { chooseRow(findings_->row(item)); });
}

// The "No findings." row is row 0 of an empty report, so 0 < 0 fails and nothing is emitted. A
// click on a row not yet selected comes here twice, by the selection and by the click, so
// receivers must bear the same finding again.
void CheckReportWindow::chooseRow(int row) {
    if (row >= 0 && std::size_t(row) < report_.findings.size())
        emit findingChosen(report_.findings[std::size_t(row)]);
}

void CheckReportWindow::showReport(document::CheckReport report, bool unsaved) {
    // Kept first: everything below reads report_, as the parameter has been moved from.
    report_ = std::move(report);
    summary_->setText(tr("%1: %2", "a file and what its check found")
                          .arg(QString::fromStdString(document::fileNamePart(report_.fileName)),
                               QString::fromStdString(document::reportSummary(report_))));
    QStringList notes;
    if (unsaved)
        notes << tr(
            "The image has unsaved changes: it is checked as it is now, the file's "
            "headers as last saved.");
    if (report_.error)
        notes << tr("The saved file could not be read: %1")
                     .arg(QString::fromStdString(*report_.error));
    notes_->setText(notes.join("\n"));
    notes_->setVisible(!notes.isEmpty());

    // Holds to the end of the function, so that dropping the old rows and their selection is not
    // heard as a choice while report_ already has the new findings.
    const QSignalBlocker quiet(findings_);
    findings_->clear();
    for (const document::Finding& finding : report_.findings) {
        // Passing the list as parent appends the item and gives the list ownership; clear()
        // deletes it.
        auto* item = new QListWidgetItem(findingLine(finding), findings_);
        item->setData(Qt::UserRole, QString(document::findingCodeName(finding.code)));
    }
    if (report_.findings.empty())
        findings_->addItem(tr("No findings."));
}

}  // namespace kelvo::ui
