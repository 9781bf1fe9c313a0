// The windows that compute over a range of drawings read the history by the lottery's own rule:
// a line that is no drawing of it is named once (file, line, why) and left out, and the
// window's total counts only the drawings it computed over.
#include "app/U_Main.h"
#include "common/UiTestSupport.h"
#include "conditions/AssistantStatistics.h"
#include "conditions/DefaultConditions.h"
#include "conditions/ui/U_Adv3Form.h"
#include "conditions/ui/U_AssistantFilter.h"
#include "evaluation/FilterKinds.h"
#include "lottery/DrawingHistory.h"
#include "lottery/LotterySettings.h"
#include "lottery/U_DataMod.h"
#include "platform/Dataset.h"
#include "statistics/StatisticPages.h"
#include "statistics/ui/U_PredictionForm.h"
#include "statistics/ui/U_StatisticForm.h"
#include "widgets/TDataSource.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

enum class TWindow { Statistics, Prediction, Assistant, HistoryEditor };

// What a window shows of its range: its total, and the drawing of each row, oldest first.
struct TShown {
    QString total;
    QStringList drawings;
};

// Picks `index` in a range list as the player does.
void Choose(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
}

}  // namespace

class DrawingLineRuleTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramFixture> app_;

    // Opens the window, lets `look` read it, changes its range and reads it again, then closes it.
    void Open(TWindow window, const std::function<void(const TShown&)>& look) {
        switch (window) {
        case TWindow::Statistics: {
            app_->Window().BtnInsertImageClick();
            TstatisticForm* form = statisticForm.data();
            QVERIFY(form);
            const auto shown = [form](int page) {
                return TShown{form->totalLabel->text(), GridColumn(form->Grid(page), 0)};
            };
            look(shown(0));
            form->fromComboBox->setCurrentIndex(4);
            form->RzPageControl->SetActivePageIndex(static_cast<int>(TStatisticPage::Sum));
            look(shown(static_cast<int>(TStatisticPage::Sum)));
            CloseStatisticForm();
            break;
        }
        case TWindow::Prediction: {
            TPredictionForm form;
            PredictionForm = &form;
            form.show();
            const auto shown = [&form] {
                QStringList labels = GridColumn(form.distributingDBGridEh, 0);
                labels.removeLast();  // the Next Drawing row
                return TShown{form.LabelTotal->text(), labels};
            };
            look(shown());
            Choose(form.fromComboBox, 12);
            // The verification's windows reach back over the range, past nothing bad.
            form.RzPageControl->setCurrentIndex(2);
            look({form.LabelTotal->text(), GridColumn(form.validationDBGridEh, 0)});
            form.close();
            break;
        }
        case TWindow::Assistant:
            QTimer::singleShot(0, [look] {
                TassistantfilterForm* f = assistantfilterForm.data();
                QVERIFY(f);
                look({f->Label->text(), GridColumn(f->DBGridEhdrawings, 0)});
                Choose(f->fromComboBox, 4);
                look({f->Label->text(), GridColumn(f->DBGridEhdrawings, 0)});
                f->close();
            });
            RunFiltersAssistant(&app_->Window(), SumAssistantOpening(3));
            break;
        case TWindow::HistoryEditor: {
            // As the Advanced grid's button opens it on a new Delete History Drawings row.
            MakeCurrentFilterRow(38);
            Tadv3Form form;
            adv3Form = &form;
            form.setWindowTitle("Delete History Drawings");
            form.PrepareForKind(*FindFilterKind(38));
            form.ShowMemo("");
            form.show();
            QStringList lines;
            for (int i = 0; i < form.conListBox->count(); ++i) lines << form.conListBox->item(i)->text();
            look({form.totalLabel->text(), lines});
            Choose(form.fromComboBox, 4);
            lines.clear();
            for (int i = 0; i < form.conListBox->count(); ++i) lines << form.conListBox->item(i)->text();
            look({form.totalLabel->text(), lines});
            form.close();
            break;
        }
        }
    }

