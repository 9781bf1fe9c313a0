// Changing the lottery: the Select Lottery and Create a New Lottery dialogs, the filters each
// lottery keeps in its own Filters_Data.mdb, and the drawings editor's command.
#include "common/UiTestSupport.h"
#include "platform/IniFile.h"
#include "platform/SafeFile.h"
#include "lottery/LotterySettings.h"
#include "lottery/ui/U_EditDrawings.h"
#include "lottery/ui/U_NewLottery.h"
#include "lottery/ui/U_SelectLottery.h"
#include "statistics/ui/U_StatisticForm.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

const char* const kPick3Drawings = "1/2/2014 1 2 3\r\n1/3/2014 5 6 7\r\n1/4/2014 0 0 1\r\n";
const char* const kPick4Drawings = "1/2/2014 1 2 3 4\r\n1/3/2014 5 6 7 8\r\n1/4/2014 0 0 1 2\r\n";

// Finds the entry by its text, so the tests do not depend on list order. A missing text fails the
// check, with the text as the message; the failure returns from this helper only. Calling
// setCurrentIndex alone does not emit activated, so activated is emitted by hand to run the
// handlers that a player's choice would run.
void Choose(QComboBox* list, const QString& text) {
    const int index = list->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// Makes the lottery named `name` the current row of the Select Lottery grid.
void ChooseLottery(TLotteryForm* form, const QString& group, const QString& state, const QString& name) {
    // The group is chosen before the state, in the order a player uses. The grid is read only
    // after both choices.
    Choose(form->ComboGroups, group);
    Choose(form->ComboBoxState, state);
    QAbstractItemModel* model = form->DBGridEhFBase->model();
    // Scans column 0 for an exact match and takes the first one. When no row matches, the loop
    // ends and QFAIL stops the test with the name.
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString() == name) {
            form->DBGridEhFBase->setCurrentIndex(model->index(row, 0));
            return;
        }
    }
    QFAIL(qPrintable("no lottery " + name));
}

// Reads one column of the Filters row whose Condition_Caption equals `caption`. The column name
// cannot be bound as a parameter, so it is quoted into the SQL text; only the caption is bound to
// the `?`.
QString Filter(const char* caption, const char* field) {
    TADOQuery q(&DataMod->daConnect);
    q.SetSQL(std::string("select \"") + field + "\" from Filters where Condition_Caption=?");
    q.Open({SqlValue{std::string(caption)}});
    return QString::fromStdString(q.Fields(0).AsString());
}

}  // namespace

// Each test function gets a fresh program folder from init. SelectLottery drives the modal dialogs
// through a MessageBoxAnswerer's otherWindow hook, so the command runs as a player would run it.
class LotteryChangeTest : public QObject {
    Q_OBJECT

private:
    // Built anew by init and reset by cleanup, so no state is carried from one test function to
    // the next.
    std::unique_ptr<ProgramFixture> app_;

    // Works the new-lottery dialog while it is up; it is closed afterwards when still open.
    std::function<void(TNewLotteryForm*)> newLottery_;

