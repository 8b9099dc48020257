/*
 * Fills a four-column table from a ThemeTable and reports role choices through the roleChosen
 * signal; it doesn't change the ThemeTable itself. showRows rebuilds the rows through addRow and
 * then calls markSharedRoles, which can also be called alone to renew the warnings without
 * rebuilding. Role boxes sit inside holder widgets, so the code reaches them through roleBox,
 * which also tells whether a box still belongs to its row.
 */
#include "document/ui/theme_cursor_table.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "document/cursor_scale.h"
#include "document/file_names.h"

namespace kelvo::ui {

namespace {

constexpr int kShownSize = 32;

// The pixels are copied row by row into memory the QImage owns, 32 pixels being 128 bytes, so the
// pixmap doesn't depend on `picture` afterwards.
QPixmap pixmapOf(const raster::RgbaImage& picture) {
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    // An Argb word is laid out as Qt's straight ARGB32 pixel.
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(image.scanLine(y), picture.pixels.data() + picture.offset(0, y),
                    std::size_t(picture.width) * sizeof(raster::Argb));
    return QPixmap::fromImage(image);
}

QString sizeText(const document::CursorImage& image) {
    return QString("%1x%2").arg(image.width()).arg(image.height());
}

// "32x32, 48x48, 64x64": each size once, the smallest first.
QString sizesText(const std::vector<document::CursorImage>& images) {
    // Pointers are sorted instead of images, which avoids copying pixels and leaves the caller's
    // order alone.
    std::vector<const document::CursorImage*> sorted;
    sorted.reserve(images.size());
    for (const document::CursorImage& image : images) sorted.push_back(&image);
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) {
        return a->nominalSize() < b->nominalSize();
    });
    // Repeats are found by their text: images of 48x48, 32x32 and 32x32 give "32x32, 48x48". The
    // order comes from the nominal size, while the text shows the real width and height.
    QStringList sizes;
    for (const document::CursorImage* image : sorted)
        if (!sizes.contains(sizeText(*image)))
            sizes << sizeText(*image);
    return sizes.join(", ");
}

QLabel* pictureOf(const QString& file, const document::CursorImage& image) {
    auto* picture = new QLabel;
    picture->setPixmap(pixmapOf(image.picture));
    picture->setAlignment(Qt::AlignCenter);
    picture->setMargin(2);
    picture->setAccessibleName(
        QCoreApplication::translate("kelvo::ui::ThemeCursorTable", "Picture of %1").arg(file));
    picture->setAccessibleDescription(
        QCoreApplication::translate("kelvo::ui::ThemeCursorTable", "%1 at %2, shown at 1:1")
            .arg(file, sizeText(image)));
    return picture;
}

QComboBox* roleChoice(const QString& file, std::optional<document::CursorRole> role) {
    auto* box = new QComboBox;
    box->setObjectName("RoleChoice");
    box->setPlaceholderText(
        QCoreApplication::translate("kelvo::ui::ThemeCursorTable", "Choose a role"));
    for (const document::CursorRoleInfo& info : document::cursorRoles())
        box->addItem(QCoreApplication::translate("CursorRoles", info.label));
    // A role's value is used as its index, so cursorRoles() has to list the roles in the order of
    // the enum. Without a role the index is -1, and the box shows its placeholder.
    box->setCurrentIndex(role ? int(*role) : -1);
    box->setAccessibleName(
        QCoreApplication::translate("kelvo::ui::ThemeCursorTable", "Role of %1").arg(file));
    return box;
}

}  // namespace

// The four columns and their headings follow the order of the Column enum.
ThemeCursorTable::ThemeCursorTable(QWidget* parent) : QTableWidget(0, 4, parent) {
    setObjectName("ThemeCursors");
    setHorizontalHeaderLabels({tr("Picture"), tr("File"), tr("Role"), tr("Sizes")});
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the rows' roles; the arrows move between rows.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    setAccessibleName(tr("Cursors of the theme"));
    setAccessibleDescription(
        tr("Each cursor with a picture at its 32x32 size or the nearest it has, its file, its "
           "role and its sizes"));
}

