#pragma once

#include <QTableWidget>
#include <cstddef>

#include "document/cursor_roles.h"
#include "document/theme_table.h"

class QComboBox;

namespace kelvo::ui {

// The cursors of a theme being made, a row each: a picture of the cursor at 1:1 (its 32x32
// image or the nearest size it has), its source, its role (a choice of the seventeen) and
// the sizes it holds. A row whose role another row has too is marked.
class ThemeCursorTable : public QTableWidget {
    Q_OBJECT
  public:
    enum Column { PictureColumn, SourceColumn, RoleColumn, SizesColumn };

    explicit ThemeCursorTable(QWidget* parent = nullptr);

    // Builds a row for each of the table's rows.
    void showRows(const document::ThemeTable& table);
    // Marks the rows whose role another has, as it stands now.
    void markSharedRoles(const document::ThemeTable& table);
    QComboBox* roleBox(int row) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  signals:
    void roleChosen(std::size_t row, document::CursorRole role);

  private:
    void addRow(int row, const document::ThemeRow& cursor);
};

}  // namespace kelvo::ui