    // Runs the Select Lottery command; `act` works the dialog while it is up (a failed check
    // leaves it open, so it is closed afterwards).
    void SelectLottery(const std::function<void(TLotteryForm*)>& act, MessageBoxAnswerer* watch = nullptr,
                       bool fromToolButton = false) {
        // `own` holds an answerer only when the caller passed none. It lives until this method
        // returns, so it watches the whole command.
        std::unique_ptr<MessageBoxAnswerer> own;
        if (!watch) watch = (own = std::make_unique<MessageBoxAnswerer>()).get();
        // Makes sure `act` runs for the first Select Lottery window only. A later notification is
        // ignored. The flag is also checked after the command, to prove that the dialog came up.
        bool acted = false;
        // The dialogs are worked from events of their own, so that the answerer goes on
        // answering the windows they open.
        watch->otherWindow = [&](QWidget* window) {
            // A new-lottery dialog is opened from inside Select Lottery. The "worked" property
            // marks it, so that a second notification for the same window does not schedule
            // newLottery_ twice.
            if (auto* add = qobject_cast<TNewLotteryForm*>(window)) {
                if (!add->property("worked").toBool()) {
                    add->setProperty("worked", true);
                    // Deferred with a delay of 0 so that it runs inside the dialog's own event
                    // loop. Passing `add` as the context drops the call if the dialog is destroyed
                    // first. The reject afterwards ends the modal loop even when a check failed or
                    // the dialog was left open.
                    QTimer::singleShot(0, add, [this, add] {
                        if (newLottery_) newLottery_(add);
                        if (add->isVisible()) add->reject();
                    });
                }
                return;
            }
            auto* form = qobject_cast<TLotteryForm*>(window);
            if (!form || acted) return;
            acted = true;
            // Capturing `act` by reference requires this event to fire before the click or trigger
            // below returns, that is, while the dialog runs inside that call.
            QTimer::singleShot(0, form, [&act, form] {
                act(form);
                if (form->isVisible()) form->reject();
            });
        };
        // BtnNew and the MnuWelcome action are the two ways in that are tested here. Either one
        // must reach a TLotteryForm for `acted` to become true.
        if (fromToolButton)
            app_->Window().BtnNew->click();
        else
            app_->Window().MnuWelcome->trigger();
        QVERIFY(acted);
    }

private slots:
    // Every test starts with two drawings files, one of three digits and one of four, and with a
    // Lottery_Set.ini that plays Arizona Pick-3 with 3 digits.
    void init() {
        app_ = std::make_unique<ProgramFixture>();
        WriteDrawings(*app_, "Arizona_Pick-3.dat", kPick3Drawings);
        WriteDrawings(*app_, "California_Pick-4.dat", kPick4Drawings);
        WritePlayLottery(*app_, "Arizona Pick-3", 3, "Arizona_Pick-3.dat");
    }
    void cleanup() {
        // Cleared before the fixture goes away, so that no later dialog runs a callback that
        // captures locals of a finished test.
        newLottery_ = nullptr;
        app_.reset();
    }

    // Each lottery gets back the filters it was left with.
    void filtersFollowTheirLottery() {
        TfrmMaim& w = app_->Start();
        QCOMPARE(QString::fromStdString(Lottery().LotteryName), QString("Arizona Pick-3"));
        // Direct database edits stand for the player's changes to lottery A's filters: Odd is
        // checked and Range Filter gets the condition 2-5.
        DataMod->daConnect.Execute("update Filters set Checked='1' where Condition_Caption='Odd'");
        DataMod->daConnect.Execute("update Filters set \"Condition\"='2-5' where Condition_Caption='Range Filter'");
        // The statistics window is opened first, so that the check can show that changing the
        // lottery closes it.
        QVERIFY(OpenStatisticForm(&w));

        SelectLottery([](TLotteryForm* form) {
            ChooseLottery(form, "United States", "California", "California Pick-4");
            form->RzBitBtn2->click();
        });
        QVERIFY(!Lottery().StatisticsFormOpen);
        QVERIFY(!statisticForm || !statisticForm->isVisible());
        QCOMPARE(QString::fromStdString(Lottery().LotteryName), QString("California Pick-4"));
        QCOMPARE(Lottery().DigitCount, 4);
        // DigitButtons[30] is the first of the fourth row's buttons. It is shown because the
        // Pick-4 lottery has four digits.
        QVERIFY(w.DigitButtons[30]->isVisibleTo(&w));
        // B never had filters of its own: it goes on with A's rows.
        QCOMPARE(Filter("Odd", "Checked"), QString("1"));
        // All of B's filter rows are blanked and Range Filter is set to 9. Any 1 or 2-5 read after
        // the switch back must therefore come from A's own saved file.
        DataMod->daConnect.Execute("update Filters set Checked='0', \"Condition\"=''");
        DataMod->daConnect.Execute("update Filters set \"Condition\"='9' where Condition_Caption='Range Filter'");

        SelectLottery([](TLotteryForm* form) {
            ChooseLottery(form, "United States", "Arizona", "Arizona Pick-3");
            form->RzBitBtn2->click();
        });
        QCOMPARE(QString::fromStdString(Lottery().LotteryName), QString("Arizona Pick-3"));
        QCOMPARE(Filter("Odd", "Checked"), QString("1"));
        QVERIFY(!Filter("Odd", "Condition").isEmpty());  // recomputed from A's drawings
        QCOMPARE(Filter("Range Filter", "Condition"), QString("2-5"));
        // After the round trip, each lottery folder holds its own filter database.
        QVERIFY(FileExists(*app_ / "Arizona Pick-3/Filters_Data.mdb"));
        QVERIFY(FileExists(*app_ / "California Pick-4/Filters_Data.mdb"));
        // The grids show the rows of the lottery now current.
        QCOMPARE(w.DBGridEhFBase->model()->index(0, 2).data().toString(), QString("Odd"));

        // The tool button runs the same command.
        bool shown = false;
        SelectLottery(
            [&shown](TLotteryForm* form) {
                shown = true;
                // RzBitBtn3 leaves the dialog without a change. `shown` proves that the tool
                // button opened it at all.
                form->RzBitBtn3->click();
            },
            nullptr, true);
        QVERIFY(shown);
    }