void ThemeCursorTable::showRows(const document::ThemeTable& table) {
    // Read before the rows are cleared, as clearing loses the current row.
    const int current = currentRow();
    clearContents();
    setRowCount(int(table.rows().size()));
    for (int row = 0; row < rowCount(); ++row) addRow(row, table.rows()[std::size_t(row)]);
    // Comes after the loop, because it uses the items that addRow puts in the rows.
    markSharedRoles(table);
    resizeRowsToContents();
    // The selection stays at the same row number where it can: with row 4 selected and 3 rows
    // left, row 2 is selected. If there was no current row, -1 becomes row 0.
    if (rowCount() > 0)
        selectRow(std::clamp(current, 0, rowCount() - 1));
}

void ThemeCursorTable::addRow(int row, const document::ThemeRow& cursor) {
    const std::vector<document::CursorImage>& images = cursor.cursor.images;
    const QString file = QString::fromStdString(document::fileNamePart(cursor.cursor.source));
    // A cursor without images gets no picture, and xcursorChoice is not asked to choose from an
    // empty list.
    if (!images.empty())
        setCellWidget(row, PictureColumn,
                      pictureOf(file, images[document::xcursorChoice(images, kShownSize)]));

    auto* source = new QTableWidgetItem(file);
    source->setToolTip(QString::fromStdString(cursor.cursor.source));
    setItem(row, SourceColumn, source);
    setItem(row, SizesColumn, new QTableWidgetItem(sizesText(images)));

    QComboBox* role = roleChoice(file, cursor.role);
    // Centred in a row as tall as the picture, and the row is the chosen one while it has
    // the focus, so Remove takes the cursor being looked at.
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->addWidget(role, 0, Qt::AlignVCenter);
    setCellWidget(row, RoleColumn, holder);
    // The table watches the box for focus through eventFilter. The role was already set in
    // roleChoice, before the connection below, so building a row emits no roleChosen.
    role->installEventFilter(this);
    // A box of rows shown before is deleted later; until then it speaks for no row.
    connect(role, &QComboBox::currentIndexChanged, this, [this, row, role](int index) {
        // An index of -1 means that no role is chosen, and it must not be used to look one up.
        if (index >= 0 && roleBox(row) == role)
            emit roleChosen(std::size_t(row), document::cursorRoles()[std::size_t(index)].role);
    });
}

// Expects the widget to hold the same rows as `table`, as it does after showRows. Both outcomes
// are written for each row, so a warning disappears once the role is no longer shared.
void ThemeCursorTable::markSharedRoles(const document::ThemeTable& table) {
    const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (int row = 0; row < rowCount(); ++row) {
        const bool shared = table.sharesRole(std::size_t(row));
        QTableWidgetItem* source = item(row, SourceColumn);
        source->setIcon(shared ? warning : QIcon());
        // Built again from the source path instead of added to the old tip, so repeated calls
        // don't repeat the sentence.
        source->setToolTip(QString::fromStdString(table.rows()[std::size_t(row)].cursor.source) +
                           (shared ? tr("\nAnother cursor has the same role.") : QString()));
        if (QComboBox* role = roleBox(row))
            role->setAccessibleDescription(
                (shared ? tr("What %1 is for in the theme, which names its file there. Another "
                             "cursor has the same role.")
                        : tr("What %1 is for in the theme, which names its file there"))
                    .arg(source->text()));
    }
}

// The cell holds the centring holder, so the box is looked for among its children. The result is
// null for a row without a holder, so callers must test it or only compare it.
QComboBox* ThemeCursorTable::roleBox(int row) const {
    QWidget* holder = cellWidget(row, RoleColumn);
    return holder ? holder->findChild<QComboBox*>() : nullptr;
}

// Finds the row by comparing boxes, so it needs no row number stored with the box. The event is
// then passed to the base class and not swallowed here.
bool ThemeCursorTable::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        for (int row = 0; row < rowCount(); ++row)
            if (roleBox(row) == watched)
                setCurrentCell(row, RoleColumn);
    return QTableWidget::eventFilter(watched, event);
}

}  // namespace kelvo::ui
