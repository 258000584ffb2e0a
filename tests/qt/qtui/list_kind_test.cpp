// The list box: column widths from the design, rows and cells updated where
// they stand.
#include "qt/qtui/binder_fixture.h"
#include "support/qt_printers.h"

#include <QHeaderView>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>

namespace vantrel {
namespace {

using namespace vantrel::testing;

// ---- List box ------------------------------------------------------------------------------------------

TEST_F(Binder, ListUpdatesTouchOnlyWhatChanged)
{
    build(everyKind());
    auto& list = form->get<ListBox>("List1");
    auto* table = w<QTableWidget>("List1");
    EXPECT_EQ(table->horizontalHeader()->sectionSize(0), 30);
    EXPECT_EQ(table->horizontalHeader()->sectionSize(1), 40);
    EXPECT_EQ(table->horizontalHeader()->sectionResizeMode(2), QHeaderView::Stretch);
    EXPECT_FALSE(table->horizontalHeader()->isHidden());

    list.addRow(std::vector<std::string>{"1", "a", "x"});
    QTableWidgetItem* first = table->item(0, 0);
    list.addRow(std::vector<std::string>{"2", "b", "y"});
    list.setCell(1, 2, "z");
    EXPECT_EQ(table->item(0, 0), first) << "adding a row or setting a cell rebuilt the list";
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(1, 2)->text(), "z");
    EXPECT_EQ(table->item(1, 0)->text(), "2");

    list.removeAllRows();
    EXPECT_EQ(table->rowCount(), 0);
}

// The header's smallest section width grows with the font; a design width
// below it stays the design's, at any font size.
TEST_F(Binder, ListColumnsKeepDesignWidthsUnderALargeFont)
{
    for (const int size : {9, 13, 24, 40}) {
        build({row(Kind::ListBox, "List1", 10, 10, 300, 100, "A\tB\tC",
                   {{"ColumnCount", 3}, {"ColumnWidths", "12,30,"}, {"HasHeader", true}, {"FontSize", size}})});
        auto* header = w<QTableWidget>("List1")->horizontalHeader();
        EXPECT_EQ(header->sectionSize(0), 12) << "font size " << size;
        EXPECT_EQ(header->sectionSize(1), 30) << "font size " << size;
        EXPECT_EQ(header->sectionResizeMode(2), QHeaderView::Stretch) << "font size " << size;
    }
}

} // namespace
} // namespace vantrel