    // Digits chosen since the last save survive a cancelled change and a way there and back.
    void workingStateOfTheLotteryLeftIsKept() {
        TfrmMaim& w = app_->Start();
        // Indices 3 and 15 fall in the first and second tens of the 40 digit buttons. These tens
        // feed PosSelection1 and PosSelection2.
        w.DigitButtons[3]->click();
        w.DigitButtons[15]->click();
        const auto chosen1 = Lottery().PosSelection1, chosen2 = Lottery().PosSelection2;
        QVERIFY(!chosen1.empty());
        // A cancelled dialog must leave both selections exactly as they were.
        SelectLottery([](TLotteryForm* form) { form->RzBitBtn3->click(); });
        QCOMPARE(Lottery().PosSelection1, chosen1);
        QCOMPARE(Lottery().PosSelection2, chosen2);

        SelectLottery([](TLotteryForm* form) {
            ChooseLottery(form, "United States", "California", "California Pick-4");
            form->RzBitBtn2->click();
        });
        // The Pick-4 lottery brings its own working state, so position 1 differs there.
        QVERIFY(Lottery().PosSelection1 != chosen1);
        SelectLottery([](TLotteryForm* form) {
            ChooseLottery(form, "United States", "Arizona", "Arizona Pick-3");
            form->RzBitBtn2->click();
        });
        QCOMPARE(Lottery().PosSelection1, chosen1);
        QCOMPARE(Lottery().PosSelection2, chosen2);
    }