private slots:
    void init() {
        app_ = std::make_unique<ProgramFixture>();
        TLotterySettings& lottery = Lottery();
        lottery.DigitCount = 3;
        lottery.BonusCount = 1;
        lottery.MaxNumber = 9;
        lottery.LotteryDir = app_->Path() + "Pick 3/";
        app_->WriteFile("Pick 3/Current_Set.ini", "");
    }
    void cleanup() { app_.reset(); }

    void aBadLineIsNamedOnceAndLeftOut_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("total");   // of the last twenty lines, the bad one among them
        QTest::addColumn<QString>("newest");  // the newest drawing shown
        QTest::newRow("statistics") << int(TWindow::Statistics) << "Total: 19 Drawings"
                                    << "1/24/2020";
        QTest::newRow("prediction") << int(TWindow::Prediction) << "Total Drawings: 19"
                                    << "1/24/2020";
        QTest::newRow("assistant") << int(TWindow::Assistant) << "Total: 19 Drawings"
                                   << "1/24/2020";
        QTest::newRow("history editor") << int(TWindow::HistoryEditor) << "Total: 19"
                                        << "3 4 5";
    }
    // The last line holds a 12 where a Pick-3 digit stands: no drawing of the lottery.
    void aBadLineIsNamedOnceAndLeftOut() {
        QFETCH(int, window);
        QFETCH(QString, total);
        QFETCH(QString, newest);
        UseDrawings(*app_, DigitRunHistory(24) + "8/21/2026 7 12\r\n");
        MessageBoxAnswerer boxes;
        int looks = 0;
        Open(static_cast<TWindow>(window), [&](const TShown& shown) {
            ++looks;
            QTRY_COMPARE(boxes.Shown(), QStringList{"Error | " + QString::fromStdString(Lottery().DrawingsFile) +
                                                    ", line 25 '8/21/2026 7 12': the number '12' is not in 0..9"});
            QVERIFY2(!shown.drawings.join(' ').contains("7 12") && !shown.drawings.contains("8/21/2026"),
                     qPrintable(shown.drawings.join(", ")));
            QCOMPARE(shown.drawings.last(), newest);
            if (looks == 1) {
                QCOMPARE(shown.total, total);
                QCOMPARE(shown.drawings.size(), 19);
            }
        });
        QCOMPARE(looks, 2);
        QCOMPARE(boxes.Shown().size(), 1);  // named once, however often the window computed
    }

    // Four lines that are no drawing among the last twenty: each window names them all in one
    // box as it first computes, and never again, whatever it computes later.
    void everyBadLineOfTheRangeIsNamedAtOnce_data() {
        QTest::addColumn<int>("window");
        QTest::newRow("statistics") << int(TWindow::Statistics);
        QTest::newRow("prediction") << int(TWindow::Prediction);
        QTest::newRow("assistant") << int(TWindow::Assistant);
        QTest::newRow("history editor") << int(TWindow::HistoryEditor);
    }
    void everyBadLineOfTheRangeIsNamedAtOnce() {
        QFETCH(int, window);
        const std::string good = DigitRunHistory(24);
        std::vector<std::string> lines;
        for (size_t at = 0, end; (end = good.find("\r\n", at)) != std::string::npos; at = end + 2)
            lines.push_back(good.substr(at, end - at + 2));
        // Lines 12, 16, 20 and 24 of 28.
        const char* bad[] = {"2/1/2020 7 12\r\n", "2/2/2020 1 2\r\n", "2/3/2020 1 x 3\r\n", "2/4/2020 1 2  3\r\n"};
        for (int i = 0; i < 4; ++i) lines.insert(lines.begin() + 11 + 4 * i, bad[i]);
        std::string text;
        for (const std::string& line : lines) text += line;
        UseDrawings(*app_, text);
        const std::vector<std::string> faults = TDrawingHistory::Read(Lottery().DrawingsFile, {3, 9}).Faults();
        QCOMPARE(faults.size(), size_t(4));
        QStringList named;
        for (const std::string& fault : faults) named << QString::fromStdString(fault);
        const QStringList expected{"Error | " + named.join("\n\n")};

        MessageBoxAnswerer boxes;
        int looks = 0;
        Open(static_cast<TWindow>(window), [&](const TShown&) {
            ++looks;
            QTRY_COMPARE(boxes.Shown(), expected);
        });
        QCOMPARE(looks, 2);
        QCoreApplication::processEvents();
        QCOMPARE(boxes.Shown(), expected);
    }

    // The default conditions, at start-up and from the menus, take the last twenty drawings
    // before a last line that is no drawing, and each run names that line once.
    void defaultConditionsPassOverABadLine() {
        WriteDrawings(*app_, "Pick3.dat", DigitRunHistory(24) + "8/21/2026 7 12\r\n");
        WritePlayLottery(*app_, "Pick 3", 3, "Pick3.dat");
        MessageBoxAnswerer boxes;
        TfrmMaim& w = app_->Start();
        const QString box = "Error | " + QString::fromStdString(Lottery().DrawingsFile) +
                            ", line 25 '8/21/2026 7 12': the number '12' is not in 0..9";
        QTRY_COMPARE(boxes.Shown(), QStringList{box});

        // What the same conditions give over drawings 5 to 24 (digits i, i+1, i+2).
        TDefaultConditionWindow lastTwenty;
        for (int i = 4; i < 24; ++i) lastTwenty.Drawings.Numbers.push_back({i % 10, (i + 1) % 10, (i + 2) % 10});
        const TDefaultConditions expected(lastTwenty, 3);
        const auto check = [&] {
            TADOQuery rows(&DataMod->daConnect);
            rows.SetSQL("select Condition_Tag, \"Condition\" from Filters where Condition_Type = '1'");
            rows.Open();
            int computed = 0;
            for (rows.First(); !rows.Eof(); rows.Next()) {
                const int tag = rows.Fields(0).AsInteger();
                if (!expected.HasRule(tag)) continue;
                QCOMPARE(rows.Fields(1).AsString(), expected.ConditionOf(tag).value_or("?"));
                computed += !rows.Fields(1).AsString().empty();
            }
            QVERIFY2(computed >= 30, qPrintable(QString::number(computed)));
        };
        check();

        // The newest line chosen, as the player would; a new lottery folder's settings choose none.
        TfrmMaim::SetItemIndex(w.ComboDrawndata, 24);
        for (QAction* command : {w.Default1, w.BuildDefaultValue1}) {
            DataMod->daConnect.Execute("update Filters set \"Condition\" = ''");
            const int before = boxes.boxes.size();
            command->trigger();
            QTRY_COMPARE(boxes.boxes.size(), before + 1);
            QCOMPARE(boxes.Shown().last(), box);
            check();
        }
        // The current drawing chosen on the bad line: the drawing before it (3 4 5 after 2 3 4).
        const int before = boxes.boxes.size();
        w.GenerateCurrentDrawingsCondition1->trigger();
        QTRY_COMPARE(boxes.boxes.size(), before + 1);
        TADOQuery sum(&DataMod->daConnect);
        sum.SetSQL("select \"Condition\" from Filters where Condition_Tag = '6'");
        sum.Open();
        QCOMPARE(sum.Fields(0).AsString(), std::string("12"));
        QCoreApplication::processEvents();
        QCOMPARE(boxes.boxes.size(), before + 1);
    }

    // Setup 3's "Last 100 Drawings" over 130 drawings and four bad lines: the newest 100
    // drawings become the tickets, and the three bad lines among them are named in one box; the
    // one before them is not.
    void loadDrawingsPassesOverBadLines() {
        const std::string good = DigitRunHistory(130);
        std::vector<std::string> lines;
        for (size_t at = 0, end; (end = good.find("\r\n", at)) != std::string::npos; at = end + 2)
            lines.push_back(good.substr(at, end - at + 2));
        lines.push_back("8/21/2026 7 12\r\n");
        lines.insert(lines.begin() + 90, "2/3/2020 1 x 3\r\n");
        lines.insert(lines.begin() + 50, "2/2/2020 1 2\r\n");
        lines.insert(lines.begin() + 4, "2/1/2020 1 2  3\r\n");
        std::string text;
        for (const std::string& line : lines) text += line;
        WriteDrawings(*app_, "Pick3.dat", text);
        WritePlayLottery(*app_, "Pick 3", 3, "Pick3.dat");
        MessageBoxAnswerer boxes;
        TfrmMaim& w = app_->Start();
        QTRY_COMPARE(boxes.boxes.size(), 1);  // the start-up's default conditions name the last line
        boxes.boxes.clear();

        const std::vector<std::string> faults = TDrawingHistory::Read(Lottery().DrawingsFile, {3, 9}).Faults();
        QCOMPARE(faults.size(), size_t(4));
        QStringList named;
        for (size_t i = 1; i < faults.size(); ++i) named << QString::fromStdString(faults[i]);
        w.Last100Drawings1->trigger();
        QTRY_COMPARE(boxes.Shown(), QStringList{"Error | " + named.join("\n\n")});
        QCOMPARE(Lottery().TicketCount, 100);
        QCOMPARE(w.TicketsSource->index(0, 1).data().toString(), QString("0 1 2"));  // drawing 31
        QCoreApplication::processEvents();
        QCOMPARE(boxes.boxes.size(), 1);
    }

    // A 10 MB line of 5,000,000 numbers is no drawing like any other bad line: the start-up's
    // default conditions, which need it, name its file and line.
    void aLineOfMillionsOfNumbersIsABadLine() {
        std::string numbers;
        for (int i = 0; i < 5'000'000; ++i) numbers += "7 ";
        numbers.pop_back();
        WriteDrawings(*app_, "Pick3.dat", DigitRunHistory(24) + "8/21/2026 " + numbers + "\r\n");
        WritePlayLottery(*app_, "Pick 3", 3, "Pick3.dat");
        MessageBoxAnswerer boxes;
        app_->Start();
        QTRY_COMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes[0].title, QString("Error"));
        QCOMPARE(boxes.boxes[0].text, QString::fromStdString(Lottery().DrawingsFile + ", line 25 '" +
                                                             ("8/21/2026 " + numbers).substr(0, 60) +
                                                             "...': a drawing holds at most 13 numbers"));
    }
};

QTEST_MAIN(DrawingLineRuleTest)
#include "DrawingLineRuleTest.moc"
