#pragma once

#include <QWidget>

#include "document/icon_check.h"

class QLabel;
class QListWidget;

namespace kelvo::ui {

// "Check": the findings of the document's file, one per line; choosing one asks the
// document window to select its pixels.
class CheckReportWindow : public QWidget {
    Q_OBJECT
  public:
    explicit CheckReportWindow(QWidget* parent = nullptr);

    // `unsaved`: the image has changes the file does not have yet.
    void showReport(document::CheckReport report, bool unsaved);
    const document::CheckReport& report() const { return report_; }
    QListWidget* findingList() const { return findings_; }

  signals:
    void findingChosen(const document::Finding& finding);

  private:
    void chooseRow(int row);

    document::CheckReport report_;
    QLabel* summary_ = nullptr;
    QLabel* notes_ = nullptr;
    QListWidget* findings_ = nullptr;
};

}  // namespace kelvo::ui
