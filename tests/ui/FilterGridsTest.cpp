// The filter stage of the main window against a fresh program folder: default conditions at
// start-up and from the menu, the check boxes and their count, Clear, the overlay edit, and
// the working state kept in the lottery's Current_Set.ini from one run to the next.
#include "common/UiTestSupport.h"
#include "lottery/WorkingState.h"
#include "platform/Dataset.h"
#include "platform/IniFile.h"
#include "widgets/TDataSource.h"
#include "lottery/LotterySettings.h"
#include "lottery/U_DataMod.h"
#include "app/U_Main.h"
#include "tickets/U_buildtickets.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <map>
#include <memory>

namespace {

const char* const kLottery = "Test Pick-4";

// 25 Pick-4 drawings with a bonus number: line i has the first digit i / 3 (0 to 8), then
// 0 0 0 and the bonus 9, so a window's Number Sum and Position 1 Number show which lines it
// took: the last 20 give 1 to 8, the last 5 give 6 to 8.
std::string TwentyFiveDrawings() {
    std::string text;
    for (int i = 0; i < 25; ++i) text += "d" + std::to_string(i) + " " + std::to_string(i / 3) + " 0 0 0 9\r\n";
    return text;
}

// The lottery played: kLottery with `match` positions, on Drawings/Test.dat holding `drawings`.
void WriteTestLottery(const TestAppDir& app, int match, const std::string& drawings) {
    WriteDrawings(app, "Test.dat", drawings);
    WritePlayLottery(app, kLottery, match, "Test.dat");
}

struct FilterRow {
    std::string type, checked, condition, includePos;
};

// Every row of table Filters by tag, read past the window's own queries.
std::map<int, FilterRow> FilterRows() {
    TADOQuery q(&DataMod->daConnect);
    q.SetSQL("select Condition_Tag, Condition_Type, Checked, \"Condition\", IncludePos from Filters");
    q.Open();
    std::map<int, FilterRow> rows;
    for (q.First(); !q.Eof(); q.Next())
        rows[q.Fields(0).AsInteger()] = {q.Fields(1).AsString(), q.Fields(2).AsString(), q.Fields(3).AsString(),
                                        q.Fields(4).AsString()};
    return rows;
}

// The grid row that shows the filter of `tag`; -1 when the page does not show it.
int GridRowOfTag(int tag) {
    TADOQuery& q = DataMod->QueFilters;
    for (int r = 0; r < q.RecordCount(); ++r)
        if (TDataSource::ValueText(q.CellValue(r, 5)) == QString::number(tag)) return r;
    return -1;
}

int ColumnTitled(const TDataSource* source, const QString& title) {
    for (int c = 0; c < source->columnCount(); ++c)
        if (source->headerData(c, Qt::Horizontal).toString() == title) return c;
    return -1;
}

// The player's click on the Condition cell of grid row `row`.
void ClickConditionCell(TfrmMaim& w, QTableView* grid, int row) {
    const QModelIndex cell = w.FiltersSource->index(row, ColumnTitled(w.FiltersSource, "Condition"));
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
}

// The player's click on the Condition cell of the filter of `tag` in the base grid.
void ClickConditionCell(TfrmMaim& w, int tag) { ClickConditionCell(w, w.DBGridEhFBase, GridRowOfTag(tag)); }

// The grid row the overlay edit stands over, -1 while it is hidden. It must stand exactly over
// the Condition cell of the grid's current row.
int RowUnderConditionEdit(const TfrmMaim& w) {
    if (w.condDBEditEh->isHidden()) return -1;
    const QModelIndex current = w.DBGridEhFBase->currentIndex();
    if (!current.isValid() || current.column() != ColumnTitled(w.FiltersSource, "Condition")) return -2;
    const QRect cell = w.DBGridEhFBase->visualRect(current);
    const QRect over(w.DBGridEhFBase->viewport()->mapTo(w.condDBEditEh->parentWidget(), cell.topLeft()), cell.size());
    return w.condDBEditEh->geometry() == over ? current.row() : -3;
}

// Clicks the overlay edit's "..." and, in the base filter editor it opens, writes `condition`
// and presses Ok; returns the editor's caption ("" when none opened).
QString EditThroughTheEllipsis(TfrmMaim& w, const QString& condition) {
    auto* button = w.condDBEditEh->findChild<QToolButton*>();
    if (!button || !button->isVisible()) return {};
    MessageBoxAnswerer watch;
    QString caption;
    watch.otherWindow = [&](QWidget* window) {
        auto* text = window->findChild<QLineEdit*>("filterEdit");
        auto* ok = window->findChild<QPushButton*>("BitBtnOk");
        if (!text || !ok || !caption.isEmpty()) return;
        caption = window->windowTitle();
        text->setText(condition);
        ok->click();
    };
    QTest::mouseClick(button, Qt::LeftButton);
    return caption;
}

// The text of field `field` on grid row `row` of the filter query.
QString FilterCell(int row, const std::string& field) {
    const auto& names = DataMod->QueFilters.FieldNames();
    const auto at = std::find(names.begin(), names.end(), field);
    return TDataSource::ValueText(DataMod->QueFilters.CellValue(row, static_cast<int>(at - names.begin())));
}

// What is wrong with where the overlay edit stands for `grid`, "" when nothing: while the
// Condition cell of the grid's current row is in view, the edit stands exactly over it and shows
// its text; while the row is out of view, it is hidden.
QString ConditionEditFault(const TfrmMaim& w, const QTableView* grid) {
    const QModelIndex current = grid->currentIndex();
    if (!current.isValid() || current.column() != ColumnTitled(w.FiltersSource, "Condition"))
        return "the grid's current cell is no Condition cell";
    const QRect cell = grid->visualRect(current);
    QLineEdit* edit = w.condDBEditEh;
    if (!cell.intersects(grid->viewport()->rect()))
        return edit->isVisible() ? "shown while its row is out of view" : QString();
    if (!edit->isVisible()) return "hidden while its row is in view";
    if (edit->parentWidget() != grid->parentWidget()) return "on another page";
    const QRect over(grid->viewport()->mapTo(edit->parentWidget(), cell.topLeft()), cell.size());
    if (edit->geometry() != over)
        return QString("at %1,%2 %3x%4, the cell at %5,%6 %7x%8")
            .arg(edit->x())
            .arg(edit->y())
            .arg(edit->width())
            .arg(edit->height())
            .arg(over.x())
            .arg(over.y())
            .arg(over.width())
            .arg(over.height());
    if (edit->text() != current.data().toString())
        return QString("shows '%1' over '%2'").arg(edit->text(), current.data().toString());
    return {};
}

// The grid row drawn under the middle of the part of the overlay edit in view; -1 while it is hidden.
int RowDrawnUnderConditionEdit(const TfrmMaim& w, const QTableView* grid) {
    QLineEdit* edit = w.condDBEditEh;
    if (!edit->isVisible()) return -1;
    const QRect shown = edit->mask().isEmpty() ? edit->rect() : edit->mask().boundingRect();
    return grid->indexAt(grid->viewport()->mapFromGlobal(edit->mapToGlobal(shown.center()))).row();
}

// Clicks the overlay edit's "..." and closes the editor it opens unchanged; the editor's
// caption, "" when none opened.
QString CaptionOpenedByTheEllipsis(TfrmMaim& w) {
    auto* button = w.condDBEditEh->findChild<QToolButton*>();
    if (!button || !button->isVisible()) return {};
    MessageBoxAnswerer watch;
    QString caption;
    watch.otherWindow = [&](QWidget* window) {
        if (!caption.isEmpty()) return;
        caption = window->windowTitle();
        window->close();
    };
    QTest::mouseClick(button, Qt::LeftButton);
    return caption;
}

// The caption of the editor of grid row `row`.
QString EditorCaption(int row) {
    return FilterCell(row, "Condition_Type") == "1" ? "Base Filters: " + FilterCell(row, "Condition_Name")
                                                    : FilterCell(row, "Condition_Caption");
}

// One notch of the mouse wheel over a widget's middle; a negative count turns it towards the player.
void TurnWheelOver(QWidget* view, int notches) {
    const QPointF at = view->rect().center();
    QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view, &wheel);
}