    void dialogShowsTheLastChoice() {
        app_->Start();
        SelectLottery([](TLotteryForm* form) {
            QCOMPARE(form->windowTitle(), QString("Select Lottery"));
            QCOMPARE(form->ComboGroups->currentText(), QString("United States"));
            QCOMPARE(form->Label1->text(), QString("State:"));
            // Canada keeps the "State:" label, and only "Other" switches it to "Country:".
            Choose(form->ComboGroups, "Canada");
            QCOMPARE(form->Label1->text(), QString("State:"));
            Choose(form->ComboGroups, "Other");
            QCOMPARE(form->Label1->text(), QString("Country:"));
            ChooseLottery(form, "Canada", "Quebec", "Quebec Pick-4");
            // Two lotteries are listed for Canada and Quebec. The widths and hidden columns are
            // part of the dialog's layout.
            QCOMPARE(form->DBGridEhFBase->model()->rowCount(), 2);
            QVERIFY(form->DBGridEhFBase->isColumnHidden(2));  // From
            QVERIFY(form->DBGridEhFBase->isColumnHidden(3));  // Bouns
            QCOMPARE(form->DBGridEhFBase->columnWidth(0), 259);
            form->RzBitBtn2->click();
        });
        // Accepting writes the choice to Lottery_Set.ini. Each default is chosen so that a missing
        // key fails the check: Bouns is read with the default 9 and is expected to be 0. RecNo 2
        // for grid row 1 shows that RecNo counts from 1.
        TRzRegIniFile ini(*app_ / "Lottery_Set.ini");
        QCOMPARE(ini.ReadString("PlayLottery", "LotteryName", ""), std::string("Quebec Pick-4"));
        QCOMPARE(ini.ReadString("PlayLottery", "LotteryFile", ""), std::string("Quebec_Pick-4.dat"));
        QCOMPARE(ini.ReadInteger("PlayLottery", "Match", 0), 4);
        QCOMPARE(ini.ReadInteger("PlayLottery", "Bouns", 9), 0);
        QCOMPARE(ini.ReadInteger("SelectForm", "Group", 0), 1);
        QCOMPARE(ini.ReadInteger("SelectForm", "RecNo", 0), 2);

        // The reopened dialog must come back on the group, state and row saved above.
        SelectLottery([](TLotteryForm* form) {
            QCOMPARE(form->ComboGroups->currentText(), QString("Canada"));
            QCOMPARE(form->ComboBoxState->currentText(), QString("Quebec"));
            QCOMPARE(form->DBGridEhFBase->currentIndex().row(), 1);
            QCOMPARE(form->DBGridEhFBase->currentIndex().data().toString(), QString("Quebec Pick-4"));
            // The screenshot is saved only when CORVANE_SHOTS is set. The outcome of the test does
            // not depend on it.
            QPixmap shot = form->grab();
            if (qEnvironmentVariableIsSet("CORVANE_SHOTS")) shot.save(qgetenv("CORVANE_SHOTS") + "/select.png");
            form->RzBitBtn3->click();
        });
        // Cancelling the reopened dialog keeps Quebec Pick-4 current.
        QCOMPARE(QString::fromStdString(Lottery().LotteryName), QString("Quebec Pick-4"));
    }

    void newLottery() {
        app_->Start();
        MessageBoxAnswerer watch;
        QStringList labels;
        // One try per opening of the dialog; refused names keep it open for the next one.
        QStringList names = {"", " Ohio Midday Pick-3", "Ohio/Pick", "Ohio Pick"};
        newLottery_ = [&](TNewLotteryForm* add) {
            // `labels` is empty only during the first opening, so the defaults are checked, and
            // the digit count is set to 4, once.
            if (labels.isEmpty()) {
                QCOMPARE(add->windowTitle(), QString("Create a New Lottery"));
                QCOMPARE(add->ComboBoxState->currentText(), QString("Ohio"));
                QCOMPARE(add->RzComboBox2->currentText(), QString("9"));
                QCOMPARE(add->RzComboBox3->currentText(), QString("3"));
                Choose(add->ComboGroups, "Canada");
                labels << add->Label1->text();
                Choose(add->ComboGroups, "United States");
                labels << add->Label1->text();
                Choose(add->ComboBoxState, "Ohio");
                Choose(add->RzComboBox3, "4");
            }
            // Each refusal's message box is answered while the click runs.
            if (qEnvironmentVariableIsSet("CORVANE_SHOTS")) add->grab().save(qgetenv("CORVANE_SHOTS") + "/new.png");
            // Stops when the names run out or when an accepted name closes the dialog.
            while (!names.isEmpty() && add->isVisible()) {
                add->Edit1->setText(names.takeFirst());
                add->RzBitBtn2->click();
            }
        };
        SelectLottery(
            [&](TLotteryForm* form) {
                Choose(form->ComboGroups, "United States");
                Choose(form->ComboBoxState, "Ohio");
                // Rows for United States and Ohio before the additions. Each accepted name must
                // add exactly one row.
                const int rowsBefore = form->DBGridEhFBase->model()->rowCount();
                form->RzBitBtn1->click();
                // Listed as soon as the dialog closes.
                QCOMPARE(form->DBGridEhFBase->model()->rowCount(), rowsBefore + 1);
                // On the second opening `labels` is no longer empty, so the lists keep their
                // defaults of 9 and 3.
                names = {" O'Hare Pick "};  // an apostrophe is just a character
                form->RzBitBtn1->click();
                QCOMPARE(form->DBGridEhFBase->model()->rowCount(), rowsBefore + 2);
                form->RzBitBtn3->click();
            },
            &watch);
        QCOMPARE(labels, (QStringList{"Country:", "Satete:"}));
        // The title is taken from whatever the first box used, so only the texts are pinned.
        // value(0) yields an empty title when no box was shown.
        const QString title = watch.boxes.value(0).title;
        QCOMPARE(watch.Shown(), (QStringList{title + " | Lottery Name is empty!",
                                             title + " | Lottery Name already exist!",
                                             title + " | Lottery Name cannot be used as a folder name!"}));
        // The stored file names fit the trimmed name followed by RzComboBox3's text and then
        // RzComboBox2's text: "Ohio Pick" + "4" + "9" and "O'Hare Pick" + "3" + "9". Bouns is
        // stored as 0.
        TADOQuery q(&DataMod->daConnect);
        q.SetSQL("select Lottery_File, Bouns, \"Match\" from lottery where Lottery_Name=?");
        q.Open({SqlValue{std::string("Ohio Pick")}});
        QCOMPARE(q.RecordCount(), 1);
        QCOMPARE(QString::fromStdString(q.Fields(0).AsString()), QString("Ohio Pick49.dat"));
        QCOMPARE(QString::fromStdString(q.Fields(1).AsString()), QString("0"));
        q.Close();
        q.Open({SqlValue{std::string("O'Hare Pick")}});
        QCOMPARE(q.RecordCount(), 1);
        QCOMPARE(QString::fromStdString(q.Fields(0).AsString()), QString("O'Hare Pick39.dat"));
        // Nothing was written for the refused names.
        QVERIFY(!std::filesystem::exists(*app_ / "Ohio"));
    }

