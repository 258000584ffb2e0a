// The list box: a table with a row per model row, a column per heading.
#include "platform/text.h"
#include "qtui/control_binding.h"
#include "qtui/form_widgets.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>

namespace vantrel {

namespace {

// Cells can be selected but never edited.
QTableWidgetItem* cellItem(const std::string& text)
{
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// Shows `text` in the cell, keeping an item that is already there.
void setCellText(QTableWidget* table, int row, int col, const std::string& text)
{
    // Reusing the item, and setting text only when it differs, leaves unchanged cells untouched.
    if (QTableWidgetItem* item = table->item(row, col)) {
        const QString shown = QString::fromStdString(text);
        if (item->text() != shown)
            item->setText(shown);
    } else {
        table->setItem(row, col, cellItem(text));
    }
}

// Binds a ListBox model to a QTableWidget. Whole rows are selected, at most one at a time, and the
// selection is passed to the model as its list index (-1 for none). Row changes are applied one at
// a time where possible and otherwise by rebuilding the table.
class ListBoxBinding : public KindBinding<ListBox, QTableWidget> {
public:
    ListBoxBinding(Control& c, BindingHost& host) : KindBinding(c, host)
    {
        const DesignValues& d = c.design();
        QTableWidget* table = view();
        setDesignFont(table, c);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Tab goes on to the next control; the arrows move within the list.
        table->setTabKeyNavigation(false);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setWordWrap(false);
        table->setCornerButtonEnabled(false);
        table->verticalHeader()->hide();
        // Every row has the font's height plus 4 pixels. A minimum of 1 lets that height go below
        // Qt's default minimum for small fonts.
        table->verticalHeader()->setMinimumSectionSize(1);
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table->verticalHeader()->setDefaultSectionSize(QFontMetrics(table->font()).height() + 4);
        table->horizontalHeader()->setVisible(d.boolean("HasHeader"));
        table->horizontalHeader()->setHighlightSections(false);
        table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        table->horizontalHeader()->setStretchLastSection(false);
        // The grid is shown when either grid line style is above 0.
        table->setShowGrid(d.integer("GridLinesHorizontalStyle", 0) > 0 || d.integer("GridLinesVerticalStyle", 0) > 0);
        table->setFrameShape(d.boolean("HasBorder", true) ? QFrame::StyledPanel : QFrame::NoFrame);
        // The horizontal bar is turned off only when the design says false outright; a missing key
        // shows it as needed.
        table->setHorizontalScrollBarPolicy(d.has("HasHorizontalScrollbar") && !d.boolean("HasHorizontalScrollbar")
                                                ? Qt::ScrollBarAlwaysOff
                                                : Qt::ScrollBarAsNeeded);
        // Explicitly false turns the bar off. Otherwise it hides when not needed, or stays always
        // on if AllowAutoHideScrollbars is false (the default is true).
        table->setVerticalScrollBarPolicy(d.has("HasVerticalScrollbar") && !d.boolean("HasVerticalScrollbar")
                                              ? Qt::ScrollBarAlwaysOff
                                              : (d.boolean("AllowAutoHideScrollbars", true) ? Qt::ScrollBarAsNeeded
                                                                                             : Qt::ScrollBarAlwaysOn));
        {
            // The first fill happens with the table's signals blocked.
            const QSignalBlocker block(table);
            syncHeadings();
            applyColumnWidths();
            rebuild();
        }
        QObject::connect(table, &QTableWidget::itemSelectionChanged, table, [this] {
            const auto selected = view()->selectionModel()->selectedRows();
            // Single selection means the first selected row is the only one.
            const int row = selected.isEmpty() ? -1 : selected.first().row();
            act([this, row] { model().setListIndex(row); });
        });
    }

    // For example, with 3 table rows and 4 model rows, RowAdded at row 3 inserts and fills just
    // that row, while RowAdded at row 1 rebuilds the table. Any other change also rebuilds it.
    void rowsChanged(What what, int row, int col) override
    {
        QTableWidget* table = view();
        const ListBox& list = model();
        // Removing rows in rebuild drops the selection. Blocked here, that change would otherwise
        // send -1 to the model.
        const QSignalBlocker block(table);
        switch (what) {
        case What::RowAdded:
            if (row == table->rowCount() && row < list.rowCount()) {
                table->insertRow(row);
                fillRow(row);
            } else {
                rebuild();
            }
            break;
        case What::Cell:
            // The cell is updated in place only when it lies inside both the table and the model;
            // anything else rebuilds the table.
            if (row >= 0 && row < table->rowCount() && row < list.rowCount() && col >= 0 && col < table->columnCount())
                setCellText(table, row, col, list.rows()[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]);
            else
                rebuild();
            break;
        case What::Heading: syncHeadings(); break;
        default: rebuild(); break;
        }
    }

    // Brings the table up to date with all the changes together. When reset is true, all rows are
    // dropped first.
    void syncRows(bool reset) override
    {
        QTableWidget* table = view();
        const QSignalBlocker block(table);
        // This is compared before syncHeadings changes the column count. Widths are reapplied only
        // for a new column count, so columns resized by the user otherwise keep their widths.
        const bool newColumns = table->columnCount() != model().columnCount();
        syncHeadings();
        if (newColumns)
            applyColumnWidths();
        // Rows removed on the way start the table again (no selection or
        // current cell carried over), as when each change is shown at once;
        // otherwise the cells are brought up to date where they stand. The
        // rows go in together, not one by one.
        if (reset)
            table->setRowCount(0);
        if (table->rowCount() != model().rowCount())
            table->setRowCount(model().rowCount());
        for (int row = 0; row < model().rowCount(); ++row)
            fillRow(row);
    }

protected:
    // The table's shape is fixed only when a count differs. After that, the table's selection is
    // made to match the model's list index.
    void show() override
    {
        QTableWidget* table = view();
        if (table->columnCount() != model().columnCount()) {
            syncHeadings();
            applyColumnWidths();
        }
        if (table->rowCount() != model().rowCount())
            rebuild();
        const int index = model().listIndex();
        const auto selected = table->selectionModel()->selectedRows();
        const int current = selected.isEmpty() ? -1 : selected.first().row();
        if (current != index) {
            // Blocking the selection model's signals also keeps the view from repainting the
            // change, so the viewport is updated below.
            const QSignalBlocker blockSelection(table->selectionModel());
            if (index < 0)
                table->clearSelection();
            else
                table->selectRow(index);
            table->viewport()->update();
        }
    }

private:
    // Fills as many cells as both the table's columns and the row's cells allow. Extra cells are
    // ignored.
    void fillRow(int row)
    {
        const auto& cells = model().rows()[static_cast<std::size_t>(row)];
        for (int col = 0; col < view()->columnCount() && col < static_cast<int>(cells.size()); ++col)
            setCellText(view(), row, col, cells[static_cast<std::size_t>(col)]);
    }

    // The rows are emptied first, so no old cell, selection or current cell carries over.
    void rebuild()
    {
        view()->setRowCount(0);
        view()->setRowCount(model().rowCount());
        for (int row = 0; row < model().rowCount(); ++row)
            fillRow(row);
    }

    // Assumes headings() holds at least columnCount() entries. Header items are kept, and only
    // their text is changed.
    void syncHeadings()
    {
        QTableWidget* table = view();
        const ListBox& list = model();
        if (table->columnCount() != list.columnCount())
            table->setColumnCount(list.columnCount());
        for (int col = 0; col < list.columnCount(); ++col) {
            const QString text = QString::fromStdString(list.headings()[static_cast<std::size_t>(col)]);
            auto* item = table->horizontalHeaderItem(col);
            if (!item)
                table->setHorizontalHeaderItem(col, new QTableWidgetItem(text));
            else if (item->text() != text)
                item->setText(text);
        }
    }

    // "70,80," gives the first two columns fixed widths; an empty or missing
    // width shares what is left.
    void applyColumnWidths()
    {
        // For example, "70,80," with 3 columns: column 0 is 70 wide, column 1 is 80, and column 2
        // (empty) stretches. "50%" or a column past the last field also stretches.
        const std::string widths = control().design().text("ColumnWidths");
        const bool resizable = control().design().boolean("AllowResizableColumns");
        auto* header = view()->horizontalHeader();
        const std::int64_t fields = widths.empty() ? 0 : countFields(widths, ",");
        for (int col = 0; col < view()->columnCount(); ++col) {
            // nthField counts fields from 1.
            std::string field = col < fields ? nthField(widths, ",", col + 1) : std::string();
            field.erase(std::remove(field.begin(), field.end(), ' '), field.end());
            const bool given = !field.empty() && field.back() != '%';
            const std::int64_t w = given ? truncToInt64(textToNumber(field)) : 0;
            if (given && w > 0) {
                // Widths are capped at 100000.
                const int width = static_cast<int>(std::min<std::int64_t>(w, 100000));
                // The header's smallest section width comes from the font in
                // use (wider with some desktops' default fonts) and would widen
                // a narrower design column.
                if (width < header->minimumSectionSize())
                    header->setMinimumSectionSize(width);
                header->setSectionResizeMode(col, resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
                header->resizeSection(col, width);
            } else {
                header->setSectionResizeMode(col, QHeaderView::Stretch);
            }
        }
    }
};

} // namespace

std::unique_ptr<ControlBinding> bindListBox(Control& c, BindingHost& host) { return std::make_unique<ListBoxBinding>(c, host); }

} // namespace vantrel
