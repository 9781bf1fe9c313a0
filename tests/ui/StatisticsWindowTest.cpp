// The statistics window over a small history: opening from the main window, the range and
// positions, every page (hidden tabs included), page options, failures and closing.
#include "common/UiTestSupport.h"
#include "conditions/ui/U_adv2Form.h"
#include "evaluation/FilterKinds.h"
#include "platform/Exceptions.h"
#include "lottery/LotterySettings.h"
#include "lottery/U_DataMod.h"
#include "app/U_Main.h"
#include "widgets/U_IdleWrites.h"
#include "widgets/U_ProgressForm.h"
#include "statistics/StatisticPages.h"
#include "statistics/ui/U_GridReport.h"
#include "statistics/ui/U_StatisticForm.h"

#include <QChart>
#include <QCheckBox>
#include <QChartView>
#include <QAction>
#include <QComboBox>
#include <QLineSeries>
#include <QScrollBar>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

// The player clicks the cell of the grid.
void ClickCell(QTableView* grid, int row, int column) {
    // Waits until the grid's window is on screen, because a click on a window that was never
    // exposed does not reach the viewport; scrolling first puts the cell inside the viewport, and
    // processing events lets the scroll take effect before its rectangle is read.
    QVERIFY(QTest::qWaitForWindowExposed(grid->window()));
    grid->scrollTo(grid->model()->index(row, column));
    QCoreApplication::processEvents();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, column)).center());
}

// The player clicks `control` of a top-level window: through the window system, where a modal
// dialog blocks every window that is not its own.
void ClickInWindow(QWidget* control, QPoint at) {
    // The click goes to the top-level QWindow rather than straight to the widget, so Qt applies
    // modal blocking just as it does for a real click; the point is mapped into that window's
    // coordinates for the same reason.
    QWidget* window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control->mapTo(window, at));
}

// The player clicks tab `t`, first scrolling the tab bar with its arrows until the tab shows.
void ClickTab(QTabBar* tabs, int t) {
    // The loop is bounded by the tab count, so a tab that never comes into view ends the scrolling
    // instead of looping forever; the click below then lands wherever the tab sits.
    for (int i = 0; i < tabs->count(); ++i) {
        const QPoint at = tabs->tabRect(t).center();
        // A tab counts as showing when its centre lies inside the bar and no child widget covers
        // it; the bar's scroll arrows are such children.
        if (tabs->rect().contains(at) && !tabs->childAt(at)) break;
        // Scrolls towards the tab: a centre right of the bar's middle uses the right arrow,
        // otherwise the left one.
        const bool right = at.x() > tabs->width() / 2;
        for (QToolButton* arrow : tabs->findChildren<QToolButton*>(right ? "ScrollRightButton" : "ScrollLeftButton"))
            ClickInWindow(arrow, arrow->rect().center());
    }
    ClickInWindow(tabs, tabs->tabRect(t).center());
}

// The memo stored in the row of `tag`.
std::string MemoOfTag(TConditionTag tag) {
    TADOQuery q(&DataMod->daConnect);
    q.SetSQL("select Condition_Memo from Filters where Condition_Tag = ?");
    // Binds the tag's number as a text parameter and returns the first field of the first row the
    // query opens.
    q.Open({std::to_string(TagNumber(tag))});
    return q.Fields(0).AsString();
}

// Tells `seen` of every event the application delivers while it lives.
class EventLog : public QObject {
public:
    explicit EventLog(std::function<void(QObject*, QEvent*)> seen) : seen_(std::move(seen)) {
        // Filters the whole application, so the callback sees events for every object, not only
        // one widget.
        qApp->installEventFilter(this);
    }
    // Removing the filter when the log dies keeps the callback, which may capture a test's locals,
    // from running after those locals are gone.
    ~EventLog() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* to, QEvent* e) override {
        seen_(to, e);
        // Returning false only observes: every event still reaches its receiver.
        return false;
    }

private:
    std::function<void(QObject*, QEvent*)> seen_;
};

// The rows work table `table` holds.
int TableRows(const std::string& table) {
    TADOQuery q(&DataMod->daConnect);
    // The table name is pasted into the statement, so it must be a bare table name; only fixed
    // work table names are passed in.
    q.SetSQL("select count(*) from " + table);
    q.Open();
    return q.Fields(0).AsInteger();
}

// Collects the grid's horizontal header titles in column order; with `visibleOnly` set, hidden
// columns are left out.
QStringList Titles(const QTableView* grid, bool visibleOnly) {
    QStringList out;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (!visibleOnly || !grid->isColumnHidden(c)) out << grid->model()->headerData(c, Qt::Horizontal).toString();
    return out;
}

}  // namespace

class StatisticsWindowTest : public QObject {
    Q_OBJECT

private:
    // Recreated by init and released by cleanup, so each test starts from its own program and
    // history.
    std::unique_ptr<ProgramFixture> app_;

    // The tests rely on this reading null once the statistics window has been destroyed.
    TstatisticForm* Form() { return statisticForm.data(); }

private slots:
    void init() {
        app_ = std::make_unique<ProgramFixture>();
        // Three numbers plus one bonus, each from 0 to 9, over 25 drawings dated 1/1/2020 to
        // 1/25/2020; the position list therefore has four entries and each position has ten
        // digits.
        Lottery().DigitCount = 3;
        Lottery().BonusCount = 1;
        Lottery().MaxNumber = 9;
        UseDrawings(*app_, DigitRunHistory(25));
    }
    void cleanup() {
        // The statistics window is closed before the fixture goes, since the window is a child of
        // the fixture's main window.
        CloseStatisticForm();
        app_.reset();
    }