// The same over the grid's cells.
void TurnWheel(QTableView* grid, int notches) { TurnWheelOver(grid->viewport(), notches); }

// What moves the cells of a filter grid under the overlay edit.
enum class TGridMove { Wheel, ScrollBar, Keys, ColumnResize, WindowResize };

}  // namespace

Q_DECLARE_METATYPE(TGridMove)

class FilterGridsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramFixture> app_;

    // Ticks the filter of `tag` on the page shown, as a click on its check box does.
    void Tick(TfrmMaim& w, int tag, bool on) {
        const int row = GridRowOfTag(tag);
        QVERIFY2(row >= 0, qPrintable(QString("tag %1 not on the page").arg(tag)));
        const QModelIndex cell = w.FiltersSource->index(row, ColumnTitled(w.FiltersSource, "Checked"));
        QVERIFY(w.FiltersSource->flags(cell) & Qt::ItemIsUserCheckable);
        w.FiltersSource->setData(cell, on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }

private slots:
    void init() { app_ = std::make_unique<ProgramFixture>(); }
    void cleanup() { app_.reset(); }

    void startUpTakesTheLast20DrawingsAndTheMenuOtherCounts() {
        WriteTestLottery(*app_, 4, TwentyFiveDrawings());
        TfrmMaim& w = app_->Start();
        QCOMPARE(w.RzPageControl2->currentWidget(), w.TabSheet4);
        auto rows = FilterRows();
        for (const auto& [tag, row] : rows) QCOMPARE(row.includePos, std::string("1 2 3 4"));
        QCOMPARE(rows[6].condition, std::string("1-8"));  // Number Sum, bonus left out
        QCOMPARE(rows[41].condition, std::string("1 2 3 4 5 6 7 8"));
        QCOMPARE(rows[42].condition, std::string("0"));
        QCOMPARE(rows[25].condition, std::string(""));  // advanced kinds keep theirs
        // The grid shows the base rows with their new values.
        const int sumRow = GridRowOfTag(6);
        QVERIFY(sumRow >= 0);
        QCOMPARE(GridRowOfTag(25), -1);
        QCOMPARE(w.FiltersSource->data(w.FiltersSource->index(sumRow, ColumnTitled(w.FiltersSource, "Condition")))
                     .toString(),
                 QString("1-8"));

        // From the advanced page the command shows the base page again. (A lottery folder's
        // first Current_Set.ini chooses no drawing, which would take the oldest five.)
        TfrmMaim::SetItemIndex(w.ComboDrawndata, 24);
        w.RzPageControl2->setCurrentWidget(w.TabSheet5);
        QVERIFY(GridRowOfTag(25) >= 0);
        w.GenerateDefaultConditionLeast5Drawings1->trigger();
        QCOMPARE(w.RzPageControl2->currentWidget(), w.TabSheet4);
        QCOMPARE(GridRowOfTag(25), -1);
        QCOMPARE(DataMod->QueFilters.RecNo(), 1);
        rows = FilterRows();
        QCOMPARE(rows[6].condition, std::string("6-8"));
        QCOMPARE(rows[41].condition, std::string("6 7 8"));

        // The current drawing: the popup names it, and its values are single ones.
        TfrmMaim::SetItemIndex(w.ComboDrawndata, 4);
        emit w.PopupMenu2->aboutToShow();
        QCOMPARE(w.GenerateCurrentDrawingsCondition1->text(), QString("Generate Current Drawings Conditions(d4)"));
        w.GenerateCurrentDrawingsCondition1->trigger();
        rows = FilterRows();
        QCOMPARE(rows[6].condition, std::string("1"));
        QCOMPARE(rows[21].condition, std::string("10"));  // 1 0 0 0 against 1 0 0 0: 1 + 3 * 3 pairs

        w.Default1->trigger();  // the newest 20 up to the chosen line 4: the first 20 lines
        QCOMPARE(FilterRows()[41].condition, std::string("0 1 2 3 4 5 6"));
    }

    void aMissingDrawingsFileChangesNothing() {
        WriteTestLottery(*app_, 4, TwentyFiveDrawings());
        QFile::remove(QString::fromStdString(*app_ / "Drawings/Test.dat"));
        TfrmMaim& w = app_->Start();
        w.GenerateDefaultConditionTheLast50Drawings1->trigger();
        for (const auto& [tag, row] : FilterRows()) {
            QCOMPARE(row.condition, std::string(""));
            QCOMPARE(row.includePos, std::string(""));
        }
    }

    void anUnreadableDrawingIsShownAndTheStartGoesOn() {
        WriteTestLottery(*app_, 4, TwentyFiveDrawings() + "d25 1 two 3 4\r\n");
        app_->WriteFile(std::string(kLottery) + "/Current_Set.ini",
                        "[LotteryParam]\r\nProgramName=Corvane\r\nRightCountValue=OR\r\n");
        MessageBoxAnswerer shown;
        shown.answers = {QMessageBox::Ok};
        TfrmMaim& w = app_->Start();
        QTRY_COMPARE(shown.boxes.size(), 1);
        QCOMPARE(shown.boxes[0].text, QString::fromStdString(Lottery().DrawingsFile) +
                                          ", line 26 'd25 1 two 3 4': 'two' is not a valid drawing number");
        // The defaults come from the twenty drawings before it.
        QCOMPARE(FilterRows()[6].condition, std::string("1-8"));
        QCOMPARE(w.ComboRight->currentText(), QString("OR"));  // the saved state is restored
    }

    void ticksAreCountedOverBothPages() {
        WriteTestLottery(*app_, 4, TwentyFiveDrawings());
        TfrmMaim& w = app_->Start();
        Tick(w, 1, true);
        Tick(w, 41, true);
        QCOMPARE(w.DBGridEhFBase->toolTip(), QString("Total Selected: 2 Filters"));
        w.RzPageControl2->setCurrentWidget(w.TabSheet5);
        Tick(w, 25, true);
        QCOMPARE(w.DBGridEhAdv1->toolTip(), QString("Total Selected: 3 Filters"));
        QCOMPARE(w.DBGridEhAdv1->statusTip(), QString("Total Selected: 3 Filters"));
        auto rows = FilterRows();
        QCOMPARE(rows[41].checked, std::string("1"));
        QCOMPARE(rows[25].checked, std::string("1"));
        Tick(w, 25, false);
        QCOMPARE(w.DBGridEhAdv1->toolTip(), QString("Total Selected: 2 Filters"));

        // Select All and Unselect All work on the page shown.
        w.SelectAllFilters2->trigger();
        rows = FilterRows();
        int ticked = 0;
        for (const auto& [tag, row] : rows) {
            QCOMPARE(row.checked, std::string(row.type == "1" && tag != 1 && tag != 41 ? "0" : "1"));
            ticked += row.checked == "1";
        }
        // The count follows Select All and Unselect All too.
        QCOMPARE(w.DBGridEhAdv1->toolTip(), QString("Total Selected: %1 Filters").arg(ticked));
        w.RzPageControl2->setCurrentWidget(w.TabSheet4);
        w.UnselectAllFilters1->trigger();
        ticked = 0;
        for (const auto& [tag, row] : FilterRows()) {
            QCOMPARE(row.checked, std::string(row.type == "1" ? "0" : "1"));
            ticked += row.checked == "1";
        }
        QCOMPARE(w.DBGridEhFBase->toolTip(), QString("Total Selected: %1 Filters").arg(ticked));
    }

    void filterNamesAreNeverCutAndFillTheGrid() {
        WriteTestLottery(*app_, 4, TwentyFiveDrawings());
        TfrmMaim& w = app_->Start();
        for (QTableView* grid : {w.DBGridEhFBase, w.DBGridEhAdv1}) {
            w.RzPageControl2->setCurrentWidget(grid == w.DBGridEhFBase ? w.TabSheet4 : w.TabSheet5);
            QTRY_VERIFY(grid->isVisible());
            const int name = 2;  // Filter Name
            const QAbstractItemView* view = grid;
            QVERIFY2(grid->columnWidth(name) >= view->sizeHintForColumn(name),
                     qPrintable(QString("%1 < %2").arg(grid->columnWidth(name)).arg(view->sizeHintForColumn(name))));
            // The columns fill the grid: no empty band.
            int shown = 0;
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                if (!grid->isColumnHidden(c)) shown += grid->columnWidth(c);
            QVERIFY(shown >= grid->viewport()->width());
            // The condition column stays in view beside the names, with its title.
            const int condition = 6;
            QVERIFY(!grid->isColumnHidden(condition));
            QCOMPARE(grid->model()->headerData(condition, Qt::Horizontal).toString(), QString("Condition"));
            QVERIFY(grid->columnWidth(condition) >= 70);
            QVERIFY(grid->columnViewportPosition(condition) + grid->columnWidth(condition) <= grid->viewport()->width());
        }
        // Maximised, the spare width goes to the conditions; the names keep their longest text's width.
        w.showMaximized();
        w.RzPageControl2->setCurrentWidget(w.TabSheet4);
        QTableView* grid = w.DBGridEhFBase;
        const int before = grid->viewport()->width();
        QTRY_VERIFY(grid->viewport()->width() > before || w.isMaximized());
        QCoreApplication::processEvents();
        const QAbstractItemView* view = grid;
        const int longest = std::max({93, view->sizeHintForColumn(2), grid->horizontalHeader()->sectionSizeHint(2)});
        QVERIFY2(grid->columnWidth(2) <= longest,
                 qPrintable(QString("%1 > %2").arg(grid->columnWidth(2)).arg(longest)));
        QVERIFY2(grid->columnWidth(6) > 70, qPrintable(QString::number(grid->columnWidth(6))));
    }

    void theStatusPaneFollowsTheHintOfTheControlUnderThePointer() {
        WriteTestLottery(*app_, 4, TwentyFiveDrawings());
        TfrmMaim& w = app_->Start();
        // As when the pointer rests on the grid: entering it showed its hint.
        w.DBGridEhFBase->setAttribute(Qt::WA_UnderMouse);
        w.DBGridEhFBase->viewport()->setAttribute(Qt::WA_UnderMouse);
        QStatusTipEvent enter(w.DBGridEhFBase->statusTip());
        QCoreApplication::sendEvent(w.DBGridEhFBase, &enter);
        QCOMPARE(w.RzFieldStatus->text(), w.DBGridEhFBase->statusTip());
        Tick(w, 1, true);
        QCOMPARE(w.RzFieldStatus->text(), QString("Total Selected: 1 Filters"));
        // A hint changed on a control the pointer is not over leaves the pane alone.
        TfrmMaim::SetHint(w.DBGridEhTickets, "Current Page: 9");
        QCOMPARE(w.RzFieldStatus->text(), QString("Total Selected: 1 Filters"));
    }

    void thePositionOneRowCannotBeTickedOnAPick3Lottery() {
        WriteTestLottery(*app_, 3, "d1 1 2 3\r\nd2 4 5 6\r\n");
        TfrmMaim& w = app_->Start();
        Tick(w, 41, true);
        Tick(w, 42, true);
        auto rows = FilterRows();
        QCOMPARE(rows[41].checked, std::string("0"));
        QCOMPARE(rows[42].checked, std::string("1"));
        QCOMPARE(w.DBGridEhFBase->toolTip(), QString("Total Selected: 1 Filters"));
        QCOMPARE(rows[41].condition, std::string(""));
        QCOMPARE(rows[41].includePos, std::string("1 2 3"));
        QCOMPARE(rows[42].condition, std::string("1 4"));
        w.SelectAllFilters1Click();
        QCOMPARE(FilterRows()[41].checked, std::string("0"));
    }

    void clearAsksFirst() {
        WriteTestLottery(*app_, 4, TwentyFiveDrawings());
        TfrmMaim& w = app_->Start();
        MessageBoxAnswerer asked;
        asked.answers = {QMessageBox::No};
        w.ClearFiltersValue1->trigger();
        QCOMPARE(asked.boxes.size(), 1);
        QCOMPARE(asked.boxes[0].title, QString("Clear ?"));
        QCOMPARE(asked.boxes[0].text, QString("Really clear filters value ?"));
        QCOMPARE(FilterRows()[6].condition, std::string("1-8"));

        asked.answers = {QMessageBox::Yes};
        w.ClearFiltersValue2->trigger();  // the menu bar's item runs the same command
        QCOMPARE(asked.boxes.size(), 2);
        for (const auto& [tag, row] : FilterRows())
            if (row.type == "1") {
                QCOMPARE(row.condition, std::string(""));
                QCOMPARE(row.includePos, std::string(" "));
            }
    }

    void theConditionEditStandsOverTheSelectedConditionCell() {
        WriteTestLottery(*app_, 4, TwentyFiveDrawings());
        TfrmMaim& w = app_->Start();
        const int row = GridRowOfTag(6);
        const int condition = ColumnTitled(w.FiltersSource, "Condition");
        w.DBGridEhFBase->setCurrentIndex(w.FiltersSource->index(row, condition));
        QVERIFY(w.condDBEditEh->isVisible());
        QCOMPARE(w.condDBEditEh->text(), QString("1-8"));
        QCOMPARE(DataMod->QueFilters.RecNo(), row + 1);  // the grid's row is the current filter
        QCOMPARE(w.condDBEditEh->geometry().size(), w.DBGridEhFBase->visualRect(w.DBGridEhFBase->currentIndex()).size());
        {
            // The edit's button opens the base filter editor on the row; closing it writes nothing.
            MessageBoxAnswerer watch;
            QString caption;
            watch.otherWindow = [&caption](QWidget* window) {
                caption = window->windowTitle();
                window->close();
            };
            w.condDBEditEhEditButton->trigger();
            QCOMPARE(caption, QString("Base Filters: Number Sum"));
            QCOMPARE(FilterRows()[6].condition, std::string("1-8"));
            QVERIFY(w.condDBEditEh->isVisible());
        }
        {
            // Ok writes the condition, and the edit over the cell shows it at once.
            MessageBoxAnswerer watch;
            watch.otherWindow = [](QWidget* window) {
                auto* text = window->findChild<QLineEdit*>("filterEdit");
                auto* ok = window->findChild<QPushButton*>("BitBtnOk");
                if (!text || !ok) return;
                text->setText("2-9");
                ok->click();
            };
            w.condDBEditEhEditButton->trigger();
            QCOMPARE(FilterRows()[6].condition, std::string("2-9"));
            QCOMPARE(w.condDBEditEh->text(), QString("2-9"));
        }

        // The Filter Name cell names the filter in both grids' hints and hides the edit.
        const QModelIndex name = w.FiltersSource->index(row, ColumnTitled(w.FiltersSource, "Filter Name"));
        w.DBGridEhFBase->setCurrentIndex(name);
        emit w.DBGridEhFBase->clicked(name);
        QVERIFY(!w.condDBEditEh->isVisible());
        QCOMPARE(w.DBGridEhFBase->toolTip(), QString("Filter Name: Number Sum"));
        QCOMPARE(w.DBGridEhAdv1->toolTip(), QString("Filter Name: Number Sum"));

        // Entering the tickets grid's columns moves a filter grid off its Condition column.
        w.DBGridEhFBase->setCurrentIndex(w.FiltersSource->index(row, condition));
        QVERIFY(w.condDBEditEh->isVisible());
        w.DBGridEhTicketsColEnter();
        QCOMPARE(w.DBGridEhFBase->currentIndex().column(), ColumnTitled(w.FiltersSource, "Filter Name"));
        QVERIFY(!w.condDBEditEh->isVisible());
    }

    // A command that moves the filter query moves the grid's current row with it: the overlay edit
    // stands over the row its "..." edits, never over another.
    void theEllipsisEditsTheRowItStandsOverAfterDefaultConditions_data() {
        QTest::addColumn<QString>("command");
        for (const char* name :
             {"Default1", "GenerateCurrentDrawingsCondition1", "GenerateDefaultConditionLeast2Drawings1",
              "GenerateDefaultConditionLeast3Drawings1", "GenerateDefaultConditionLeast5Drawings1",
              "GenerateDefaultConditionLeast20Drawings1", "GenerateDefaultConditionLeast30Drawings1",
              "GenerateDefaultConditionTheLast50Drawings1", "BuildDefaultValue1"})
            QTest::newRow(name) << QString(name);
    }
    void theEllipsisEditsTheRowItStandsOverAfterDefaultConditions() {
        QFETCH(QString, command);
        WriteTestLottery(*app_, 4, TwentyFiveDrawings());
        TfrmMaim& w = app_->Start();
        TfrmMaim::SetItemIndex(w.ComboDrawndata, 24);
        ClickConditionCell(w, 3);  // High
        QCOMPARE(RowUnderConditionEdit(w), GridRowOfTag(3));

        auto* action = w.findChild<QAction*>(command);
        QVERIFY(action);
        emit w.PopupMenu2->aboutToShow();
        action->trigger();

        // The query's current row is the grid's current row.
        QVERIFY(w.DBGridEhFBase->currentIndex().isValid());
        QCOMPARE(DataMod->QueFilters.RecNo(), w.DBGridEhFBase->currentIndex().row() + 1);
        const int under = RowUnderConditionEdit(w);
        QVERIFY2(under >= -1, qPrintable(QString("the edit stands apart from the current cell (%1)").arg(under)));
        if (under == -1) return;  // closed: nothing to click
        QCOMPARE(EditThroughTheEllipsis(w, "2 5 9"), "Base Filters: " + FilterCell(under, "Condition_Name"));
        for (int row = 0; row < DataMod->QueFilters.RecordCount(); ++row)
            QCOMPARE(FilterCell(row, "Condition") == "2 5 9", row == under);
        QCOMPARE(w.condDBEditEh->text(), QString("2 5 9"));
    }

    // The player's path: the wheel turned over the grid after a click on High's Condition cell.
    void theWheelTakesTheConditionEditWithItsRow() {
        WriteTestLottery(*app_, 4, TwentyFiveDrawings());
        TfrmMaim& w = app_->Start();
        QTableView* grid = w.DBGridEhFBase;
        const int high = GridRowOfTag(3);
        QCOMPARE(high, 2);  // three rows of the wheel take it out of view
        ClickConditionCell(w, 3);
        QCOMPARE(ConditionEditFault(w, grid), QString());
        QCOMPARE(RowDrawnUnderConditionEdit(w, grid), high);

        TurnWheel(grid, -1);
        QVERIFY(grid->rowAt(0) > high);
        QCOMPARE(ConditionEditFault(w, grid), QString());
        QCOMPARE(RowDrawnUnderConditionEdit(w, grid), -1);
        // High is written while out of view, as an editor's Ok writes it.
        QCOMPARE(DataMod->QueFilters.RecNo(), high + 1);
        DataMod->QueFilters.Edit();
        DataMod->QueFilters.FieldByName("Condition").SetAsString("2-3");
        DataMod->QueFilters.Post();

        // Back in view, the edit is over High again with its new value, and its "..." edits High alone.
        TurnWheel(grid, 1);
        QCOMPARE(w.condDBEditEh->text(), QString("2-3"));
        QCOMPARE(ConditionEditFault(w, grid), QString());
        QCOMPARE(RowDrawnUnderConditionEdit(w, grid), high);
        QCOMPARE(EditThroughTheEllipsis(w, "1-2"), "Base Filters: " + FilterCell(high, "Condition_Name"));
        for (int row = 0; row < DataMod->QueFilters.RecordCount(); ++row)
            QCOMPARE(FilterCell(row, "Condition") == "1-2", row == high);
    }

    // The wheel turned over the edit itself scrolls the grid under it, not the window around it.
    void theWheelOverTheConditionEditScrollsTheGrid() {
        WriteTestLottery(*app_, 4, TwentyFiveDrawings());
        TfrmMaim& w = app_->Start();
        // A window lower than its content, which scrolls it: the wheel could take the window instead.
        w.resize(w.width(), w.minimumSizeHint().height() / 2);
        QCoreApplication::processEvents();
        QTableView* grid = w.DBGridEhFBase;
        ClickConditionCell(w, 3);
        QVERIFY(!w.condDBEditEh->isHidden());
        auto* window = w.findChild<QScrollArea*>("ScrolledContent");
        QVERIFY(window);
        const int windowAt = window->verticalScrollBar()->value();
        const int top = grid->rowAt(0);
        TurnWheelOver(w.condDBEditEh, -1);
        QVERIFY2(grid->rowAt(0) > top, qPrintable(QString("the grid's top row stayed %1").arg(top)));
        QCOMPARE(window->verticalScrollBar()->value(), windowAt);
        TurnWheel(grid, 1);
        QCOMPARE(grid->rowAt(0), top);
    }

    // A row the grid shows in part has the part of the edit over it, its "..." included.
    void aRowPartlyInViewHasThePartOfTheEditOverIt() {
        WriteTestLottery(*app_, 4, TwentyFiveDrawings());
        TfrmMaim& w = app_->Start();
        QTableView* grid = w.DBGridEhFBase;
        QWidget* view = grid->viewport();
        const int rowHeight = grid->rowHeight(0);
        if (view->height() % rowHeight < rowHeight / 3) {
            // The last row shown should be cut well inside its height.
            const int viewHeight = view->height();
            w.resize(w.width(), w.height() + rowHeight / 2);
            QTRY_VERIFY(view->height() != viewHeight);
        }
        // The row shown last, first clicked a notch of the wheel lower.
        const int last = grid->rowAt(view->height() - 1);
        grid->verticalScrollBar()->setValue(3);
        ClickConditionCell(w, grid, last);
        TurnWheel(grid, 1);
        QCOMPARE(grid->rowAt(0), 0);
        const QRect cell = grid->visualRect(grid->currentIndex());
        QVERIFY(cell.top() < view->height() && cell.bottom() >= view->height());
        QCOMPARE(ConditionEditFault(w, grid), QString());
        QCOMPARE(w.condDBEditEh->mask().boundingRect(), QRect(0, 0, cell.width(), view->height() - cell.top()));
        QCOMPARE(RowDrawnUnderConditionEdit(w, grid), last);
        QCOMPARE(CaptionOpenedByTheEllipsis(w), EditorCaption(last));
        // Wholly in view again, the whole edit shows.
        TurnWheel(grid, -1);
        QCOMPARE(ConditionEditFault(w, grid), QString());
        QVERIFY(w.condDBEditEh->mask().isEmpty());
    }

    // Whatever moves a grid's cells takes the overlay edit with its row, or hides it while the
    // row is out of view; its "..." opens the editor of the row drawn under it. The read-only
    // grid of "Advanced 2" has no overlay edit.
    void theConditionEditFollowsItsRow_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<TGridMove>("move");
        const std::pair<const char*, TGridMove> moves[] = {{"wheel", TGridMove::Wheel},
                                                           {"scroll bar", TGridMove::ScrollBar},
                                                           {"keys", TGridMove::Keys},
                                                           {"column resize", TGridMove::ColumnResize},
                                                           {"window resize", TGridMove::WindowResize}};
        const char* const pages[] = {"Base Filters", "Advanced Filters", "Advanced 2"};
        for (int page = 0; page < 3; ++page)
            for (const auto& [name, move] : moves) QTest::addRow("%s, %s", pages[page], name) << page << move;
    }
    void theConditionEditFollowsItsRow() {
        QFETCH(int, page);
        QFETCH(TGridMove, move);
        WriteTestLottery(*app_, 4, TwentyFiveDrawings());
        TfrmMaim& w = app_->Start();
        QTableView* const grids[] = {w.DBGridEhFBase, w.DBGridEhAdv1, w.DBGridEhAdv2};
        QTableView* grid = grids[page];
        // Every advanced filter twice: more rows than the grid shows, as on the base page.
        DataMod->daConnect.Execute(
            "insert into Filters select ID + 100, Checked, Condition_Caption, Condition_Name, Condition_Type, "
            "Condition_Tag, \"Condition\", Condition_Memo, IncludePos, HoldRemove, Remark from Filters "
            "where Condition_Type <> '1'");
        w.RzPageControl2->setTabVisible(page, true);
        w.RzPageControl2->setCurrentIndex(page);
        w.RzPageControl2Change();
        QTRY_VERIFY(grid->isVisible());
        QVERIFY(grid->verticalScrollBar()->maximum() >= 10);
        const int row = 4;
        ClickConditionCell(w, grid, row);
        QCOMPARE(grid->currentIndex().row(), row);
        const bool overlaid = grid != w.DBGridEhAdv2;
        if (overlaid) QCOMPARE(ConditionEditFault(w, grid), QString());

        const QSize view = grid->viewport()->size();
        switch (move) {
        case TGridMove::Wheel:  // three rows: the row stays in view, higher up
            TurnWheel(grid, -1);
            QCOMPARE(grid->rowAt(0), 3);
            break;
        case TGridMove::ScrollBar:  // a page: the row leaves the view
            grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
            QVERIFY(grid->rowAt(0) > row);
            break;
        case TGridMove::Keys:
            QTest::keyClick(grid, Qt::Key_PageDown);
            QVERIFY(grid->currentIndex().row() > row);
            QVERIFY(grid->rowAt(0) > 0);
            break;
        case TGridMove::ColumnResize: {
            QHeaderView* titles = grid->horizontalHeader();
            const int name = ColumnTitled(w.FiltersSource, "Filter Name");
            titles->resizeSection(name, titles->sectionSize(name) + 30);
            break;
        }
        case TGridMove::WindowResize:
            w.resize(w.width() + 120, w.height() - 40);
            QTRY_VERIFY(grid->viewport()->size() != view);
            break;
        }
        if (!overlaid) {
            QVERIFY(!w.condDBEditEh->isVisible());
            return;
        }
        QCOMPARE(ConditionEditFault(w, grid), QString());
        const int drawn = RowDrawnUnderConditionEdit(w, grid);
        if (drawn < 0) return;  // out of view: nothing to click
        QCOMPARE(CaptionOpenedByTheEllipsis(w), EditorCaption(drawn));
    }

    // Select All and Unselect All keep the filter the player stands on, and its overlay edit.
    void selectAllAndUnselectAllKeepTheCurrentFilter() {
        WriteTestLottery(*app_, 4, TwentyFiveDrawings());
        TfrmMaim& w = app_->Start();
        ClickConditionCell(w, 2);  // Even
        const int even = GridRowOfTag(2);
        QVERIFY(even > 0);
        for (QAction* command :
             {w.SelectAllFilters2, w.UnselectAllFilters1, w.SelectAllFilters1, w.UnselectAllFilters2}) {
            command->trigger();
            QCOMPARE(w.DBGridEhFBase->currentIndex().row(), even);
            QCOMPARE(DataMod->QueFilters.RecNo(), even + 1);
            QCOMPARE(RowUnderConditionEdit(w), even);
        }
        // A page change in the tickets grid leaves it there too.
        TicketBuildSpec spec;
        spec.DigitCount = 4;
        spec.FileName = Lottery().TicketsFile;
        spec.Digits1 = {"1", "2"};
        spec.Digits2 = spec.Digits3 = spec.Digits4 = {"0", "1", "2", "3", "4"};
        BuildAllCombinations(spec);
        w.FullReload();
        w.BitBtnNext->click();
        QCOMPARE(RowUnderConditionEdit(w), even);
        QCOMPARE(EditThroughTheEllipsis(w, "1-2"), "Base Filters: " + FilterCell(even, "Condition_Name"));
        QCOMPARE(FilterRows()[2].condition, std::string("1-2"));
        QVERIFY(FilterRows()[1].condition != "1-2");  // Odd, the first row, is not touched
    }

    void workingStateComesBackAtTheNextStart() {
        WriteTestLottery(*app_, 4, TwentyFiveDrawings());
        // 250 tickets: three pages.
        TicketBuildSpec spec;
        spec.DigitCount = 4;
        spec.FileName = *app_ / "Data/Tickets.Txt";
        spec.Digits1 = {"1", "2"};
        spec.Digits2 = {"0", "1", "2", "3", "4"};
        spec.Digits3 = {"0", "1", "2", "3", "4"};
        spec.Digits4 = {"0", "1", "2", "3", "4"};
        BuildAllCombinations(spec);
        {
            TfrmMaim& w = app_->Start();
            Lottery().PosSelection1 = {"0", "3", "7"};
            Lottery().PosSelection3 = {"9"};
            TfrmMaim::SetItemIndex(w.ComboDrawndata, 7);
            w.ComboRight->setEditText("OR");
            Lottery().CurrentPage = 2;
            w.GenRzPageControl->setCurrentIndex(2);
            TfrmMaim::SetItemIndex(w.randomRzComboBox, 3);
            app_->Quit();
        }
        TRzRegIniFile ini(*app_ / (std::string(kLottery) + "/Current_Set.ini"));
        QCOMPARE(ini.ReadString("LotteryParam", "SelectedNumbers_1", ""), std::string("0 3 7"));
        QCOMPARE(ini.ReadInteger("LotteryParam", "Width", 0), 895);

        app_->ResetLottery();
        TfrmMaim& w = app_->Start();
        QCOMPARE(w.ComboDrawndata->currentIndex(), 7);
        QCOMPARE(w.RzGlyphStatus1->text(), QString("d7 - 2 0 0 0 9"));
        QCOMPARE(Lottery().LastDrawn, (std::vector<int>{2, 0, 0, 0, 9}));
        QCOMPARE(w.ComboRight->currentText(), QString("OR"));
        QCOMPARE(w.GenRzPageControl->currentIndex(), 2);
        QCOMPARE(w.randomRzComboBox->currentIndex(), 3);
        QCOMPARE(Lottery().PosSelection1, (std::vector<std::string>{"0", "3", "7"}));
        QCOMPARE(Lottery().PosSelection3, (std::vector<std::string>{"9"}));
        QVERIFY(w.MemInfo->toPlainText().startsWith("Position 1:  0 3 7\n"));
        QCOMPARE(Lottery().TotalPages, 3);
        QCOMPARE(Lottery().TicketCount, 250);
        QCOMPARE(Lottery().CurrentPage, 2);
        QCOMPARE(w.LabelPage->text(), QString("Total: 3 Pages."));
        QCOMPARE(w.LabelTotal->text(), QString("Total: 250 Tickets."));
        QCOMPARE(w.DBGridEhTickets->toolTip(), QString("Current Page: 2"));
        // The grid shows that page, read from the tickets file.
        QCOMPARE(DataMod->QueTickets.RecordCount(), 100);
        DataMod->QueTickets.First();
        QCOMPARE(DataMod->QueTickets.FieldByName("ID").AsInteger(), 101);
        // The filter query holds the rows of the page shown.
        QCOMPARE(GridRowOfTag(25), -1);
        QVERIFY(GridRowOfTag(6) >= 0);
    }

    void countersFollowTheTicketsFileNotTheSavedState() {
        WriteTestLottery(*app_, 4, TwentyFiveDrawings());
        app_->WriteFile(std::string(kLottery) + "/Current_Set.ini",
                        "[LotteryParam]\r\nProgramName=Corvane\r\ni_TotalPage=40\r\ng_iCurrentPage=17\r\n"
                        "iz_Count=4000\r\n");
        {
            // A page left in the table from a tickets file that is gone.
            TADOConnection db;
            db.Open(*app_ / "Data/Quintara_data.mdb");
            db.Execute("insert into Tickets (ID, Tickets, Tag) values (?, ?, ?)",
                       {int64_t{1601}, std::string("1 2 3 4"), std::string("")});
        }
        TfrmMaim& w = app_->Start();
        QCOMPARE(DataMod->QueTickets.RecordCount(), 0);
        QCOMPARE(Lottery().TotalPages, 0);
        QCOMPARE(Lottery().TicketCount, 0);
        QCOMPARE(Lottery().CurrentPage, 1);
        QCOMPARE(w.LabelPage->text(), QString("Total: 0 Pages."));
        QCOMPARE(w.DBGridEhTickets->toolTip(), QString("Current Page: 1"));
    }

    void aFileWithoutTheKeysGivesTheDefaults() {
        WriteTestLottery(*app_, 4, TwentyFiveDrawings());
        app_->WriteFile(std::string(kLottery) + "/Current_Set.ini", "[LotteryParam]\r\nProgramName=Corvane\r\n");
        TfrmMaim& w = app_->Start();
        QCOMPARE(w.ComboDrawndata->currentIndex(), 24);  // no index saved: the newest drawing
        QCOMPARE(Lottery().LastDrawn, (std::vector<int>{8, 0, 0, 0, 9}));
        QCOMPARE(w.ComboRight->currentText(), QString("AND"));
        QCOMPARE(w.LabelPage->text(), QString("Total: 0 Pages."));
        QCOMPARE(w.LabelTotal->text(), QString("Total: 0 Tickets."));
        QCOMPARE(w.GenRzPageControl->currentIndex(), 0);
        QCOMPARE(w.randomRzComboBox->currentText(), QString("1"));
        QVERIFY(Lottery().PosSelection1.empty());
        QCOMPARE(w.windowTitle(), QString("Corvane"));
    }
};

QTEST_MAIN(FilterGridsTest)
#include "FilterGridsTest.moc"
