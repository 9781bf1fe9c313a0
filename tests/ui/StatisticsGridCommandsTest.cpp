// The statistics window's grid commands: cell colours, Save of the focused grid, the printed
// report, zoom, font, colour and undo, the Switch menu and Exit.
#include "common/UiTestSupport.h"
#include "lottery/LotterySettings.h"
#include "statistics/StatisticPages.h"
#include "statistics/ui/U_GridReport.h"
#include "statistics/ui/U_StatisticForm.h"
#include "widgets/U_GridExport.h"
#include "widgets/U_PagedPreview.h"
#include "widgets/U_StatisticGrid.h"
#include "widgets/U_WindowParts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The colours the grid's delegate gives the cell.
QStyleOptionViewItem CellStyle(QTableView* grid, int row, int column) {
    auto* colours = qobject_cast<TGridCellColours*>(grid->itemDelegate());
    QStyleOptionViewItem option;
    option.initFrom(grid);
    option.state |= QStyle::State_Selected;
    option.palette.setColor(QPalette::Text, Qt::black);
    if (colours) colours->ColourCell(option, grid->model()->index(row, column));
    return option;
}

// The player clicks into the grid's window and the grid takes the focus.
bool FocusGrid(QTableView* grid) {
    grid->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(grid->window())) return false;
    grid->setFocus();
    return QTest::qWaitFor([grid] { return grid->hasFocus(); });
}

int RowOf(QTableView* grid, const QString& label) {
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        if (grid->model()->index(r, 0).data().toString() == label) return r;
    return -1;
}

// Prints the report from the preview into `pdf` as the player does: the preview's Print, then
// Print in the print dialog with the printer as set up. `inPreview` runs first, on the preview
// as it has just shown. The preview is awaited: the wait window before it may run the event
// loop while it maps.
void PrintPreviewToPdf(TstatisticForm* form, const std::string& pdf, bool* shown,
                       const std::function<void(TPagedPreview*)>& inPreview = {}) {
    form->Printer()->setOutputFormat(QPrinter::PdfFormat);
    form->Printer()->setOutputFileName(QString::fromStdString(pdf));
    auto* poll = new QTimer(form);
    QObject::connect(poll, &QTimer::timeout, form, [form, shown, poll, inPreview] {
        auto* preview = form->findChild<TPagedPreview*>("PrintPreviewDialog");
        if (!preview || !preview->isVisible()) return;
        poll->deleteLater();
        poll->stop();
        *shown = true;
        if (inPreview) inPreview(preview);
        QTimer::singleShot(0, preview, [] {
            if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) dialog->accept();
        });
        preview->PrintAction->trigger();
        if (preview->isVisible()) preview->reject();  // the print dialog was not there to answer
    });
    poll->start(0);
    form->BtnPrintClick();
}

// What shows while Print works: "wait" when the "Please wait ..." window shows, the value its
// bar paints, "preview" when the preview shows.
class PrintWatcher : public QObject {
public:
    PrintWatcher() { qApp->installEventFilter(this); }
    ~PrintWatcher() override { qApp->removeEventFilter(this); }
    QStringList Seen;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* widget = object->isWidgetType() ? static_cast<QWidget*>(object) : nullptr;
        if (!widget) return false;
        if (event->type() == QEvent::Show && widget->windowTitle() == "Please wait ..." && widget->isWindow())
            Seen << "wait";
        if (event->type() == QEvent::Show && qobject_cast<TPagedPreview*>(widget)) Seen << "preview";
        if (event->type() == QEvent::Paint && widget->window()->windowTitle() == "Please wait ...")
            if (auto* bar = qobject_cast<QProgressBar*>(widget)) Seen << QString::number(bar->value());
        return false;
    }
};

}  // namespace

class StatisticsGridCommandsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramFixture> app_;

    TstatisticForm* Open(TStatisticPage page) {
        TstatisticForm* form = OpenStatisticForm(&app_->Window(), static_cast<int>(page));
        if (form) {
            form->activateWindow();
            if (!QTest::qWaitForWindowActive(form)) qWarning("the statistics window is not active");
        }
        return form;
    }