    void newWindowShowsTheLastTwentyDrawings() {
        TfrmMaim& main = app_->Window();
        main.BtnInsertImageClick();
        TstatisticForm* form = Form();
        QVERIFY(form);
        QVERIFY(Lottery().StatisticsFormOpen);
        QCOMPARE(form->parent(), &main);
        QCOMPARE(form->RzPageControl->ActivePageIndex(), 0);
        // One From entry per drawing; the default range is the last 20, so From starts at drawing
        // 25 − 20 + 1 = 6, that is 1/6/2020.
        QCOMPARE(form->fromComboBox->count(), 25);
        QCOMPARE(form->fromComboBox->currentText(), QString("1/6/2020"));
        QCOMPARE(form->toComboBox->currentText(), QString("1/25/2020"));
        QCOMPARE(form->totalLabel->text(), QString("Total: 20 Drawings"));
        QCOMPARE(form->seposCheckList->count(), 4);
        QStringList ticked;
        for (int i = 0; i < 4; ++i)
            ticked << (form->seposCheckList->item(i)->checkState() == Qt::Checked ? "x" : "-");
        // The three number positions are ticked and the bonus position is not, which gives the
        // positions {1, 2, 3} checked next.
        QCOMPARE(ticked, (QStringList{"x", "x", "x", "-"}));
        QCOMPARE(StatisticPositions, (std::vector<int>{1, 2, 3}));
        QTableView* grid = form->Grid(0);
        QCOMPARE(grid->model()->rowCount(), 20);
        QCOMPARE(GridCell(grid, 0, 0), QString("1/6/2020"));
        QCOMPARE(GridCell(grid, 0, 1), QString("5 6 7"));
        // The first row is 5 6 7, so its sum is 5 + 6 + 7 = 18.
        QCOMPARE(GridCell(grid, 0, 17), QString("18"));  // sum
        QVERIFY(grid->columnWidth(1) >= 60);             // and as wide as its title
        QVERIFY(!progresForm);

        // A page command while the window is open selects the page of the same window.
        main.SumAnalyze1Click();
        // No second window is made; the open one is reused and only switches page.
        QCOMPARE(Form(), form);
        QCOMPARE(form->RzPageControl->ActivePageIndex(), static_cast<int>(TStatisticPage::Sum));
        QCOMPARE(WorkTableName, std::string("SumA"));
        // Page 7's first statistic column holds the same sum, 18, as the Base grid's sum column
        // for the same row.
        QCOMPARE(GridCell(form->Grid(7), 0, 2), QString("18"));
        QCOMPARE(form->RzPageControl->Tabs()->tabText(form->RzPageControl->Tabs()->currentIndex()), QString("Sum"));
    }