    void sizesOutOfRangeTakeTheirDefaultAndSaySo_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("match");
        QTest::addColumn<QString>("bouns");
        // Each value lies outside its range: From is above 80, Match is neither 3 nor 4, and Bouns
        // is below 0.
        QTest::newRow("numbers") << "2147483647"
                                 << "1000000"
                                 << "-5";
        // Too large for any integer the settings are read into.
        QTest::newRow("too large") << "99999999999"
                                   << "-99999999999"
                                   << "18446744073709551616";
    }
    void sizesOutOfRangeTakeTheirDefaultAndSaySo() {
        QFETCH(QString, from);
        QFETCH(QString, match);
        QFETCH(QString, bouns);
        TRzRegIniFile ini(*app_ / "Lottery_Set.ini");
        ini.WriteString("PlayLottery", "From", from.toStdString());
        ini.WriteString("PlayLottery", "Match", match.toStdString());
        ini.WriteString("PlayLottery", "Bouns", bouns.toStdString());
        // Four-digit drawings, so that the default Match of 4 agrees with the file.
        ini.WriteString("PlayLottery", "LotteryFile", "California_Pick-4.dat");  // drawings of the default size
        MessageBoxAnswerer watch;
        TfrmMaim& w = app_->Start();
        QCOMPARE(
            watch.Shown(),
            (QStringList{
                "Error | Lottery_Set.ini: From=" + from + " is out of range (0 to 80); the default 9 is used.",
                "Error | Lottery_Set.ini: Match=" + match + " is out of range (3 or 4); the default 4 is used.",
                "Error | Lottery_Set.ini: Bouns=" + bouns + " is out of range (0 to 10); the default 1 is used."}));
        QCOMPARE(Lottery().MaxNumber, 9);
        QCOMPARE(Lottery().DigitCount, 4);
        QCOMPARE(Lottery().BonusCount, 1);
        // Only the sizes fall back to their defaults; the lottery named in the ini stays.
        QCOMPARE(QString::fromStdString(Lottery().LotteryName), QString("Arizona Pick-3"));
        // Panel13 belongs to the fourth row, which shows because the default digit count is 4.
        QVERIFY(w.Panel13->isVisible());
    }

    void aFullDiskAtStartNamesTheFile() {
        std::string tickets;
        // Builds a Tickets.Txt that is not empty, so that the start has something to write into
        // the database.
        for (int n = 0; n < 100; ++n) tickets += std::to_string(n % 10) + "k1k2ktw";
        WriteFileAtomically(*app_ / "Data/Tickets.Txt", tickets + "p");
        // The database may not grow, as on a full disk: the start's first write fails.
        DataMod->daConnect.ExecuteScript("PRAGMA page_size = 512; VACUUM");  // small pages, none free
        TADOQuery pages(&DataMod->daConnect);
        pages.SetSQL("PRAGMA page_count");
        pages.Open();
        // With max_page_count equal to the page count, SQLite cannot add a single page, so the
        // first write that needs more room fails.
        DataMod->daConnect.ExecuteScript("PRAGMA max_page_count = " + pages.Fields(0).AsString());
        MessageBoxAnswerer watch;
        app_->Start();
        QVERIFY(!watch.boxes.isEmpty());
        // The expected text has two blanks after the colon, followed by the database path and
        // SQLite's reason.
        QCOMPARE(watch.boxes[0].text, "Cannot write file:  " + QString::fromStdString(DataMod->daConnect.DatabasePath()) +
                                          " (database or disk is full)");
    }

    void aFailedSaveOfTheLotteryLeftStillOpensSelectLottery() {
        app_->Start();
        // The lottery's folder went away while the program ran.
        std::filesystem::remove_all(*app_ / "Arizona Pick-3");
        MessageBoxAnswerer watch;
        bool opened = false;
        // Only proves that the dialog still opens after the save of the lottery being left fails.
        SelectLottery([&](TLotteryForm*) { opened = true; }, &watch);
        QVERIFY(opened);
        QCOMPARE(watch.boxes.size(), 1);
        // Path() ends with a separator, so the lottery folder follows it directly. Exactly one box
        // names the Current_Set.ini that could not be created.
        QVERIFY2(watch.boxes[0].text.startsWith("Cannot create file:  " + QString::fromStdString(app_->Path()) +
                                                "Arizona Pick-3/Current_Set.ini"),
                 qPrintable(watch.boxes[0].text));
    }

    void editDrawingsClosesTheStatisticsWindowFirst() {
        TfrmMaim& w = app_->Start();
        QVERIFY(OpenStatisticForm(&w));
        // A QPointer becomes null if the statistics window is deleted, so the check in the hook
        // accepts either a deleted window or a hidden one.
        QPointer<QWidget> watched(statisticForm.data());
        QVERIFY(Lottery().StatisticsFormOpen);
        MessageBoxAnswerer watch;
        bool editorShown = false;
        watch.otherWindow = [&](QWidget* window) {
            // Only the drawings editor is handled here. The check runs at the moment the editor
            // appears, so the statistics window must be gone before that, not merely afterwards.
            if (window != DrawingsForm) return;
            editorShown = true;
            QVERIFY(!watched || !watched->isVisible());
            DrawingsForm->reject();
        };
        // Both controls must close the statistics window. It is reopened after each one, so that
        // the next control also starts with it open.
        for (QWidget* control : std::initializer_list<QWidget*>{w.BtnJumptoLine, w.RzButton50}) {
            editorShown = false;
            // Calls the click slot by name, which works on the tool button and the push button
            // alike through a plain QWidget pointer.
            QMetaObject::invokeMethod(control, "click");
            QVERIFY(editorShown);
            QVERIFY(!Lottery().StatisticsFormOpen);
            OpenStatisticForm(&w);
            watched = statisticForm.data();
        }
        editorShown = false;
        w.EditDraings1->trigger();
        QVERIFY(editorShown);
        // Once the editor is closed, DrawingsForm is null: the editor is not kept.
        QVERIFY(!DrawingsForm);
    }
};

QTEST_MAIN(LotteryChangeTest)
#include "LotteryChangeTest.moc"