private slots:
    void init() {
        app_ = std::make_unique<ProgramFixture>();
        Lottery().DigitCount = 3;
        Lottery().BonusCount = 0;
        Lottery().MaxNumber = 9;
        Lottery().LotteryName = "Test Pick-3";
        Lottery().LotteryDir = *app_ / "Test Pick-3/";
        app_->WriteFile("Test Pick-3/Current_Set.ini",
                        "[LotteryParam]\r\nProgramName=Corvane Plus\r\nWebsiteurl=www.corvane.example\r\n");
        UseDrawings(*app_, DigitRunHistory(25));
    }
    void cleanup() {
        CloseStatisticForm();
        app_.reset();
    }

    void cellsTakeThePaletteAndTheFocusedColour() {
        TstatisticForm* form = Open(TStatisticPage::Sum);
        QTableView* grid = form->Grid(static_cast<int>(TStatisticPage::Sum));
        QVERIFY(grid->findChild<TGridCellColours*>("sumDBGridEhDrawColumnCell"));
        // Row 0 is 5 6 7: sum 18 keeps the font colour; find a column whose value is 0..6.
        const int columns = grid->model()->columnCount();
        int checked = 0;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            for (int c = 2; c < columns; ++c) {
                bool ok = false;
                const int v = grid->model()->index(r, c).data().toString().toInt(&ok);
                const QColor text = CellStyle(grid, r, c).palette.color(QPalette::Text);
                if (ok && v >= 0 && v <= 6) {
                    const TStatisticColour& want = kStatisticPalette[v];
                    QCOMPARE(text, QColor(want.R, want.G, want.B));
                    ++checked;
                } else if (ok) {
                    QCOMPARE(text, QColor(Qt::black));
                }
            }
        QVERIFY(checked > 0);
        QCOMPARE(CellStyle(grid, 0, 1).palette.color(QPalette::Text), QColor(Qt::black));

        // The focused cell: green ground, not the selection's, only while the grid has the focus.
        grid->setCurrentIndex(grid->model()->index(3, 2));
        QStyleOptionViewItem unfocused = CellStyle(grid, 3, 2);
        QVERIFY(unfocused.state & QStyle::State_Selected);
        QVERIFY(FocusGrid(grid));
        QStyleOptionViewItem focused = CellStyle(grid, 3, 2);
        QVERIFY(!(focused.state & QStyle::State_Selected));
        QCOMPARE(focused.backgroundBrush.color(), QColor(0, 128, 0));
        QCOMPARE(CellStyle(grid, 4, 2).backgroundBrush.style(), Qt::NoBrush);

        // The Drawings Distributing page of a Pick-3: columns 2 to 11 maroon whatever they hold;
        // the Base grid's focused cell light blue; the Drawings grid plain.
        form->Base1Click();
        QTableView* base = form->Grid(0);
        base->setCurrentIndex(base->model()->index(0, 0));
        QVERIFY(FocusGrid(base));
        QCOMPARE(CellStyle(base, 0, 0).backgroundBrush.color(), QColor(166, 202, 240));
        form->DrawingsDistributing1Click();
        QTableView* map = form->Grid(1);
        QCOMPARE(CellStyle(map, 0, 2).palette.color(QPalette::Text), QColor(128, 0, 0));
        QCOMPARE(CellStyle(map, 0, 11).palette.color(QPalette::Text), QColor(128, 0, 0));
        QCOMPARE(CellStyle(map, 0, 12).palette.color(QPalette::Text), QColor(Qt::black));
        QVERIFY(!qobject_cast<TGridCellColours*>(form->Grid(2)->itemDelegate()));

        form->Sum1Click();
        QVERIFY(FocusGrid(grid));
        if (const char* keep = std::getenv("CORVANE_SCREENSHOT_DIR"))
            form->grab().save(QString(keep) + "/statistics-sum.png");
    }

    // The Divided page's focused cell is green: a value whose colour is green too must still be
    // read there.
    void focusedCellShowsItsValueOnTheDividedPage() {
        TstatisticForm* form = Open(TStatisticPage::Divided);
        QTableView* grid = form->Grid(static_cast<int>(TStatisticPage::Divided));
        QModelIndex one;
        for (int r = 0; r < grid->model()->rowCount() && !one.isValid(); ++r)
            for (int c = 3; c < grid->model()->columnCount() && !one.isValid(); ++c)
                if (!grid->isColumnHidden(c) && grid->model()->index(r, c).data().toString() == "1")
                    one = grid->model()->index(r, c);
        QVERIFY(one.isValid());
        grid->scrollTo(one);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(one).center());
        QVERIFY(grid->hasFocus());
        QCOMPARE(grid->currentIndex(), one);
        // Inside the cell's lines: its text stands out from its green ground.
        const QImage cell = grid->viewport()->grab(grid->visualRect(one).adjusted(2, 2, -2, -2)).toImage();
        const QColor ground(0, 128, 0);
        int text = 0;
        for (int y = 0; y < cell.height(); ++y)
            for (int x = 0; x < cell.width(); ++x) {
                const QColor c = cell.pixelColor(x, y);
                text += std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green()) +
                            std::abs(c.blue() - ground.blue()) >
                        200;
            }
        QVERIFY2(text > 5, qPrintable(QString::number(text)));
    }

    void saveWritesTheFocusedGrid() {
        TstatisticForm* form = Open(TStatisticPage::OddEven);
        // The tool buttons and combos take no focus, so they leave Save the grid's focus.
        for (QWidget* w : std::initializer_list<QWidget*>{form->BtnPrint, form->BtnInsertRecord, form->BtnDeleteRecord,
                                                          form->BtnUndo, form->BtnSave, form->RzColorComboBox1,
                                                          form->BtnHelp, form->ExitButton})
            QCOMPARE(w->focusPolicy(), Qt::NoFocus);
        QStringList items;
        for (QAction* a : form->editPopupMenu->actions()) items << a->text();
        QCOMPARE(items, (QStringList{"Save To Html", "Save To Txt", "Save To Excel"}));
        QCOMPARE(form->BtnSave->menu(), form->editPopupMenu);

        // Nothing focused: the Prior Drawings page's frequency grid.
        form->Grid(4)->clearFocus();
        form->setFocus();
        QCOMPARE(form->FocusedGrid(), form->Pages[14].FrequencyGrid);
        QCOMPARE(form->AllGrids().size(), size_t{27});

        QTableView* frequency = form->Pages[4].FrequencyGrid;
        QVERIFY(FocusGrid(frequency));
        QCOMPARE(form->FocusedGrid(), frequency);
        MessageBoxAnswerer answer;
        answer.otherWindow = ChooseFile(QString::fromStdString(*app_ / "odd"));
        QTest::mouseClick(form->BtnUndo, Qt::LeftButton);  // a tool button click keeps the grid's focus
        QCOMPARE(form->FocusedGrid(), frequency);
        form->SaveGridToTxtT1->trigger();
        const std::string text = app_->ReadFile("odd.txt");
        // The frequency table, not the page grid: its "Total" line is there, no drawing label.
        QVERIFY2(text.find("Total") != std::string::npos, text.c_str());
        QVERIFY(text.find("1/25/2020") == std::string::npos);

        // A click on the page grid's frozen label column gives that grid the focus.
        QTableView* page = form->Grid(4);
        QTableView* labels = static_cast<TStatisticGrid*>(page)->Frozen();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTest::mouseClick(labels->viewport(), Qt::LeftButton, {},
                          labels->visualRect(labels->model()->index(0, 0)).center());
        QTRY_VERIFY(page->hasFocus());
        QCOMPARE(form->FocusedGrid(), page);
        form->SaveGridToHtmlH1->trigger();
        QVERIFY(app_->ReadFile("odd.html").find("<td>1/25/2020</td>") != std::string::npos);
        form->SaveToExcel1->trigger();
        const QString sheet =
            Run("unzip", {"-p", QString::fromStdString(*app_ / "odd.xlsx"), "xl/worksheets/sheet1.xml"});
        QVERIFY2(sheet.count("<row ") == 21, qPrintable(sheet.left(400)));  // titles and 20 drawings
    }

    void printPreviewsTheBaseGridUnderTheTitle() {
        TstatisticForm* form = Open(TStatisticPage::Range);
        QVERIFY(form->windowFlags() & Qt::WindowStaysOnTopHint);
        QTableView* range = form->Grid(static_cast<int>(TStatisticPage::Range));
        int hidden = 0;
        for (int c = 0; c < range->model()->columnCount(); ++c) hidden += range->isColumnHidden(c);
        QVERIFY(hidden > 0);

        // The report shows the Range grid's shown columns.
        const TGridReport report = form->PrintReport();
        QCOMPARE(report.Title, QString("Test Pick-3: Range Analysis Report"));
        QCOMPARE(report.Header, QString("Corvane Plus - Lottery Software"));
        QCOMPARE(report.FooterLeft, QString("www.corvane.example"));
        QVERIFY(report.FooterRight.contains(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)));
        QCOMPARE(static_cast<int>(report.Grid.Titles.size()), range->model()->columnCount() - hidden);
        QCOMPARE(report.Grid.Rows.size(), size_t{20});

        const std::string pdf = *app_ / "range.pdf";
        bool shown = false;
        PrintPreviewToPdf(form, pdf, &shown);
        QVERIFY(shown);
        // The preview is the window's own and lies above it: the window stays on top after it.
        QVERIFY(form->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(form->stayRzCheckBox->isChecked());
        const QString text = Run("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
        QVERIFY2(text.contains("Test Pick-3: Range Analysis Report"), qPrintable(text.left(600)));
        QVERIFY(text.contains("Corvane Plus - Lottery Software"));
        QVERIFY(text.contains("www.corvane.example"));
        QVERIFY(text.contains("1/6/2020") && text.contains("1/25/2020"));
    }

    // On every page of a Pick-3 the print and the export carry exactly the columns the grid
    // shows: those the page's list or the lottery hides are left out (as the 44 cells P4_0 ..
    // P8_9 of the distributing map), every row as wide as the titles.
    void printAndExportCarryTheShownColumns() {
        TstatisticForm* form = Open(TStatisticPage::Base);
        for (int p = 0; p < kStatisticPageCount; ++p) {
            form->RzPageControl->SetActivePageIndex(p);
            QTableView* grid = form->Grid(p);
            QStringList shown;
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                if (!grid->isColumnHidden(c)) shown << grid->model()->headerData(c, Qt::Horizontal).toString();
            const TGridReport report = form->PrintReport();
            const TGridTable exported = GridTableOf(*grid->model(), grid, true, {});
            for (const TGridTable* table : {&report.Grid, &exported}) {
                QStringList titles;
                for (const std::string& t : table->Titles) titles << QString::fromStdString(t);
                QCOMPARE(titles, shown);
                QCOMPARE(table->Rows.size(), size_t(grid->model()->rowCount()));
                for (const auto& row : table->Rows) QCOMPARE(row.size(), size_t(shown.size()));
            }
        }
    }

    // Closing the report's preview after a print or page set-up that was cancelled or failed:
    // the tool bars' edits lose their focus while the preview goes, which must reach no part of it.
    void thePreviewClosesAfterACancelledOrFailedPrint() {
        TstatisticForm* form = Open(TStatisticPage::Base);
        for (TPreviewDetour detour :
             {TPreviewDetour::PrintCancelled, TPreviewDetour::PageSetupCancelled, TPreviewDetour::PrintFailed}) {
            MessageBoxAnswerer boxes;
            QVERIFY(ClosePreviewAfter(detour, boxes, *app_ / "print",
                                      [form] { QTest::mouseClick(form->BtnPrint, Qt::LeftButton); }));
            const bool failed = detour == TPreviewDetour::PrintFailed;
            QCOMPARE(boxes.boxes.size(), failed ? 1 : 0);
            if (failed) QVERIFY(boxes.Shown()[0].startsWith("Error | Printing could not start."));
            QVERIFY(form->isVisible());
        }
    }

    // A report that cannot be written into its PDF says so and leaves the folder as it was; the
    // next print from the same window writes the whole report.
    void aReportThatCannotBeWrittenSaysSoAndTheNextIsWhole_data() { AddPdfFailureRows(); }
    void aReportThatCannotBeWrittenSaysSoAndTheNextIsWhole() {
        QFETCH(int, failure);
        QFETCH(bool, earlier);
        TstatisticForm* form = Open(TStatisticPage::Base);
        const std::string pdf = *app_ / "out/report.pdf";
        MessageBoxAnswerer boxes;
        const QString problems = PrintFailingThenWell(TPdfFailure(failure), earlier, boxes, pdf,
                                                      [form] { QTest::mouseClick(form->BtnPrint, Qt::LeftButton); });
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        const QString text = Run("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
        QVERIFY2(text.contains("Test Pick-3: Base Analysis Report") && text.contains("1/20/2020"),
                 qPrintable(text.left(600)));
    }

    // A PDF named through a link goes to the link's target and the link stays; a read-only file
    // of the name is refused and stays as it was.
    void aPdfGoesThroughALinkAndSparesAReadOnlyFile() {
        struct OnePage : TPagedDocument {
            int LayOut(QPrinter*) override { return 1; }
            void PaintPage(QPainter& painter, int) override { painter.drawText(100, 100, "One page"); }
        } document;
        const std::string target = *app_ / "out/target.pdf", link = *app_ / "link.pdf";
        app_->WriteFile("out/target.pdf", "earlier");
        fs::create_symlink(target, link);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(link));
        QVERIFY(PrintPagedDocument(&printer, document, nullptr));
        QVERIFY(fs::is_symlink(link));
        QVERIFY(Run("pdftotext", {QString::fromStdString(target), "-"}).contains("One page"));

        // Its own permission bits keep a file from being replaced, for root as for anyone.
        app_->WriteFile("out/target.pdf", "earlier");
        fs::permissions(target, fs::perms::owner_read);
        MessageBoxAnswerer boxes;
        QVERIFY(!PrintPagedDocument(&printer, document, nullptr));
        QCOMPARE(boxes.Shown().size(), 1);
        QVERIFY2(boxes.Shown()[0].startsWith("Error | Printing could not start. Cannot write file:  " +
                                             QString::fromStdString(link)) &&
                     boxes.Shown()[0].contains("read-only"),
                 qPrintable(boxes.Shown()[0]));
        std::ifstream in(target);
        QCOMPARE(std::string(std::istreambuf_iterator<char>(in), {}), std::string("earlier"));
    }

    // On a desktop the focus may still sit in a tool bar edit when the preview goes: the edit
    // finishes its editing after the page view went, and no part of the preview may answer.
    // Counted through connections made as the preview makes its own, with it as the receiver.
    void aPreviewGoingWithTheFocusInAToolBarEditReachesNothingOfIt() {
        struct ThreePages : TPagedDocument {
            int LayOut(QPrinter*) override { return 3; }
            void PaintPage(QPainter&, int) override {}
        };
        for (const char* edit : {"ZoomBox", "PageEdit"}) {
            ThreePages document;
            QPrinter printer;
            auto* preview = new TPagedPreview(&printer, document);
            preview->show();
            preview->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(preview));
            auto* focused = preview->findChild<QWidget*>(edit);
            focused->setFocus();
            QVERIFY(focused->hasFocus());
            int finished = 0;  // editing finished in a tool bar edit while the preview went
            int answered = 0;  // calls the preview received meanwhile
            const QObject test;
            for (QLineEdit* line : preview->findChildren<QLineEdit*>()) {
                connect(line, &QLineEdit::editingFinished, &test, [&finished] { ++finished; });
                connect(line, &QLineEdit::editingFinished, preview, [&answered] { ++answered; });
            }
            connect(preview->Pages(), &TPreviewPages::Changed, preview, [&answered] { ++answered; });
            delete preview;
            QVERIFY2(finished > 0, edit);
            QVERIFY2(answered == 0, edit);
        }
    }

    void printShowsTheWaitWindowThenALandscapePreview() {
        TstatisticForm* form = Open(TStatisticPage::Base);
        QCOMPARE(form->Grid(0)->model()->rowCount(), 20);
        const std::string pdf = *app_ / "base.pdf";
        bool shown = false;
        PrintWatcher watcher;
        PrintPreviewToPdf(form, pdf, &shown);
        QVERIFY(shown);
        // The wait window first, its bar painted at several steps while the rows are read, then
        // the preview; the preview's Print steps the wait window again through the pages.
        const QStringList& seen = watcher.Seen;
        const qsizetype preview = seen.indexOf("preview");
        QVERIFY2(!seen.isEmpty() && seen.first() == "wait", qPrintable(seen.join(' ')));
        QVERIFY2(preview > 0 && seen.count("preview") == 1, qPrintable(seen.join(' ')));
        const auto stepsShown = [&seen](qsizetype from, qsizetype to) {
            QSet<QString> steps;
            for (qsizetype i = from; i < to; ++i)
                if (seen[i].toInt() > 0) steps.insert(seen[i]);
            return steps.size();
        };
        QVERIFY2(stepsShown(0, preview) >= 5, qPrintable(seen.join(' ')));
        QVERIFY2(seen.indexOf("wait", preview) > preview && stepsShown(preview, seen.size()) >= 5,
                 qPrintable(seen.join(' ')));
        QVERIFY(!form->findChild<QProgressBar*>("ProgressBar") ||
                !form->findChild<QProgressBar*>("ProgressBar")->isVisible());

        // Across the page, every column title and each cell of a row on one line.
        const QString info = Run("pdfinfo", {QString::fromStdString(pdf)});
        const QRegularExpressionMatch size = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+)").match(info);
        QVERIFY2(size.hasMatch() && size.captured(1).toDouble() > size.captured(2).toDouble(), qPrintable(info));
        const QString text = Run("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
        QString row;
        for (const QString& line : text.split('\n'))
            if (line.contains("1/25/2020")) row = line;
        QStringList cells;
        for (int c = 0; c < form->Grid(0)->model()->columnCount(); ++c) cells << GridCell(form->Grid(0), 19, c);
        // The numbers' own blanks are too narrow for the text extraction: compared without blanks.
        QCOMPARE(row.remove(' '), cells.join(QString()).remove(' '));
    }

    void previewPaintsOnlyThePagesInViewAndPrintsThemAll() {
        UseDrawings(*app_, DigitRunHistory(3000));
        TstatisticForm* form = Open(TStatisticPage::Base);
        form->fromComboBox->setCurrentIndex(0);  // the whole history
        QTableView* grid = form->Grid(0);
        QCOMPARE(grid->model()->rowCount(), 3000);
        const std::string pdf = *app_ / "all.pdf";
        bool shown = false;
        int pages = 0, paintedAtFirst = 0, paintedAtLast = 0, portraitPages = 0;
        QString firstShown, lastShown, portraitShown;
        PrintPreviewToPdf(form, pdf, &shown, [&](TPagedPreview* preview) {
            QApplication::processEvents();  // the first page painted
            pages = preview->Pages()->PageCount();
            paintedAtFirst = preview->Pages()->PaintedPages();
            firstShown = preview->PageEdit->text();
            if (const char* keep = std::getenv("CORVANE_SCREENSHOT_DIR"))
                preview->grab().save(QString(keep) + "/statistics-print-preview.png");
            preview->LastPageAction->trigger();
            QApplication::processEvents();
            paintedAtLast = preview->Pages()->PaintedPages();
            lastShown = preview->PageEdit->text();
            // Upright paper lays the report out again, from its first page; back to landscape
            // for the print.
            preview->PortraitAction->trigger();
            QApplication::processEvents();
            portraitPages = preview->Pages()->PageCount();
            portraitShown = preview->PageEdit->text();
            preview->LandscapeAction->trigger();
        });
        QVERIFY(shown);
        // Dozens of pages, of which the preview painted only those it showed.
        QVERIFY2(pages > 20, qPrintable(QString::number(pages)));
        QVERIFY2(paintedAtFirst >= 1 && paintedAtFirst <= 3, qPrintable(QString::number(paintedAtFirst)));
        QVERIFY2(paintedAtLast - paintedAtFirst >= 1 && paintedAtLast <= 6, qPrintable(QString::number(paintedAtLast)));
        QCOMPARE(firstShown, QString("1"));
        QCOMPARE(lastShown, QString::number(pages));
        QVERIFY2(portraitPages > 0 && portraitPages != pages, qPrintable(QString::number(portraitPages)));
        QCOMPARE(portraitShown, QString("1"));

        // Print paints every page: each row once, in the grid's order, none lost between pages.
        const QString info = Run("pdfinfo", {QString::fromStdString(pdf)});
        QVERIFY2(info.contains(QRegularExpression(QString("Pages:\\s+%1\\n").arg(pages))), qPrintable(info));
        const QString text = Run("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
        QStringList printed;
        for (const QRegularExpressionMatch& m : QRegularExpression("\\b1/\\d+/2020\\b").globalMatch(text))
            printed << m.captured();
        QCOMPARE(printed, GridColumn(grid, 0));
    }

    void zoomFontColourAndUndoRestyleEveryGrid() {
        TstatisticForm* form = Open(TStatisticPage::Sum);
        const std::vector<QTableView*> grids = form->AllGrids();
        QCOMPARE(grids.front()->font().pointSize(), 9);
        QList<int> sizes;
        for (int i = 0; i < 3; ++i) {
            form->BtnInsertRecord->click();
            sizes << grids.back()->font().pointSize();
        }
        QCOMPARE(sizes, (QList<int>{10, 12, 14}));
        for (QTableView* g : grids) {
            QCOMPARE(g->font().pointSize(), 14);
            QCOMPARE(g->horizontalHeader()->font().pointSize(), 14);
        }
        // A refresh builds its page's columns anew: their titles return to the design size, the
        // cells keep theirs; the other pages' grids keep their titles.
        form->Distance1Click();
        QTableView* distance = form->Grid(static_cast<int>(TStatisticPage::Distance));
        QCOMPARE(distance->horizontalHeader()->font().pointSize(), 9);
        QCOMPARE(distance->font().pointSize(), 14);
        QCOMPARE(grids.front()->horizontalHeader()->font().pointSize(), 14);

        // Zoom Out: 14 -> 11 -> 8 -> 6 -> 4 -> 3 -> 2 -> 1, then stays at 1.
        sizes.clear();
        for (int i = 0; i < 9; ++i) {
            form->BtnDeleteRecord->click();
            sizes << grids.front()->font().pointSize();
        }
        QCOMPARE(sizes, (QList<int>{11, 8, 6, 4, 3, 2, 1, 1, 1}));

        // Past 105 points neither command changes a grid until Undo.
        form->BtnUndoClick();
        for (int i = 0; i < 16; ++i) form->BtnInsertRecordClick();
        QCOMPARE(grids.front()->font().pointSize(), 126);
        form->BtnDeleteRecordClick();
        form->BtnInsertRecordClick();
        QCOMPARE(grids.front()->font().pointSize(), 126);

        // Font and colour choosers act on all grids.
        form->RzFontComboBox1->setCurrentText("Courier");
        if (form->RzFontComboBox1->currentText() != "Courier") form->RzFontComboBox1->setCurrentIndex(0);
        const QString family = form->RzFontComboBox1->currentText();
        form->RzFontComboBox1Change();
        for (QTableView* g : grids) {
            QCOMPARE(g->font().family(), family);
            QCOMPARE(g->horizontalHeader()->font().family(), family);
        }
        form->RzColorComboBox1->setCurrentIndex(form->RzColorComboBox1->findText("Aqua"));
        form->RzColorComboBox1Change();
        for (QTableView* g : grids) QCOMPARE(GroundOf(g), QColor(0, 255, 255));
        auto* frozen = static_cast<TStatisticGrid*>(form->Grid(7))->Frozen();
        QCOMPARE(GroundOf(frozen), QColor(0, 255, 255));

        form->BtnUndo->click();
        for (QTableView* g : grids) {
            QCOMPARE(g->font().pointSize(), 9);
            QCOMPARE(g->font().family(), QString("MS Sans Serif"));
            QCOMPARE(g->horizontalHeader()->font().pointSize(), 9);
            QCOMPARE(GroundOf(g), QColor(Qt::white));
        }
        QCOMPARE(form->RzColorComboBox1->currentIndex(), 16);
        QCOMPARE(form->RzColorComboBox1->currentText(), QString("White"));
        QCOMPARE(form->RzFontComboBox1->currentText(), QString("MS Sans Serif"));
    }

    // After three Zoom Ins the frequency table's titles keep the zoom when a click on another
    // column charts it.
    void frequencyTitlesFollowTheZoom() {
        TstatisticForm* form = Open(TStatisticPage::Base);
        for (int i = 0; i < 3; ++i) form->BtnInsertRecord->click();
        QTableView* grid = form->Grid(0);
        QTableView* frequency = form->Pages[0].FrequencyGrid;
        const int zoomed = grid->horizontalHeader()->font().pointSize();
        QCOMPARE(frequency->horizontalHeader()->font().pointSize(), zoomed);
        grid->setCurrentIndex(grid->model()->index(0, 5));
        form->comDBGridEhCellClick();
        QCOMPARE(frequency->horizontalHeader()->font().pointSize(), zoomed);
    }

    // A page grid given exactly the width it asks to keep beside a frequency grid (its frozen
    // columns at their least font beside its widest other column) keeps its frozen columns, for
    // a table of zoomed column widths.
    void aGridGivenItsLeastWidthKeepsItsFrozenColumns() {
        QStandardItemModel model(3, 4);
        TStatisticGrid grid;
        QFont zoomed = grid.font();
        zoomed.setPointSize(14);
        grid.setFont(zoomed);
        grid.setModel(&model);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QStringList faults;
        for (const int drawing : {88, 100, 111, 124})
            for (const int numbers : {58, 71, 82})
                for (const int widest : {96, 103, 116, 127}) {
                    grid.setColumnWidth(0, drawing);
                    grid.setColumnWidth(1, numbers);
                    grid.setColumnWidth(2, widest);
                    grid.setColumnWidth(3, widest - 40);
                    grid.resize(grid.LeastWidth(), 300);
                    QCoreApplication::processEvents();
                    const int frozen = grid.columnWidth(0) + grid.columnWidth(1);
                    if (!grid.Frozen()->isVisible() || frozen + widest > grid.viewport()->width())
                        faults << QString("%1 + %2 beside %3: frozen %4 (%5) in a view %6 wide")
                                      .arg(drawing)
                                      .arg(numbers)
                                      .arg(widest)
                                      .arg(grid.Frozen()->isVisible() ? "shown" : "dropped")
                                      .arg(frozen)
                                      .arg(grid.viewport()->width());
                }
        for (const QString& fault : faults) qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 faults, listed above").arg(faults.size())));
    }

    // Zoom In, Zoom Out and Undo over 3000 drawings: every row of a grid and of its frozen
    // columns takes the font's height at once, with no signal per row (a whole history has tens
    // of thousands); a page shown after the zoom has its rows at that height too.
    void zoomSizesEveryRowAtOnce() {
        UseDrawings(*app_, DigitRunHistory(3000));
        TstatisticForm* form = Open(TStatisticPage::Sum);
        form->fromComboBox->setCurrentIndex(0);
        auto* sum = static_cast<TStatisticGrid*>(form->Grid(static_cast<int>(TStatisticPage::Sum)));
        QCOMPARE(sum->model()->rowCount(), 3000);
        std::vector<std::unique_ptr<QSignalSpy>> resized;
        for (int p = 0; p < kStatisticPageCount; ++p) {
            auto* grid = static_cast<TStatisticGrid*>(form->Grid(p));
            for (QTableView* view : {static_cast<QTableView*>(grid), grid->Frozen()}) {
                QCOMPARE(view->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
                resized.push_back(std::make_unique<QSignalSpy>(view->verticalHeader(), &QHeaderView::sectionResized));
            }
        }
        const auto rowsAt = [](TStatisticGrid* grid, int height) {
            for (QTableView* view : {static_cast<QTableView*>(grid), grid->Frozen()})
                for (int r : {0, view->model()->rowCount() - 1})
                    if (view->rowHeight(r) != height) return false;
            return true;
        };
        const int design = sum->rowHeight(0);
        form->BtnInsertRecord->click();
        const int zoomed = sum->rowHeight(0);
        QVERIFY2(zoomed > design, qPrintable(QString("%1 after %2").arg(zoomed).arg(design)));
        QVERIFY(rowsAt(sum, zoomed));
        form->Distance1Click();
        auto* distance = static_cast<TStatisticGrid*>(form->Grid(static_cast<int>(TStatisticPage::Distance)));
        QVERIFY(rowsAt(distance, zoomed));
        form->BtnDeleteRecord->click();
        QVERIFY(distance->rowHeight(0) < design);
        QVERIFY(rowsAt(distance, distance->rowHeight(0)));
        form->BtnUndo->click();
        QVERIFY(rowsAt(distance, design));
        int emitted = 0;
        for (const auto& spy : resized) emitted += static_cast<int>(spy->count());
        QCOMPARE(emitted, 0);
    }

    // Zoom In, Zoom Out, Undo, the font and the colour: the wait cursor shows while each works,
    // and the cursor before it comes back.
    void gridCommandsShowTheWaitCursor() {
        const WaitCursorAtOnce atOnce;
        TstatisticForm* form = Open(TStatisticPage::Sum);
        QTableView* grid = form->Grid(static_cast<int>(TStatisticPage::Sum));
        QStringList seen;
        class FontWatch : public QObject {
        public:
            QStringList* seen;
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
                    *seen << (QApplication::overrideCursor() ? QString::number(QApplication::overrideCursor()->shape())
                                                             : QString("none"));
                return false;
            }
        } watch;
        watch.seen = &seen;
        // The ground is the viewport's palette.
        for (QWidget* w : {static_cast<QWidget*>(grid), grid->viewport()}) w->installEventFilter(&watch);
        const QString wait = QString::number(Qt::WaitCursor);
        const std::pair<const char*, std::function<void()>> commands[] = {
            {"Zoom In", [form] { form->BtnInsertRecord->click(); }},
            {"Zoom Out", [form] { form->BtnDeleteRecord->click(); }},
            {"Undo", [form] { form->BtnUndo->click(); }},
            {"font",
             [form] {
                 form->RzFontComboBox1->setCurrentIndex(form->RzFontComboBox1->currentIndex() == 0 ? 1 : 0);
                 form->RzFontComboBox1Change();
             }},
            {"colour",
             [form] {
                 form->RzColorComboBox1->setCurrentIndex(form->RzColorComboBox1->findText("Aqua"));
                 form->RzColorComboBox1Change();
             }},
        };
        for (const auto& [name, command] : commands) {
            seen.clear();
            command();
            QVERIFY2(!seen.isEmpty() && seen.count(wait) == seen.size(), qPrintable(name + (": " + seen.join(" "))));
            QVERIFY2(!QApplication::overrideCursor(), name);
        }
        for (QWidget* w : {static_cast<QWidget*>(grid), grid->viewport()}) w->removeEventFilter(&watch);
    }

    void switchMenuSelectsPagesAndExitCloses() {
        TstatisticForm* form = Open(TStatisticPage::Base);
        QCOMPARE(form->switchMenuButton->menu(), form->PopupMenu);
        QStringList shown, hidden;
        for (QAction* a : form->PopupMenu->actions()) (a->isVisible() ? shown : hidden) << a->text();
        QCOMPARE(shown, (QStringList{"Base", "Drawings Distributing", "Drawings", "Odd-Even", "Low-High", "Successive",
                                     "Sum", "Distance", "Range", "AC", "Divided", "Multiple", "Prior Drawing"}));
        QCOMPARE(hidden, (QStringList{"Hot-Cold", "Locked Number", "Units Number"}));
        const std::pair<QAction*, int> items[] = {{form->Sum1, 7},           {form->LowHigh1, 5},
                                                  {form->HotCold1, 3},       {form->LockedNumber1, 13},
                                                  {form->PriorDrawing1, 14}, {form->Base1, 0}};
        for (const auto& [action, page] : items) {
            action->trigger();
            QCOMPARE(form->RzPageControl->ActivePageIndex(), page);
        }
        // The window's own rows follow the page chosen.
        form->Divided1->trigger();
        QCOMPARE(WorkTableName, std::string("Residue"));
        form->UnitsNumber1->trigger();
        QCOMPARE(form->RzPageControl->ActivePageIndex(), 11);

        form->BtnInsertImage->click();  // the Chart button changes nothing
        QCOMPARE(form->RzPageControl->ActivePageIndex(), 11);
        form->ExitButton->click();
        QTRY_VERIFY(!statisticForm);
        QVERIFY(!Lottery().StatisticsFormOpen);
    }

    // The New Jersey evening history: the Sum page over the last 20 drawings to 8/30/2026.
    void realHistorySumPage() {
        const std::string nj = SharedDataPath("NJ_Evening_Pick-3.dat");
        if (nj.empty()) QSKIP("the shared histories are absent");
        std::ifstream in(nj, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        UseDrawings(*app_, all.str());
        Lottery().LotteryName = "NJ Evening Pick-3";
        TstatisticForm* form = Open(TStatisticPage::Sum);
        QTableView* grid = form->Grid(7);
        const int row = RowOf(grid, "8/21/2026");
        if (row < 0) QSKIP("the history does not reach 8/21/2026");
        QCOMPARE(grid->model()->rowCount(), 20);
        for (int c = 2; c < grid->model()->columnCount(); ++c) {
            const QString cell = grid->model()->index(row, c).data().toString();
            bool ok = false;
            const int v = cell.toInt(&ok);
            const int palette = !ok ? 0 : (v >= 0 && v <= 6 ? v : -1);
            const QColor want = palette < 0 ? QColor(Qt::black)
                                            : QColor(kStatisticPalette[palette].R, kStatisticPalette[palette].G,
                                                     kStatisticPalette[palette].B);
            QCOMPARE(CellStyle(grid, row, c).palette.color(QPalette::Text), want);
        }
        QVERIFY(FocusGrid(grid));
        MessageBoxAnswerer answer;
        answer.otherWindow = ChooseFile(QString::fromStdString(*app_ / "sum"));
        form->SaveToExcel1->trigger();
        const QString strings =
            Run("unzip", {"-p", QString::fromStdString(*app_ / "sum.xlsx"), "xl/sharedStrings.xml"});
        QVERIFY(strings.contains("8/21/2026"));

        const std::string pdf = *app_ / "sum.pdf";
        bool shown = false;
        PrintPreviewToPdf(form, pdf, &shown);
        QVERIFY(shown);
        const QString text = Run("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
        QVERIFY2(text.contains("NJ Evening Pick-3: Sum Analysis Report"), qPrintable(text.left(600)));
        QVERIFY(text.contains("Corvane Plus - Lottery Software"));
        QVERIFY(text.contains("8/21/2026"));
        if (const char* keep = std::getenv("CORVANE_SCREENSHOT_DIR")) {
            form->grab().save(QString(keep) + "/statistics-nj-sum.png");
            fs::copy_file(pdf, std::string(keep) + "/statistics-nj-sum.pdf", fs::copy_options::overwrite_existing);
        }
    }
};

QTEST_MAIN(StatisticsGridCommandsTest)
#include "StatisticsGridCommandsTest.moc"