    void everyPageIsRefilledWhenSelected_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("firstValue");  // field 2 of the first row
        // Each row gives the page index, the rows its grid must hold and the text of field 2 of
        // its first row; pages 3 and 13 have no tab.
        QTest::newRow("Base") << 0 << 20 << "0";
        QTest::newRow("Drawings Distributing") << 1 << 20 << "";
        QTest::newRow("Drawings") << 2 << 20 << "5";
        // Twenty-one rows: the twenty drawings plus the "Next Drawing" row that realHistory reads
        // at row 20.
        QTest::newRow("Hot-Cold (hidden tab)") << 3 << 21 << "0";
        QTest::newRow("Odd-Even") << 4 << 20 << "05 07 ";
        QTest::newRow("High-Low") << 5 << 20 << "-1";
        QTest::newRow("Successive") << 6 << 20 << "3";
        QTest::newRow("Sum") << 7 << 20 << "18";
        QTest::newRow("Distance") << 8 << 20 << "2";
        QTest::newRow("Range") << 9 << 20 << "0";
        QTest::newRow("AC") << 10 << 20 << "2";
        QTest::newRow("Divided") << 11 << 20 << "111";
        QTest::newRow("Multiple") << 12 << 20 << "11100";
        QTest::newRow("Appear Count (hidden tab)") << 13 << 10 << "03 04 05 06 07";
        QTest::newRow("Prior Drawings") << 14 << 20 << "0";
    }
    void everyPageIsRefilledWhenSelected() {
        QFETCH(int, page);
        QFETCH(int, rows);
        QFETCH(QString, firstValue);
        // Opened on another page first, so selecting `page` is a change.
        app_->Window().ComprehensiveAnalyze1Click();
        if (page == 0) app_->Window().SumAnalyze1Click();
        TstatisticForm* form = OpenStatisticForm(&app_->Window(), page);
        QCOMPARE(form->RzPageControl->ActivePageIndex(), page);
        QCOMPARE(WorkTableName, std::string(StatisticPageInfo(page).WorkTable));
        // The tab's visibility follows the page table, so a hidden page is still filled although
        // it has no tab.
        QCOMPARE(form->RzPageControl->TabVisible(page), StatisticPageInfo(page).TabVisible);
        QTableView* grid = form->Grid(page);
        QCOMPARE(grid->model()->rowCount(), rows);
        // The Appear Count page is checked in field 1, as its first row's field 2 is not the value
        // under test.
        QCOMPARE(GridCell(grid, 0, page == 13 ? 1 : 2), firstValue);
        QCOMPARE(form->totalLabel->text(), QString("Total: 20 Drawings"));
        QVERIFY(!progresForm);
    }

    void labelAndNumbersStayInView() {
        TstatisticForm* form = OpenStatisticForm(&app_->Window());
        QVERIFY(QTest::qWaitForWindowExposed(form));
        auto* grid = static_cast<TStatisticGrid*>(form->Grid(0));
        // Scrolling to column 32 moves the grid right, which would take the label and numbers
        // columns out of view if they were not frozen.
        grid->scrollTo(grid->model()->index(0, 32));
        QVERIFY(grid->horizontalScrollBar()->value() > 0);
        QTableView* frozen = grid->Frozen();
        QVERIFY(frozen->isVisible());
        // The frozen view covers exactly the first two columns, so its width equals their two
        // widths added.
        QCOMPARE(frozen->width(), grid->columnWidth(0) + grid->columnWidth(1));
        QStringList shown;
        for (int c = 0; c < frozen->model()->columnCount(); ++c)
            if (!frozen->isColumnHidden(c)) shown << frozen->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(shown, (QStringList{"Drawing", "Numbers"}));
        // The frozen titles lie exactly over the grid's own, so none of those peeks out beside them.
        for (int c = 0; c < 2; ++c) {
            QHeaderView* own = grid->horizontalHeader();
            QHeaderView* over = frozen->horizontalHeader();
            // Each frozen header section starts at the same height as the grid's own header.
            QCOMPARE(over->mapTo(grid, QPoint(over->sectionViewportPosition(c), 0)).y(),
                     own->mapTo(grid, QPoint(0, 0)).y());
            // The right edge of frozen section c sits at the viewport's left edge plus the widths
            // up to and including column c; for c = 1 that is the viewport x + width(0) +
            // width(1).
            QCOMPARE(over->mapTo(grid, QPoint(over->sectionViewportPosition(c) + over->sectionSize(c), 0)).x(),
                     grid->viewport()->mapTo(grid, QPoint(0, 0)).x() + grid->columnWidth(0) +
                         (c ? grid->columnWidth(1) : 0));
            QCOMPARE(over->height(), own->height());
        }
    }

    void pageLayouts() {
        TstatisticForm* form = OpenStatisticForm(&app_->Window(), static_cast<int>(TStatisticPage::Divided));
        // With divisor 5 the page shows one Residue column per remainder 0 to 4 after the label,
        // numbers and pattern columns: 3 + 5 = 8 titles.
        form->divRzComboBox->setCurrentText("5");
        QTableView* div = form->Grid(11);
        QCOMPARE(Titles(div, true), (QStringList{"Drawing", "Numbers", "Residue_Pattern", "Residue_0", "Residue_1",
                                                 "Residue_2", "Residue_3", "Residue_4"}));
        // One mark per residue: 5, 6 and 7 leave 0, 1 and 2 by 5, which gives 11100.
        QCOMPARE(GridCell(div, 0, 2), QString("11100"));  // 5 6 7
        form->divRzComboBox->setCurrentText("10");
        // Divisor 10 gives 3 + 10 = 13 visible titles, so the columns follow the divisor rather
        // than staying fixed.
        QCOMPARE(Titles(div, true).size(), 13);

        form->RzPageControl->SetActivePageIndex(static_cast<int>(TStatisticPage::Range));
        form->IntervalRzComboBox->setCurrentText("3");
        QTableView* range = form->Grid(9);
        // The interval value is the number of bands over 0 to 9; with 3 each band spans 3 digits
        // and the last one takes the rest: 0-2, 3-5, 6-9.
        QCOMPARE(Titles(range, true), (QStringList{"Drawing", "Numbers", "0-2", "3-5", "6-9"}));
        form->IntervalRzComboBox->setCurrentText("2");
        QCOMPARE(Titles(range, true), (QStringList{"Drawing", "Numbers", "0-4", "5-9"}));

        form->RzPageControl->SetActivePageIndex(static_cast<int>(TStatisticPage::DrawingsDistributing));
        QTableView* dist = form->Grid(1);
        QStringList digits;
        for (int b = 0; b < 3; ++b)
            for (int d = 0; d < 10; ++d) digits << QString::number(d);
        // One column per digit 0 to 9 for each of the three positions, 30 in all after the label
        // and numbers.
        QCOMPARE(Titles(dist, true), QStringList({"Drawing", "Numbers"}) + digits);
        // Column 12 is the first digit column of the second position, since columns 2 to 11 belong
        // to the first; it is drawn in green.
        QCOMPARE(dist->model()->headerData(12, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(0, 128, 0));

        form->RzPageControl->SetActivePageIndex(static_cast<int>(TStatisticPage::Drawings));
        QCOMPARE(Titles(form->Grid(2), true), (QStringList{"Drawing", "Numbers", "Position_1", "Position_2", "Position_3"}));

        form->RzPageControl->SetActivePageIndex(static_cast<int>(TStatisticPage::AppearCount));
        QTableView* appear = form->Grid(13);
        // Only six columns are visible on this page, and its numbers and field 2 columns are set
        // to 300 and 200 pixels wide.
        QCOMPARE(Titles(appear, true).size(), 6);
        QCOMPARE(appear->columnWidth(1), 300);
        QCOMPARE(appear->columnWidth(2), 200);
    }

    void menuItemsTabsAndChartGraph() {
        TfrmMaim& main = app_->Window();
        // The hidden "Chart/Graph" opens the window with the Base grid on its first statistic.
        main.ChartGraph1->trigger();
        TstatisticForm* form = Form();
        QVERIFY(form);
        // Column 2 is the first statistic after the label and numbers columns, so the window opens
        // with that statistic selected.
        QCOMPARE(form->Grid(0)->currentIndex().column(), 2);
        // A second trigger while the window is open keeps the same window.
        main.ChartGraph1->trigger();
        QCOMPARE(Form(), form);

        main.DraingsAnalyze1->trigger();
        QCOMPARE(form->RzPageControl->ActivePageIndex(), static_cast<int>(TStatisticPage::PriorDrawings));
        // A tab click selects its page; the tab bar holds only the visible tabs.
        QTabBar* tabs = form->RzPageControl->Tabs();
        // Fifteen pages less the two hidden ones, Hot-Cold and Appear Count, leave 13 tabs.
        QCOMPARE(tabs->count(), 13);
        // Tab indexes skip hidden pages, so tab 3 is page 4, Odd-Even, because page 3 has no tab.
        tabs->setCurrentIndex(3);  // "Odd-Even": the hidden Hot-Cold tab is not counted
        QCOMPARE(form->RzPageControl->ActivePageIndex(), static_cast<int>(TStatisticPage::OddEven));
        QCOMPARE(WorkTableName, std::string("OddEven"));
        // A page without a tab is still reachable by its menu command and is refilled with its 21
        // rows.
        main.HotColdAnalyze1->trigger();
        QCOMPARE(form->RzPageControl->ActivePageIndex(), static_cast<int>(TStatisticPage::HotCold));
        QCOMPARE(form->Grid(3)->model()->rowCount(), 21);
    }

    void editorsOpenTheirPages() {
        QWidget* main = &app_->Window();
        // Opening for a filter kind chooses both the page and its option, here the divisor 5 on
        // the Divided page.
        TstatisticForm* form = OpenStatisticFormFor(main, FilterKindOf(TConditionTag::DividedBy5));
        QCOMPARE(form->RzPageControl->ActivePageIndex(), static_cast<int>(TStatisticPage::Divided));
        QCOMPARE(form->divRzComboBox->currentText(), QString("5"));
        QCOMPARE(GridCell(form->Grid(11), 0, 2), QString("11100"));  // 5 6 7 by 5
        // Already open: the same window, the page of the next editor.
        QCOMPARE(OpenStatisticFormFor(main, FilterKindOf(TConditionTag::DividedBy7)), form);
        // By 7, 5, 6 and 7 leave 5, 6 and 0, so residues 0, 5 and 6 are marked: 1000011.
        QCOMPARE(GridCell(form->Grid(11), 0, 2), QString("1000011"));
        QCOMPARE(OpenStatisticFormFor(main, FilterKindOf(TConditionTag::LockedNumbers)), form);
        QCOMPARE(form->RzPageControl->ActivePageIndex(), static_cast<int>(TStatisticPage::AppearCount));
        // Locked Numbers opens the hidden Appear Count page, with one row per digit 0 to 9.
        QCOMPARE(form->Grid(13)->model()->rowCount(), 10);
        OpenStatisticFormFor(main, FilterKindOf(TConditionTag::MultipleFilter));
        QCOMPARE(form->RzPageControl->ActivePageIndex(), static_cast<int>(TStatisticPage::Multiple));
    }

    // The filter grid's editor runs modally, as the program runs it; the statistics window its
    // "Statistic" button opens must still take the player's clicks and close.
    void editorsStatisticWindowTakesInputWhileTheEditorIsModal() {
        TfrmMaim& main = app_->Window();
        MakeCurrentFilterRow(TagNumber(TConditionTag::DividedBy5));
        // Filled from inside the editor's modal loop and checked after it ends; the defaults make
        // every check fail if the callback returned early.
        struct {
            int opened = -1, afterTabClick = -1;
            QString divisor, tab;
            bool exposed = false, closed = false, editorOpen = false;
            QStringList lines;
        } seen;
        // A zero timer fires only once an event loop runs, which here is the modal loop the editor
        // enters when the edit button is triggered below.
        QTimer::singleShot(0, [&seen] {
            Tadv2Form* editor = adv2Form;
            // Runs only while the editor is the active modal widget, so its actions meet the modal
            // state this test is about.
            if (!editor || QApplication::activeModalWidget() != editor) return;
            // Ticks the first residue box, enters the value 1 and adds the line, so the editor has
            // a condition line to keep.
            editor->ResidueBoxes.at(0)->click();
            editor->fconditionEdit->setText("1");
            editor->addBitBtn->click();
            QTest::mouseClick(editor->StatisticBitBtn, Qt::LeftButton);
            TstatisticForm* form = statisticForm;
            if (form) {
                seen.exposed = QTest::qWaitForWindowExposed(form);
                seen.opened = form->RzPageControl->ActivePageIndex();
                seen.divisor = form->divRzComboBox->currentText();
                QTabBar* tabs = form->RzPageControl->Tabs();
                for (int t = 0; t < tabs->count(); ++t)
                    if (tabs->tabText(t) == "Sum") ClickInWindow(tabs, tabs->tabRect(t).center());
                seen.afterTabClick = form->RzPageControl->ActivePageIndex();
                seen.tab = tabs->tabText(tabs->currentIndex());
                ClickInWindow(form->ExitButton, form->ExitButton->rect().center());
                // The Exit click closes the window; waiting up to two seconds lets its deferred
                // deletion run and the global pointer clear.
                seen.closed = QTest::qWaitFor([] { return !statisticForm; }, 2000);
            }
            // The editor must stay open after the statistics window closes.
            seen.editorOpen = editor->isVisible();
            for (int i = 0; i < editor->conListBox->count(); ++i) seen.lines << editor->conListBox->item(i)->text();
            // Ok returns from the modal loop and saves the condition, read back below through the
            // filter's memo.
            editor->BitBtnOk->click();
        });
        // This call returns only after the editor closes, so every check below sees the state left
        // by the timer's actions.
        main.condDBEditEhEditButton->trigger();
        QVERIFY(seen.exposed);
        QCOMPARE(seen.opened, static_cast<int>(TStatisticPage::Divided));
        QCOMPARE(seen.divisor, QString("5"));
        QCOMPARE(seen.afterTabClick, static_cast<int>(TStatisticPage::Sum));
        QCOMPARE(seen.tab, QString("Sum"));
        QVERIFY(seen.closed);
        QVERIFY(seen.editorOpen);
        QCOMPARE(seen.lines, QStringList{"0 5[1 2 3 ][1]"});
        QCOMPARE(MemoOfTag(TConditionTag::DividedBy5), std::string("0 5[1 2 3 ][1]|$0AND"));

        // Later the main window opens a window of its own.
        main.SumAnalyze1->trigger();
        QVERIFY(Form());
        // Once the editor is gone, the next window belongs to the main window again.
        QCOMPARE(Form()->parent(), &main);
        QCOMPARE(Form()->RzPageControl->ActivePageIndex(), static_cast<int>(TStatisticPage::Sum));
    }

    // A window the main window opened is taken over by the modal editor; the Locked Numbers page
    // has no tab, so no tab is drawn as the current one.
    void lockedNumbersEditorTakesOverTheOpenWindow() {
        TfrmMaim& main = app_->Window();
        // The main window opens the statistics window first, so the editor's button finds one
        // already open.
        main.BtnInsertImageClick();
        MakeCurrentFilterRow(TagNumber(TConditionTag::LockedNumbers));
        struct {
            int opened = -1, afterTabClick = -1;
            bool heldByEditor = false, tabShownAsCurrent = true;
        } seen;
        QTimer::singleShot(0, [&seen] {
            Tadv2Form* editor = adv2Form;
            if (!editor || QApplication::activeModalWidget() != editor) return;
            QTest::mouseClick(editor->StatisticBitBtn, Qt::LeftButton);
            if (TstatisticForm* form = statisticForm; form && QTest::qWaitForWindowExposed(form)) {
                seen.opened = form->RzPageControl->ActivePageIndex();
                // While the editor is modal, the window is attached to the editor's window, which
                // keeps it usable over the modal editor.
                seen.heldByEditor = form->windowHandle()->transientParent() == editor->windowHandle();
                QTabBar* tabs = form->RzPageControl->Tabs();
                // An image of the bar taken on the hidden page is compared with one taken after
                // Base is current; the two must differ, so the hidden page was not drawn with
                // Base's tab, or any other tab, as the current one.
                const QImage hiddenPage = tabs->grab().toImage();
                form->RzPageControl->SetActivePageIndex(static_cast<int>(TStatisticPage::Base));
                seen.tabShownAsCurrent = tabs->grab().toImage() == hiddenPage;
                // Tab 1 is page 1, Drawings Distributing, because the hidden pages come after it.
                ClickInWindow(tabs, tabs->tabRect(1).center());
                seen.afterTabClick = form->RzPageControl->ActivePageIndex();
            }
            // Cancel closes the editor without saving; the window it took over must survive that.
            editor->BitBtnCnacel->click();
        });
        main.condDBEditEhEditButton->trigger();
        QCOMPARE(seen.opened, static_cast<int>(TStatisticPage::AppearCount));
        QVERIFY(!seen.tabShownAsCurrent);
        QCOMPARE(seen.afterTabClick, static_cast<int>(TStatisticPage::DrawingsDistributing));
        QVERIFY(seen.heldByEditor);
        // It outlives the editor, the main window's again.
        QVERIFY(Form());
        QCOMPARE(Form()->parentWidget(), &main);
        // After the editor is gone, the window is attached to the main window again, both as
        // widget parent and as transient window.
        QCOMPARE(Form()->windowHandle()->transientParent(), main.windowHandle());
        QVERIFY(Lottery().StatisticsFormOpen);
    }

    // The window that an editor's "Statistic" button showed takes the player's clicks while the
    // editor is modal and lives on after the editor is freed, however the editor closes and
    // whether the main window or the editor opened it: the main window's, shown where it was and
    // never hidden on the way (a window shown again is placed anew by the window manager), on the
    // page the player chose, and still answering clicks.
    void statisticWindowOutlivesTheEditor_data() {
        QTest::addColumn<bool>("openBefore");
        QTest::addColumn<bool>("ok");
        QTest::newRow("opened by the editor, Ok") << false << true;
        // Each row chooses whether the main window had opened the window before the editor and
        // whether the editor closes with Ok or with Cancel.
        QTest::newRow("opened by the editor, Closel") << false << false;
        QTest::newRow("open before, Ok") << true << true;
        QTest::newRow("open before, Closel") << true << false;
    }
    void statisticWindowOutlivesTheEditor() {
        QFETCH(bool, openBefore);
        QFETCH(bool, ok);
        TfrmMaim& main = app_->Window();
        QPoint placed;
        if (openBefore) {
            main.SumAnalyze1->trigger();
            QVERIFY(QTest::qWaitForWindowExposed(Form()));
            // The window is moved to a known place so the checks below can tell that the editor's
            // handling never moved it.
            Form()->move(20, 30);
            placed = Form()->pos();
        }
        MakeCurrentFilterRow(TagNumber(TConditionTag::DividedBy5));
        struct {
            // A QPointer reads null if the window is deleted while the editor closes, which the
            // checks below would then catch.
            QPointer<TstatisticForm> form;
            int afterTabClick = -1;
            QPoint at;
            // Counts hide events only from after the tab click, so only a hide during the editor's
            // closing is counted.
            std::unique_ptr<EventCounter> hides;
        } seen;
        QTimer::singleShot(0, [&seen, ok] {
            Tadv2Form* editor = adv2Form;
            if (!editor || QApplication::activeModalWidget() != editor) return;
            QTest::mouseClick(editor->StatisticBitBtn, Qt::LeftButton);
            if (TstatisticForm* form = statisticForm; form && QTest::qWaitForWindowExposed(form)) {
                seen.form = form;
                QTabBar* tabs = form->RzPageControl->Tabs();
                for (int t = 0; t < tabs->count(); ++t)
                    if (tabs->tabText(t) == "Odd-Even") ClickTab(tabs, t);
                seen.afterTabClick = form->RzPageControl->ActivePageIndex();
                seen.at = form->pos();
                seen.hides = std::make_unique<EventCounter>(form, QEvent::Hide);
            }
            (ok ? editor->BitBtnOk : editor->BitBtnCnacel)->click();
        });
        main.condDBEditEhEditButton->trigger();
        // The editor has been freed once the modal call returns.
        QVERIFY(!adv2Form);
        QCOMPARE(seen.afterTabClick, static_cast<int>(TStatisticPage::OddEven));
        // When the window was open before, taking it over left it where the player had placed it.
        if (openBefore) QCOMPARE(seen.at, placed);
        QVERIFY(seen.form);
        QCOMPARE(Form(), seen.form.data());
        QCOMPARE(Form()->parentWidget(), &main);
        QVERIFY(Form()->isVisible());
        QCOMPARE(Form()->pos(), seen.at);
        // No hide event: a hidden and reshown window would be placed anew, which the position
        // checks alone could miss.
        QCOMPARE(seen.hides->count, 0);
        QCOMPARE(Form()->RzPageControl->ActivePageIndex(), static_cast<int>(TStatisticPage::OddEven));
        QVERIFY(Lottery().StatisticsFormOpen);
        // A click after the editor is gone must still switch pages, so the window is not left
        // blocked or detached.
        QTabBar* tabs = Form()->RzPageControl->Tabs();
        for (int t = 0; t < tabs->count(); ++t)
            if (tabs->tabText(t) == "Sum") ClickTab(tabs, t);
        QCOMPARE(Form()->RzPageControl->ActivePageIndex(), static_cast<int>(TStatisticPage::Sum));
    }

    // Opened on the Locked Numbers page, which has no tab: a click on any tab shows that tab's
    // page, the tab that was current before the hidden page first.
    void everyTabAnswersAfterTheLockedNumbersPage() {
        TfrmMaim& main = app_->Window();
        MakeCurrentFilterRow(TagNumber(TConditionTag::LockedNumbers));
        QStringList expected, shown;
        QTimer::singleShot(0, [&expected, &shown] {
            Tadv2Form* editor = adv2Form;
            if (!editor || QApplication::activeModalWidget() != editor) return;
            QTest::mouseClick(editor->StatisticBitBtn, Qt::LeftButton);
            TstatisticForm* form = statisticForm;
            if (form && QTest::qWaitForWindowExposed(form) &&
                form->RzPageControl->ActivePageIndex() == static_cast<int>(TStatisticPage::AppearCount)) {
                QTabBar* tabs = form->RzPageControl->Tabs();
                // Starts at the tab that was current before the hidden page and wraps around with
                // the modulo, so that tab is clicked first and every tab once.
                const int before = tabs->currentIndex();
                for (int i = 0; i < tabs->count(); ++i) {
                    const int t = (before + i) % tabs->count();
                    // The page of the tab, refilled from its own table.
                    for (int p = 0; p < kStatisticPageCount; ++p)
                        if (StatisticPageInfo(p).Caption == tabs->tabText(t))
                            expected << tabs->tabText(t) + ": " + StatisticPageInfo(p).WorkTable;
                    ClickTab(tabs, t);
                    const int page = form->RzPageControl->ActivePageIndex();
                    // What the window shows: the caption of the page now active and the work table
                    // it last filled.
                    shown << form->RzPageControl->Page(page)->property("Caption").toString() + ": " +
                                 QString::fromStdString(WorkTableName);
                }
            }
            editor->BitBtnCnacel->click();
        });
        main.condDBEditEhEditButton->trigger();
        // Every one of the 13 tabs must have matched a page caption.
        QCOMPARE(expected.size(), 13);
        QCOMPARE(shown, expected);
    }

    void rangeAndPositionsRefreshThePage() {
        TstatisticForm* form = OpenStatisticForm(&app_->Window(), static_cast<int>(TStatisticPage::Sum));
        // From at index 0 takes every drawing, 25 in all.
        form->fromComboBox->setCurrentIndex(0);
        QCOMPARE(form->totalLabel->text(), QString("Total: 25 Drawings"));
        form->toComboBox->setCurrentIndex(1);
        // From at index 0 and To at index 1 cover drawings 1 and 2.
        QCOMPARE(form->totalLabel->text(), QString("Total: 2 Drawings"));
        // To before From: to the end of the file.
        form->fromComboBox->setCurrentIndex(23);
        // From index 23 is after To index 1, so the range runs from index 23 to the last drawing,
        // index 24: 1/24/2020 and 1/25/2020, still two drawings.
        QCOMPARE(form->totalLabel->text(), QString("Total: 2 Drawings"));
        QCOMPARE(GridCell(form->Grid(7), 0, 0), QString("1/24/2020"));
        form->seposCheckList->item(0)->setCheckState(Qt::Unchecked);
        QCOMPARE(StatisticPositions, (std::vector<int>{2, 3}));
        // With position 1 unticked, the sum uses only positions 2 and 3: 4 + 5 = 9.
        QCOMPARE(GridCell(form->Grid(7), 0, 2), QString("9"));  // 3 4 5 without the 3
        for (int i = 1; i < 3; ++i) form->seposCheckList->item(i)->setCheckState(Qt::Unchecked);
        // No positions ticked leaves an empty list, and every sum becomes 0.
        QVERIFY(StatisticPositions.empty());
        QCOMPARE(GridCell(form->Grid(7), 0, 2), QString("0"));
    }

    void aPageComesBackFromKeptRowsUntilTheFileChanges() {
        TstatisticForm* form = OpenStatisticForm(&app_->Window(), static_cast<int>(TStatisticPage::Sum));
        QTableView* sum = form->Grid(static_cast<int>(TStatisticPage::Sum));
        // Row 19 is 1/25/2020, 4 5 6, so its sum is 15.
        QCOMPARE(GridCell(sum, 19, 2), QString("15"));  // 4 5 6
        // Leaving the Sum page and coming back refills its work table with its 20 rows each time,
        // while the grid's rows are checked after the return.
        const auto away = [form] {
            form->RzPageControl->SetActivePageIndex(static_cast<int>(TStatisticPage::Base));
            QCOMPARE(WorkTableName, std::string("ComprehensiveAnalyze"));
            form->RzPageControl->SetActivePageIndex(static_cast<int>(TStatisticPage::Sum));
            QCOMPARE(WorkTableName, std::string("SumA"));
            QCOMPARE(TableRows("SumA"), 20);
        };
        away();
        QCOMPARE(GridCell(sum, 19, 2), QString("15"));
        // Saved meanwhile with other numbers of the same length.
        UseDrawings(*app_, DigitRunHistory(24) + "1/25/2020 9 9 9\r\n");
        away();
        // 9 + 9 + 9 = 27, taken from the new file.
        QCOMPARE(GridCell(sum, 19, 2), QString("27"));
    }

    // A refresh steps its progress window in a few readable steps: a paint of the bar waits on
    // the window system, and one per percent cost a fifth of a refresh.
    void aRefreshPaintsItsProgressBarInAFewSteps() {
        // Six hundred drawings give a refresh long enough to step its progress bar several times.
        UseDrawings(*app_, DigitRunHistory(600));
        TstatisticForm* form = OpenStatisticForm(&app_->Window());
        class BarPaints : public QObject {
        public:
            int count = 0;
            QString last;  // the bar's value over its maximum at its last paint
            bool eventFilter(QObject* watched, QEvent* event) override {
                // Counts paints only of the object named "ProgressBar" and keeps the bar's value
                // over its maximum at each one.
                if (event->type() == QEvent::Paint && watched->objectName() == "ProgressBar") {
                    ++count;
                    if (auto* bar = qobject_cast<QProgressBar*>(watched))
                        last = QString("%1/%2").arg(bar->value()).arg(bar->maximum());
                }
                return false;
            }
        } paints;
        qApp->installEventFilter(&paints);
        // Shown once a refresh has run a while: at once here.
        const int delay = std::exchange(TstatisticForm::ProgressDelayMs, 0);
        form->fromComboBox->setCurrentIndex(0);
        TstatisticForm::ProgressDelayMs = delay;
        qApp->removeEventFilter(&paints);
        QCOMPARE(form->totalLabel->text(), QString("Total: 600 Drawings"));
        // At least one paint and no more than the set number of steps plus two.
        QVERIFY2(paints.count >= 1 && paints.count <= kProgressSteps + 2, qPrintable(QString::number(paints.count)));
        // The bar ends full: it counts what the refresh does before the paint, nothing after it.
        QCOMPARE(paints.last.section('/', 0, 0), paints.last.section('/', 1, 1));
    }

    // Over 1500 drawings, whose labels widen from "1/1/2020" to "1/1500/2020", three Zoom Ins
    // with the grid at its first rows: the label column is as wide as the last rows' labels, found
    // from the rows the window holds; the grid is never asked to measure its cells.
    void columnsAreAsWideAsTheirLongestText() {
        UseDrawings(*app_, DigitRunHistory(1500));
        TstatisticForm* form = OpenStatisticForm(&app_->Window());
        QTableView* grid = form->Grid(0);
        // Counts each sizeHint call; the grid's own delegate is kept aside and restored
        // afterwards, so its colouring comes back.
        class Measured : public QStyledItemDelegate {
        public:
            using QStyledItemDelegate::QStyledItemDelegate;
            mutable int asked = 0;
            QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
                ++asked;
                return QStyledItemDelegate::sizeHint(option, index);
            }
        } measured;
        QAbstractItemDelegate* colours = grid->itemDelegate();
        grid->setItemDelegate(&measured);
        form->fromComboBox->setCurrentIndex(0);
        QCOMPARE(grid->model()->rowCount(), 1500);
        // Three Zoom In clicks, which recompute the column widths for the larger text.
        for (int i = 0; i < 3; ++i) form->BtnInsertRecord->click();
        grid->setItemDelegate(colours);
        // No sizeHint call: the widths come from the window's rows, not from asking the grid to
        // measure each cell.
        QCOMPARE(measured.asked, 0);
        // Room for the cell's focus frame margin plus one pixel on each side.
        const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
        // Width of the longest label, 1/1500/2020, which sits in the last rows and is off screen
        // at the first rows, plus those margins.
        const int needed = QFontMetrics(grid->font()).horizontalAdvance("1/1500/2020") + margins;
        QVERIFY2(grid->columnWidth(0) >= needed, qPrintable(QString("%1 < %2").arg(grid->columnWidth(0)).arg(needed)));
    }

    // A refresh shows the wait cursor while it works, and the cursor before it comes back.
    void aRefreshShowsTheWaitCursor() {
        const WaitCursorAtOnce atOnce;
        TstatisticForm* form = OpenStatisticForm(&app_->Window());
        QStringList seen;
        for (int page : {static_cast<int>(TStatisticPage::Base), static_cast<int>(TStatisticPage::Sum)})
            connect(form->Grid(page)->model(), &QAbstractItemModel::modelReset, this, [&seen] {
                seen << (QApplication::overrideCursor() ? QString::number(QApplication::overrideCursor()->shape())
                                                        : QString("none"));
            });
        form->fromComboBox->setCurrentIndex(0);
        // Two refreshes, Base through the range change and Sum through its command, give two
        // resets; each must have seen the wait cursor.
        form->Sum1Click();
        QCOMPARE(seen, QStringList(2, QString::number(Qt::WaitCursor)));
        // No override cursor is left once both refreshes are done.
        QVERIFY(!QApplication::overrideCursor());
    }

    // The player does not wait for the page's work table: it is written once the window has
    // painted the new rows, and before anything reads the database.
    void theWorkTableIsWrittenAfterThePaint() {
        TstatisticForm* form = OpenStatisticForm(&app_->Window());
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // Waits until writes from the window's first fill are done, so the log sees only the
        // refresh below.
        QTRY_VERIFY(!DataMod->daConnect.HasDeferred());
        QStringList order;
        EventLog log([&](QObject* to, QEvent* e) {
            // An update request to the form stands for its paint; the deferred writes event stands
            // for the work table write.
            if (e->type() == QEvent::UpdateRequest && to == form) order << "paint";
            if (e->type() == DeferredWritesEventType()) order << "write";
        });
        form->fromComboBox->setCurrentIndex(0);
        form->Sum1Click();
        // Right after the refresh, the write is still pending.
        QVERIFY(DataMod->daConnect.HasDeferred());
        QTRY_VERIFY(!DataMod->daConnect.HasDeferred());
        // The first paint must come before the first write.
        QVERIFY2(order.indexOf("paint") >= 0 && order.indexOf("paint") < order.indexOf("write"),
                 qPrintable(order.join(" ")));
        // Once written, the Sum work table holds all 25 drawings.
        QCOMPARE(TableRows("SumA"), 25);

        // A read on the connection finds the rows of a refresh whose write still waits.
        form->RefreshStatisticsPage();
        // The refresh again leaves its write pending, yet the count still finds 25 rows.
        QVERIFY(DataMod->daConnect.HasDeferred());
        QCOMPARE(TableRows("SumA"), 25);
    }

    void shortHistoryLeavesFromEmpty() {
        // Nineteen drawings are fewer than the twenty the default range needs, so no From entry is
        // chosen.
        UseDrawings(*app_, DigitRunHistory(19));
        TstatisticForm* form = OpenStatisticForm(&app_->Window());
        QCOMPARE(form->fromComboBox->currentIndex(), -1);
        QCOMPARE(form->fromComboBox->currentText(), QString());
        QCOMPARE(form->totalLabel->text(), QString("Total: 0 Drawings"));
        QCOMPARE(form->Grid(0)->model()->rowCount(), 0);
    }

    void aFailedRefreshKeepsTheRows() {
        TstatisticForm* form = OpenStatisticForm(&app_->Window());
        QCOMPARE(form->Grid(0)->model()->rowCount(), 20);
        // Without the drawings file, the next refresh fails while reading.
        std::filesystem::remove(Lottery().DrawingsFile);
        bool failed = false;
        try {
            // Blocking the combo's signals keeps the index change from starting a refresh itself,
            // so the failure comes out of the direct call below, where the test can catch it.
            const QSignalBlocker block(form->fromComboBox);
            form->fromComboBox->setCurrentIndex(0);
            form->RefreshStatisticsPage();
        } catch (const EFileError&) {
            failed = true;
        }
        QVERIFY(failed);
        // The failure leaves no progress window behind.
        QVERIFY(!progresForm);
        QCOMPARE(form->totalLabel->text(), QString("Total: 20 Drawings"));
        QCOMPARE(form->Grid(0)->model()->rowCount(), 20);
        // The label, the grid and the work table still hold the twenty rows of the last good
        // refresh.
        QCOMPARE(TableRows("ComprehensiveAnalyze"), 20);
    }

    // The drawings file turns into a folder and the player clicks another tab: that page, never
    // shown before, shows no rows and no frequencies, and its Print and Save have nothing of the
    // Base page, whose grid keeps its rows untouched by the change.
    void aPageWhoseRefreshFailedShowsNothingOfAnother() {
        TstatisticForm* form = OpenStatisticForm(&app_->Window());
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QTableView* base = form->Grid(0);
        QCOMPARE(base->model()->rowCount(), 20);
        int baseResets = 0;
        // Counts resets of the Base model, which must not happen while another page fails.
        connect(base->model(), &QAbstractItemModel::modelReset, this, [&baseResets] { ++baseResets; });
        std::filesystem::remove(Lottery().DrawingsFile);
        // A folder where the file was makes opening it fail.
        std::filesystem::create_directory(Lottery().DrawingsFile);
        // Answers the message boxes the failure shows and keeps their texts.
        MessageBoxAnswerer boxes;
        QTabBar* tabs = form->RzPageControl->Tabs();
        for (int t = 0; t < tabs->count(); ++t)
            if (tabs->tabText(t) == "Sum") ClickTab(tabs, t);
        QCOMPARE(form->RzPageControl->ActivePageIndex(), static_cast<int>(TStatisticPage::Sum));
        // Only one error box is shown for the failed page.
        QCOMPARE(boxes.Shown().size(), 1);
        QVERIFY2(boxes.Shown()[0].contains("Cannot open file"), qPrintable(boxes.Shown()[0]));

        const TStatisticPageWidgets& sum = form->Pages[static_cast<size_t>(TStatisticPage::Sum)];
        QCOMPARE(sum.Grid->model()->rowCount(), 0);
        QCOMPARE(sum.FrequencyGrid->model()->rowCount(), 0);
        // The total must not show the Base page's twenty drawings.
        QVERIFY2(!form->totalLabel->text().contains("20"), qPrintable(form->totalLabel->text()));
        const TGridReport report = form->PrintReport();
        QVERIFY2(report.Title.endsWith(": Sum Analysis Report"), qPrintable(report.Title));
        QVERIFY(report.Grid.Rows.empty());
        // The report has no rows and no Count_0 column.
        QVERIFY(std::find(report.Grid.Titles.begin(), report.Grid.Titles.end(), "Count_0") == report.Grid.Titles.end());
        sum.Grid->setFocus();
        // The save dialog is answered with a file named sum in the fixture's folder, read back
        // below as sum.txt.
        boxes.otherWindow = ChooseFile(QString::fromStdString(*app_ / "sum"));
        form->SaveGridToTxtT1->trigger();
        const std::string saved = app_->ReadFile("sum.txt");
        // The saved text has neither a Base date nor a Count_0 column.
        QVERIFY2(saved.find("1/25/2020") == std::string::npos && saved.find("Count_0") == std::string::npos,
                 saved.c_str());

        QCOMPARE(baseResets, 0);
        QCOMPARE(base->model()->rowCount(), 20);
        QCOMPARE(GridCell(base, 19, 0), QString("1/25/2020"));
    }

    void closingEndsTheWindowAndTheNextCommandMakesANewOne() {
        app_->Window().BtnInsertImageClick();
        QPointer<TstatisticForm> first = Form();
        first->ExitButton->click();
        // Exit deletes the window later; delivering the posted deferred deletes here makes that
        // happen before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QVERIFY(!statisticForm);
        QVERIFY(!Lottery().StatisticsFormOpen);
        // A command after closing makes a new window on its own page, AC, which is page 10.
        app_->Window().ACAnalyze1Click();
        QVERIFY(Form());
        QCOMPARE(Form()->RzPageControl->ActivePageIndex(), 10);

        // Destroyed with its owner: the pointer and the flag follow.
        delete Form();
        QVERIFY(!statisticForm);
        QVERIFY(!Lottery().StatisticsFormOpen);
    }

    void clickedColumnIsChartedWithItsFrequencies() {
        TstatisticForm* form = OpenStatisticForm(&app_->Window(), static_cast<int>(TStatisticPage::Sum));
        // A fixed size lays the chart out the same way in every run.
        form->resize(1053, 570);
        QTableView* grid = form->Grid(7);
        const TStatisticPageWidgets& page = form->Pages[7];
        // The first statistic is charted as the page opens.
        QCOMPARE(grid->currentIndex().column(), 2);
        // One point per drawing in the default range of 20.
        QCOMPARE(page.Series->count(), 20);

        ClickCell(grid, 3, 8);  // the root of the sum
        QCOMPARE(grid->currentIndex().column(), 8);
        QCOMPARE(page.Chart->chart()->title(), QString("Sum Analyze (Root_Sum)"));
        QCOMPARE(page.Series->count(), 20);
        QCOMPARE(page.Series->color(), QColor(255, 0, 0));
        // 1/6/2020 5 6 7: sum 18, root 9.
        QCOMPARE(page.Series->at(0), QPointF(0, 9));
        QTableView* freq = page.FrequencyGrid;
        QCOMPARE(GridColumn(freq, 0).mid(freq->model()->rowCount() - 6),
                 (QStringList{"Total", "Max Frequency", "Min Frequency", "Max", "Min", "Average"}));
        QCOMPARE(GridCell(freq, freq->model()->rowCount() - 6, 1), QString("20"));

        // The label and numbers columns change neither the chart nor the table.
        const QStringList before = GridColumn(freq, 1);
        // A click on the numbers column must leave both the chart and the table as they were.
        ClickCell(grid, 0, 1);
        QCOMPARE(page.Chart->chart()->title(), QString("Sum Analyze (Root_Sum)"));
        QCOMPARE(GridColumn(freq, 1), before);

        // A refresh charts the still-selected column from the new rows.
        ClickCell(grid, 3, 8);
        // Widening the range to all 25 drawings re-charts column 8 with 25 points and a Total of
        // 25.
        form->fromComboBox->setCurrentIndex(0);
        QCOMPARE(grid->currentIndex().column(), 8);
        QCOMPARE(page.Series->count(), 25);
        QCOMPARE(GridCell(freq, freq->model()->rowCount() - 6, 1), QString("25"));

        // A long range shows one page of points; the scroll bar pans over the rest.
        UseDrawings(*app_, DigitRunHistory(120));
        // Runs the window's show handling again so the new 120-drawing file is read.
        form->FormShow();
        form->fromComboBox->setCurrentIndex(0);
        QCOMPARE(page.Series->count(), kChartPointsPerPage);
        // The newest points are shown first; the last one is drawing 120, at x 119.
        QCOMPARE(page.Series->at(kChartPointsPerPage - 1).x(), 119.0);
        // Scrolling to the start pans the series back to the first drawing, at x 0.
        page.ChartScroll->setValue(0);
        QCOMPARE(page.Series->at(0).x(), 0.0);

        const QImage shot = page.Chart->grab().toImage();
        shot.save(QString::fromStdString(*app_ / "stats_chart.png"));
        int red = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // Counts pixels that are clearly red, the series' colour.
                red += c.red() > 200 && c.green() < 60 && c.blue() < 60;
            }
        // More than 200 red pixels shows that the series was drawn.
        QVERIFY2(red > 200, qPrintable(QString::number(red)));
    }

    void realHistory() {
        const std::string path = SharedDataPath("NJ_Evening_Pick-3.dat");
        // The test is skipped when no shared history file is found.
        if (path.empty()) QSKIP("shared drawing histories absent");
        Lottery().DrawingsFile = path;
        TstatisticForm* form = OpenStatisticForm(&app_->Window());
        QCOMPARE(form->fromComboBox->currentText(), QString("8/2/2026"));
        QCOMPARE(form->toComboBox->currentText(), QString("8/21/2026"));
        QCOMPARE(form->totalLabel->text(), QString("Total: 20 Drawings"));
        form->resize(1053, 570);
        form->grab().save(QString::fromStdString(*app_ / "stats_base.png"));
        // The Sum page's sum column over the last 20 drawings.
        form->RzPageControl->SetActivePageIndex(static_cast<int>(TStatisticPage::Sum));
        ClickCell(form->Grid(7), 0, 2);
        QCOMPARE(form->Pages[7].Series->count(), 20);
        QTableView* freq = form->Pages[7].FrequencyGrid;
        const int n = freq->model()->rowCount();
        QStringList closing;
        for (int r = n - 6; r < n; ++r) closing << GridCell(freq, r, 0) + " " + GridCell(freq, r, 1);
        // Summary rows for the Sum column over the last 20 drawings of the shared file.
        QCOMPARE(closing, (QStringList{"Total 20", "Max Frequency 3", "Min Frequency 1", "Max 20", "Min 4",
                                       "Average 11.92"}));
        form->grab().save(QString::fromStdString(*app_ / "stats_sum.png"));

        // Hot-Cold: the next drawing's lists hold every digit once.
        form->RzPageControl->SetActivePageIndex(static_cast<int>(TStatisticPage::HotCold));
        QTableView* hot = form->Grid(3);
        QCOMPARE(hot->model()->rowCount(), 21);
        QCOMPARE(GridCell(hot, 20, 0), QString("Next Drawing"));
        QStringList digits = (GridCell(hot, 20, 2) + " " + GridCell(hot, 20, 3) + " " + GridCell(hot, 20, 4)).split(' ');
        // The first two lists hold three digits each, so the third holds the remaining four of the
        // ten digits.
        QCOMPARE(GridCell(hot, 20, 2).split(' ').size(), 3);
        QCOMPARE(GridCell(hot, 20, 3).split(' ').size(), 3);
        digits.sort();
        // Sorted, the three lists hold each digit 00 to 09 exactly once.
        QCOMPARE(digits, (QStringList{"00", "01", "02", "03", "04", "05", "06", "07", "08", "09"}));

        // Drawings Distributing: 8/21/2026 7 9 3 marks 7, 9 and 3.
        form->RzPageControl->SetActivePageIndex(static_cast<int>(TStatisticPage::DrawingsDistributing));
        QTableView* dist = form->Grid(1);
        QCOMPARE(GridCell(dist, 19, 0), QString("8/21/2026"));
        QStringList marks;
        for (int c = 2; c < dist->model()->columnCount(); ++c)
            if (!GridCell(dist, 19, c).isEmpty()) marks << QString("%1:%2").arg(c).arg(GridCell(dist, 19, c));
        // Column 2 + 7 = 9 for 7 in position 1, 12 + 9 = 21 for 9 in position 2 and 22 + 3 = 25
        // for 3 in position 3.
        QCOMPARE(marks, (QStringList{"9:7", "21:9", "25:3"}));
        form->grab().save(QString::fromStdString(*app_ / "stats_dist.png"));

        form->RzPageControl->SetActivePageIndex(static_cast<int>(TStatisticPage::Base));
        // Scrolled right to column 32 so the saved image shows the frozen columns over the grid.
        form->Grid(0)->scrollTo(form->Grid(0)->model()->index(19, 32));
        form->grab().save(QString::fromStdString(*app_ / "stats_frozen.png"));
        // Choosing a From date by its text starts a refresh over the range from that date.
        form->fromComboBox->setCurrentText("5/22/1975");
        QCOMPARE(form->totalLabel->text(), QString("Total: 17872 Drawings"));
    }
};

// Creates the application and runs each private slot as a test, with init before and cleanup after
// each, and each _data slot feeding its test's rows.
QTEST_MAIN(StatisticsWindowTest)
#include "StatisticsWindowTest.moc"
