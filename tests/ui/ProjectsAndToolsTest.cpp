// Projects and tools of the main window: Save Project and Load Project, Notepad, Counter and
// Check Update, the about and video commands and the first-run
// offer.
#include "app/U_AboutForm.h"
#include "app/U_Main_startup.h"
#include "app/U_Video.h"
#include "common/LookAlikeNames.h"
#include "common/ReadOnlyPath.h"
#include "common/UiTestSupport.h"
#include "conditions/FilterSets.h"
#include "lottery/LotterySettings.h"
#include "lottery/Projects.h"
#include "platform/FolderLock.h"
#include "platform/SafeFile.h"
#include "platform/SaveTogether.h"
#include "tickets/TicketBuilds.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include <csignal>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char* const kPick3Drawings = "1/2/2014 1 2 3\r\n1/3/2014 5 6 7\r\n1/4/2014 0 0 1\r\n";

// Every Pick-3 ticket 000 to 999, 100 a page.
std::string AllPick3Tickets() {
    std::string file;
    for (int n = 0; n < 1000; ++n) {
        for (int d : {n / 100, n / 10 % 10, n % 10}) file += std::to_string(d) + "k";
        file += "tw";
        if (n % 100 == 99) file += "p";
    }
    return file;
}

QString Checked(const char* caption) {
    TADOQuery q(&DataMod->daConnect);
    q.SetSQL("select Checked from Filters where Condition_Caption=?");
    q.Open({SqlValue{std::string(caption)}});
    return QString::fromStdString(q.Fields(0).AsString());
}

// An executable shell script.
void WriteProgram(const std::string& path, const std::string& marker) {
    WriteFileAtomically(path, "#!/bin/sh\necho ran > '" + marker + "'\n");
    fs::permissions(path, fs::perms::owner_all);
}

// Another running program on the program folder `appDir`, holding its lock until the object goes.
class OtherProgram {
public:
    explicit OtherProgram(const std::string& appDir) {
        int ready[2];
        if (pipe(ready) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            if (HoldFolderLock(appDir) != TFolderLock::Held) _exit(5);
            (void)!write(ready[1], "x", 1);
            sleep(120);  // killed long before, unless the test failed
            _exit(6);
        }
        close(ready[1]);
        char got = 0;
        holding_ = pid_ > 0 && read(ready[0], &got, 1) == 1;
        close(ready[0]);
    }
    ~OtherProgram() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    bool Holding() const { return holding_; }

private:
    pid_t pid_ = -1;
    bool holding_ = false;
};

}  // namespace

class ProjectsAndToolsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramFixture> app_;
    std::unique_ptr<TempDir> work_;

    // Answers the file dialog with `chosen` typed into its name box ("" cancels it).
    static void AnswerFileDialog(MessageBoxAnswerer& watch, const QString& chosen) {
        watch.otherWindow = [chosen](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (!dialog || dialog->property("answered").toBool()) return;
            dialog->setProperty("answered", true);
            QTimer::singleShot(0, dialog, [dialog, chosen] {
                if (chosen.isEmpty()) return dialog->reject();
                dialog->findChild<QLineEdit*>("fileNameEdit")->setText(chosen);
                QMetaObject::invokeMethod(dialog, "accept");
            });
        };
    }

    // What the boxes of a click on `button` showed ("<title> | <text>"), with `file` typed into its
    // file dialog and `answers` given to the boxes in turn, and the default button of each.
    struct TBoxesShown {
        QStringList shown;
        QList<QMessageBox::StandardButton> defaults;
    };
    static TBoxesShown ClickAnswering(QAbstractButton* button, const QString& file,
                                      const QList<QMessageBox::StandardButton>& answers = {}) {
        MessageBoxAnswerer watch;
        watch.answers = answers;
        AnswerFileDialog(watch, file);
        button->click();
        TBoxesShown boxes{watch.Shown(), {}};
        for (const MessageBoxAnswerer::Box& box : watch.boxes) boxes.defaults << box.defaultButton;
        return boxes;
    }

    // Quits the program, then loads the project `name` in a process that dies at `step`.
    void KillLoadAt(const std::string& step, const std::string& name) {
        app_->Quit();
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            SetProjectLoadStepHook([step](const std::string& reached) {
                if (reached == step) _exit(3);
            });
            try {
                TADOConnection own;
                own.Open(DataMod->daConnect.DatabasePath());
                LoadProjectFiles(own, Lottery(), RandomLinesFile(app_->Path()), *work_ / name);
            } catch (...) {
            }
            _exit(0);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 3);
    }

    // The work SaveProjectAndClear left, whole: no tickets, Odd unchecked, no load unsettled.
    void ExpectTheWorkFromBefore() {
        QCOMPARE(app_->ReadFile("Data/Tickets.Txt"), std::string());
        QCOMPARE(Checked("Odd"), QString("0"));
        QVERIFY(!FileExists(ProjectLoadJournalPath(app_->Path())));
    }

    // Another program holding a write transaction on the lottery database for `duration`, in a
    // thread of its own; returned once it holds it.
    static std::thread HoldDatabase(const std::string& database, std::chrono::milliseconds duration) {
        std::promise<void> holding;
        std::future<void> held = holding.get_future();
        std::thread holder([database, duration, holding = std::move(holding)]() mutable {
            TADOConnection other;
            other.Open(database);
            TTransaction writing(other);
            other.Execute("update Filters set Remark=Remark where ID=1");
            holding.set_value();
            std::this_thread::sleep_for(duration);
        });
        held.wait();
        return holder;
    }

    // Load Project of the project SaveProjectAndClear saved (`name`) works, with nothing more said.
    void LoadTheProjectAgain(TfrmMaim& w, const std::string& name = "p.pr2") {
        {
            MessageBoxAnswerer watch;
            AnswerFileDialog(watch, QString::fromStdString(*work_ / name));
            w.BtnOpen->click();
            QCOMPARE(watch.Shown(),
                     QStringList{"Tip! | Project has been open from: " + QString::fromStdString(*work_ / name)});
        }
        QCOMPARE(Lottery().TicketCount, 1000);
        QCOMPARE(Checked("Odd"), QString("1"));
    }

    // A start while another program holds the folder: it is told and ends, changing nothing.
    void ExpectStartRefusedAsRunning() {
        const std::map<std::string, std::string> files = FilesUnder(app_->Path());
        MessageBoxAnswerer watch;
        QVERIFY(!StartAgain(app_->Path()));
        QCOMPARE(watch.boxes.size(), 1);
        QVERIFY2(watch.boxes[0].text.startsWith("The program is already running on the folder " +
                                                QString::fromStdString(app_->Path())),
                 qPrintable(watch.boxes[0].text));
        QVERIFY(FilesUnder(app_->Path()) == files);
    }

    static std::unique_ptr<TProgramWindows> StartAgain(const std::string& appDir) {
        SetFixedPauses(false);
        std::unique_ptr<TProgramWindows> windows = StartProgram(appDir);
        SetFixedPauses(true);
        return windows;
    }

    // Shows the main window of a start, checks that it runs on `tickets` tickets with the Odd
    // condition checked or not, and that no load is left unsettled; then closes it.
    static void ExpectStartedOn(std::unique_ptr<TProgramWindows> windows, int tickets, const QString& odd) {
        QVERIFY(windows);
        windows->main->show();
        QCOMPARE(Lottery().TicketCount, tickets);
        QCOMPARE(Checked("Odd"), odd);
        QVERIFY(!FileExists(ProjectLoadJournalPath(Lottery().AppDir)));
        windows->main->close();
    }

private slots:
    void init() {
        app_ = std::make_unique<ProgramFixture>();
        work_ = std::make_unique<TempDir>();
        WriteDrawings(*app_, "Arizona_Pick-3.dat", kPick3Drawings);
        WritePlayLottery(*app_, "Arizona Pick-3", 3, "Arizona_Pick-3.dat");
    }
    void cleanup() {
        app_.reset();
        work_.reset();
    }

    void saveAndLoadProject() {
        TfrmMaim& w = app_->Start();
        const std::string tickets = AllPick3Tickets();
        WriteFileAtomically(Lottery().TicketsFile, tickets);
        w.FullReload();
        DataMod->daConnect.Execute("update Filters set Checked='1' where Condition_Caption='Odd'");
        {
            MessageBoxAnswerer watch;
            AnswerFileDialog(watch, QString::fromStdString(*work_ / "week12"));
            w.BtnSave->click();
            QCOMPARE(watch.Shown(), QStringList{"Tip! | Project has been saved to: " +
                                                QString::fromStdString(*work_ / "week12")});
        }
        QVERIFY(FileExists(*work_ / "week12.pr2"));
        std::string saved;
        QVERIFY(ReadFileBytes(*work_ / "week12/Tickets.Txt", saved));
        QVERIFY(saved == tickets);

        // A dotted folder keeps the project beside its file.
        fs::create_directories(*work_ / "v1.2");
        {
            MessageBoxAnswerer watch;
            AnswerFileDialog(watch, QString::fromStdString(*work_ / "v1.2/w.pr2"));
            w.SaveProject1->trigger();
        }
        QVERIFY(FileExists(*work_ / "v1.2/w/Tickets.Txt"));
        QVERIFY(!FileExists(*work_ / "v1.2/w.pr2.pr2"));

        // Saving again over the same name asks first; No writes nothing.
        fs::remove(*work_ / "week12/Tickets.Txt");
        {
            MessageBoxAnswerer watch;
            watch.answers = {QMessageBox::No};
            AnswerFileDialog(watch, QString::fromStdString(*work_ / "week12.pr2"));
            w.BtnSave->click();
            QCOMPARE(watch.Shown(), QStringList{"Tip! | File already exists, overwrite" + QString(QChar(0xFF1F))});
        }
        QVERIFY(!FileExists(*work_ / "week12/Tickets.Txt"));
        {
            MessageBoxAnswerer watch;
            watch.answers = {QMessageBox::Yes};
            AnswerFileDialog(watch, QString::fromStdString(*work_ / "week12.pr2"));
            w.BtnSave->click();
        }
        QVERIFY(FileExists(*work_ / "week12/Tickets.Txt"));

        WriteFileAtomically(Lottery().TicketsFile, "");
        w.FullReload();
        DataMod->daConnect.Execute("update Filters set Checked='0'");
        QCOMPARE(Lottery().TicketCount, 0);
        {
            MessageBoxAnswerer watch;
            AnswerFileDialog(watch, QString::fromStdString(*work_ / "week12.pr2"));
            w.BtnOpen->click();
            QCOMPARE(watch.Shown(), QStringList{"Tip! | Project has been open from: " +
                                                QString::fromStdString(*work_ / "week12.pr2")});
        }
        QCOMPARE(Lottery().TicketCount, 1000);
        QCOMPARE(Lottery().TotalPages, 10);
        QCOMPARE(Checked("Odd"), QString("1"));
        QCOMPARE(w.DBGridEhTickets->model()->rowCount(), 100);
    }

    void aSaveOnAFullDiskLeavesTheEarlierProjectAndNothingNew() {
        TfrmMaim& w = app_->Start();
        WriteFileAtomically(Lottery().TicketsFile, "1k2k3ktwp");
        w.FullReload();
        {
            MessageBoxAnswerer watch;
            AnswerFileDialog(watch, QString::fromStdString(*work_ / "p"));
            w.BtnSave->click();
        }
        const auto earlier = FilesUnder(work_->Path());
        WriteFileAtomically(Lottery().TicketsFile, AllPick3Tickets());
        w.FullReload();
        DataMod->daConnect.Execute("update Filters set Checked='1' where Condition_Caption='Odd'");
        // Over the earlier project (Yes to the question), and under a new name, where no earlier
        // project is spoken of.
        const struct {
            const char* name;
            QString after;
        } saves[] = {
            {"p.pr2", "\nNothing was replaced: a project saved earlier under this name is as it was."},
            {"new.pr2", "\nNothing was saved under this name."},
        };
        for (const auto& save : saves) {
            MessageBoxAnswerer watch;
            watch.answers = {QMessageBox::Yes};
            AnswerFileDialog(watch, QString::fromStdString(*work_ / save.name));
            {
                const FileSizeLimit disk(4096);
                w.BtnSave->click();
            }
            QVERIFY(!watch.boxes.isEmpty());
            const QString told = watch.boxes.back().text;
            QVERIFY2(told.startsWith("The project was not saved completely:") && told.contains("Tickets.Txt") &&
                         told.endsWith(save.after) && told.count("earlier") == save.after.count("earlier"),
                     qPrintable(told));
            QVERIFY(FilesUnder(work_->Path()) == earlier);
        }
    }

    // A project named like a filter set keeps its filters in the set's folder: the save asks
    // first, No the default, and No writes nothing. On Yes the set loads the project's filters and
    // the project loads as saved.
    void aProjectNamedLikeAFilterSetAsksBeforeReplacingItsFilters() {
        TfrmMaim& w = app_->Start();
        SaveFilterSet(DataMod->daConnect, app_->Path(), *work_ / "week");
        const std::string setFilters = *work_ / "week/Filters_Data.mdb";
        const auto theSet = FilesUnder(work_->Path());
        WriteFileAtomically(Lottery().TicketsFile, AllPick3Tickets());
        w.FullReload();
        DataMod->daConnect.Execute("update Filters set Checked='1' where Condition_Caption='Odd'");
        const QString project = QString::fromStdString(*work_ / "week.pr2");
        const QString question = "Tip! | The folder \"" + QString::fromStdString(*work_ / "week") +
                                 "\" holds the saved filters of the filter set \"" +
                                 QString::fromStdString(*work_ / "week.FLT") +
                                 "\". Saving the project there replaces them: the filter set then loads with these "
                                 "filters. Replace them?";
        const TBoxesShown no = ClickAnswering(w.BtnSave, project, {QMessageBox::No});
        QCOMPARE(no.shown, QStringList{question});
        QCOMPARE(no.defaults[0], QMessageBox::No);
        QVERIFY(FilesUnder(work_->Path()) == theSet);
        QCOMPARE(ClickAnswering(w.BtnSave, project, {QMessageBox::Yes}).shown,
                 (QStringList{question, "Tip! | Project has been saved to: " + project}));
        QVERIFY(FilesUnder(work_->Path()).at(setFilters) != theSet.at(setFilters));

        DataMod->daConnect.Execute("update Filters set Checked='0'");
        {
            MessageBoxAnswerer watch;
            watch.otherWindow = ChooseFile(QString::fromStdString(*work_ / "week.FLT"));
            w.LoadFilters1->trigger();
            QVERIFY(watch.boxes.isEmpty());
        }
        QCOMPARE(Checked("Odd"), QString("1"));
        WriteFileAtomically(Lottery().TicketsFile, "");
        w.FullReload();
        DataMod->daConnect.Execute("update Filters set Checked='0'");
        LoadTheProjectAgain(w, "week.pr2");
    }

    // A project of an earlier version tells nothing of its files: its random lines go, when the
    // work has none, only once the player says so; No saves nothing and says so.
    void savingOverAnEarlierVersionsProjectAsksBeforeItsRandomLinesGo() {
        TfrmMaim& w = app_->Start();
        const QString project = QString::fromStdString(*work_ / "p.pr2");
        const std::string lines = *work_ / "p/randomlines.txt";
        app_->WriteFile("randomlines.txt", "1 2 3\r\n");
        SaveProjectAndClear(w, "p");
        std::string saved;
        QVERIFY(ReadFileBytes(project.toStdString(), saved));
        WriteFileAtomically(project.toStdString(), saved.substr(0, saved.find("[Project_Parts]")));
        fs::remove(RandomLinesFile(app_->Path()));
        const auto before = FilesUnder(work_->Path());

        const QString overwrite = "Tip! | File already exists, overwrite" + QString(QChar(0xFF1F));
        const QString question = "Tip! | The project \"" + project +
                                 "\" was saved by an earlier version of the program, which kept no record of its "
                                 "files, so the program cannot tell whether the random lines file \"" +
                                 QString::fromStdString(lines) +
                                 "\" was saved with it.\nThe project is saved now without random lines, so that file "
                                 "would be deleted. Delete it and save the project?";
        const TBoxesShown no = ClickAnswering(w.BtnSave, project, {QMessageBox::Yes, QMessageBox::No});
        QCOMPARE(no.shown, (QStringList{overwrite, question,
                                        "Tip! | Nothing was saved: the project \"" + project +
                                            "\" and its random lines are as they were."}));
        QCOMPARE(no.defaults[1], QMessageBox::No);
        QVERIFY(FilesUnder(work_->Path()) == before);
        QCOMPARE(ClickAnswering(w.BtnSave, project, {QMessageBox::Yes, QMessageBox::Yes}).shown,
                 (QStringList{overwrite, question, "Tip! | Project has been saved to: " + project}));
        QVERIFY(!FileExists(lines));
        std::string tickets;
        QVERIFY(ReadFileBytes(*work_ / "p/Tickets.Txt", tickets) && tickets.empty());
        // Saved by this version, the project tells its files: saved again, nothing more is asked.
        QCOMPARE(ClickAnswering(w.BtnSave, project, {QMessageBox::Yes}).shown,
                 (QStringList{overwrite, "Tip! | Project has been saved to: " + project}));
    }

    void loadProjectMissingAFileChangesNothing() {
        TfrmMaim& w = app_->Start();
        WriteFileAtomically(Lottery().TicketsFile, AllPick3Tickets());
        w.FullReload();
        {
            MessageBoxAnswerer watch;
            AnswerFileDialog(watch, QString::fromStdString(*work_ / "p"));
            w.BtnSave->click();
        }
        WriteFileAtomically(Lottery().TicketsFile, "");
        w.FullReload();
        w.DigitButtons[4]->click();
        const auto chosen = Lottery().PosSelection1;
        fs::remove(*work_ / "p/Tickets.Txt");
        {
            MessageBoxAnswerer watch;
            AnswerFileDialog(watch, QString::fromStdString(*work_ / "p.pr2"));
            w.LoadProject1->trigger();  // the menu item runs the command too
            QCOMPARE(watch.boxes.size(), 1);
            QCOMPARE(watch.boxes[0].text, "Cannot find file:  " + QString::fromStdString(*work_ / "p/Tickets.Txt"));
        }
        QCOMPARE(Lottery().TicketCount, 0);
        QCOMPARE(Lottery().PosSelection1, chosen);

        // A cancelled dialog changes nothing either.
        {
            MessageBoxAnswerer watch;
            AnswerFileDialog(watch, QString());
            w.BtnOpen->click();
            QVERIFY(watch.boxes.isEmpty());
        }
        QCOMPARE(Lottery().PosSelection1, chosen);
    }

    // Saves the lottery's work as the project `name`, then empties the tickets and filters.
    void SaveProjectAndClear(TfrmMaim& w, const std::string& name) {
        WriteFileAtomically(Lottery().TicketsFile, AllPick3Tickets());
        w.FullReload();
        DataMod->daConnect.Execute("update Filters set Checked='1' where Condition_Caption='Odd'");
        {
            MessageBoxAnswerer watch;
            AnswerFileDialog(watch, QString::fromStdString(*work_ / name));
            w.BtnSave->click();
        }
        WriteFileAtomically(Lottery().TicketsFile, "");
        w.FullReload();
        DataMod->daConnect.Execute("update Filters set Checked='0'");
    }

    void loadWhileAnotherProgramHoldsTheDatabaseChangesNothing() {
        TfrmMaim& w = app_->Start();
        SaveProjectAndClear(w, "p");
        const std::string workState = app_->ReadFile("Arizona Pick-3/Current_Set.ini");
        // Another program reads the lottery database all through the load.
        TADOConnection other;
        other.Open(DataMod->daConnect.DatabasePath());
        TTransaction reading(other);
        TADOQuery q(&other);
        q.SetSQL("select count(*) from Filters");
        q.Open();
        {
            MessageBoxAnswerer watch;
            AnswerFileDialog(watch, QString::fromStdString(*work_ / "p.pr2"));
            w.BtnOpen->click();
            QCOMPARE(watch.boxes.size(), 1);
            QVERIFY2(watch.boxes[0].text.contains("is in use by another program"), qPrintable(watch.boxes[0].text));
        }
        q.Close();
        reading.Rollback();
        QCOMPARE(app_->ReadFile("Arizona Pick-3/Current_Set.ini"), workState);
        ExpectTheWorkFromBefore();
    }

    void nextStartFinishesALoadCutShort() {
        TfrmMaim& w = app_->Start();
        SaveProjectAndClear(w, "p");
        // Killed once the project's filters were committed, before its files were in place.
        KillLoadAt("journal committed", "p.pr2");
        QCOMPARE(app_->ReadFile("Data/Tickets.Txt"), std::string());
        QCOMPARE(Checked("Odd"), QString("1"));  // a mix, until the next start

        // The player is told once which project's work is in place.
        MessageBoxAnswerer watch;
        std::unique_ptr<TProgramWindows> windows = StartAgain(app_->Path());
        QCOMPARE(watch.boxes.size(), 1);
        QCOMPARE(watch.boxes[0].text,
                 "The last load of the project \"" + QString::fromStdString(*work_ / "p.pr2") +
                     "\" was left unfinished; it has now been finished.\nThe working state, the tickets and the "
                     "filters now come from the project \"" +
                     QString::fromStdString(*work_ / "p.pr2") + "\".\nThe random lines are as they were before the "
                     "project \"" + QString::fromStdString(*work_ / "p.pr2") + "\" was loaded.");
        ExpectStartedOn(std::move(windows), 1000, "1");
        QCOMPARE(watch.boxes.size(), 1);
    }

    void nextStartSettlesASaveCutShort() {
        TfrmMaim& w = app_->Start();
        SaveProjectAndClear(w, "p");
        const std::string project = *work_ / "p.pr2";
        // Saved again over it by a program that dies once the new tickets are in place.
        WriteFileAtomically(Lottery().TicketsFile, "1k2k3ktwp");
        app_->Quit();
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            const std::string tickets = *work_ / "p/Tickets.Txt";
            SetSaveTogetherStepHook([tickets](const std::string& reached) {
                if (reached == "placed " + tickets) kill(getpid(), SIGKILL);
            });
            TADOConnection own;
            own.Open(DataMod->daConnect.DatabasePath());
            SaveProjectFiles(own, Lottery(), RandomLinesFile(app_->Path()), project);
            _exit(0);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));

        // The next start puts the earlier project back and says so once.
        std::unique_ptr<TProgramWindows> windows;
        {
            MessageBoxAnswerer watch;
            windows = StartAgain(app_->Path());
            QVERIFY(windows);
            QCOMPARE(watch.boxes.size(), 1);
            QCOMPARE(watch.boxes[0].text, "The last save of the project \"" + QString::fromStdString(project) +
                                              "\" was cut short; it has been undone: the files are as they were "
                                              "before that save.");
        }
        for (const auto& [path, bytes] : FilesUnder(work_->Path()))
            QVERIFY2(path.find(kTemporaryFileMark) == std::string::npos, path.c_str());
        windows->main->show();
        LoadTheProjectAgain(*windows->main);
        windows->main->close();
    }

    void aProjectChangedByHandAsksBeforeItLoads() {
        TfrmMaim& w = app_->Start();
        SaveProjectAndClear(w, "p");
        const QString project = QString::fromStdString(*work_ / "p.pr2");
        // The player takes the first ticket out of the project's tickets in a text editor.
        WriteFileAtomically(*work_ / "p/Tickets.Txt", AllPick3Tickets().substr(std::string("0k0k0ktw").size()));
        const QString question = "Tip! | The project \"" + project +
                                 "\" holds files other than those saved with it:\n" +
                                 QString::fromStdString(*work_ / "p/Tickets.Txt") +
                                 " is not the file saved with it.\nThey may have been edited or restored from a copy "
                                 "since. Load the project as it is now?";
        {
            MessageBoxAnswerer watch;
            watch.answers = {QMessageBox::No};
            AnswerFileDialog(watch, project);
            w.BtnOpen->click();
            QCOMPARE(watch.Shown(), QStringList{question});
            QCOMPARE(watch.boxes[0].defaultButton, QMessageBox::No);
        }
        ExpectTheWorkFromBefore();
        {
            MessageBoxAnswerer watch;
            watch.answers = {QMessageBox::Yes};
            AnswerFileDialog(watch, project);
            w.BtnOpen->click();
            QCOMPARE(watch.Shown(), (QStringList{question, "Tip! | Project has been open from: " + project}));
        }
        QCOMPARE(Lottery().TicketCount, 999);
        QCOMPARE(Checked("Odd"), QString("1"));
        // Saved again, the project tells its files as they are now and loads without a word.
        {
            MessageBoxAnswerer watch;
            watch.answers = {QMessageBox::Yes};
            AnswerFileDialog(watch, project);
            w.BtnSave->click();
        }
        {
            MessageBoxAnswerer watch;
            AnswerFileDialog(watch, project);
            w.BtnOpen->click();
            QCOMPARE(watch.Shown(), QStringList{"Tip! | Project has been open from: " + project});
        }
        QCOMPARE(Lottery().TicketCount, 999);
    }

    void nextStartWithTheDatabaseHeldOffersRetryAndQuit() {
        TfrmMaim& w = app_->Start();
        SaveProjectAndClear(w, "p");
        // Killed with the project's filters committed while its journal still says "staged": the
        // start must put the old filters back.
        KillLoadAt("committed", "p.pr2");
        const std::string database = DataMod->daConnect.DatabasePath();
        {
            // Another program holds a write transaction all through the start.
            TADOConnection other;
            other.Open(database);
            TTransaction writing(other);
            other.Execute("update Filters set Remark=Remark where ID=1");
            MessageBoxAnswerer watch;
            watch.answers = {QMessageBox::Retry, QMessageBox::Close};
            QVERIFY(!StartAgain(app_->Path()));  // quit: no work on the mix
            QCOMPARE(watch.boxes.size(), 2);
            for (const auto& box : watch.boxes) {
                QVERIFY2(box.text.startsWith("The last project load could not be finished or undone:"),
                         qPrintable(box.text));
                QVERIFY2(box.text.contains("is in use by another program"), qPrintable(box.text));
                QCOMPARE(box.defaultButton, QMessageBox::Retry);
            }
            QVERIFY(FileExists(ProjectLoadJournalPath(app_->Path())));
        }
        // Held for a moment only: the start waits for it, as every writer does.
        std::thread holder = HoldDatabase(database, std::chrono::milliseconds(500));
        MessageBoxAnswerer watch;
        std::unique_ptr<TProgramWindows> windows = StartAgain(app_->Path());
        holder.join();
        QCOMPARE(watch.boxes.size(), 1);  // no Retry, only what became of the load
        QVERIFY2(watch.boxes[0].text.contains("it has been undone"), qPrintable(watch.boxes[0].text));
        ExpectStartedOn(std::move(windows), 0, "0");
    }

    void aLoadThatCanNeitherFinishNorBeUndoneIsSettledBeforeThePlayerGoesOn() {
        TfrmMaim& w = app_->Start();
        SaveProjectAndClear(w, "p");
        const std::string database = DataMod->daConnect.DatabasePath();
        // Once the project's filters are committed and its first file is in place, the second
        // file cannot be, and another program holds the database past the undo's wait and the
        // first settling's: the player's Retry comes once it has finished.
        std::thread holder;
        SetProjectLoadStepHook([&](const std::string& step) {
            if (step != "renamed 1") return;
            fs::remove(ProjectLoadSetAsidePath(Lottery().TicketsFile, TSetAside::New));
            holder = HoldDatabase(database, std::chrono::seconds(12));
        });
        MessageBoxAnswerer watch;
        watch.answers = {QMessageBox::Retry};
        AnswerFileDialog(watch, QString::fromStdString(*work_ / "p.pr2"));
        w.BtnOpen->click();
        SetProjectLoadStepHook(nullptr);
        holder.join();
        QCOMPARE(watch.boxes.size(), 3);
        QVERIFY2(watch.boxes[0].text.startsWith("The last project load could not be finished or undone:"),
                 qPrintable(watch.boxes[0].text));
        QVERIFY2(watch.boxes[1].text.contains("it has been undone.\nThe working state, the tickets, the random lines "
                                              "and the filters are as they were before"),
                 qPrintable(watch.boxes[1].text));
        QVERIFY2(watch.boxes[2].text.startsWith("Cannot write file:  " + QString::fromStdString(Lottery().TicketsFile)),
                 qPrintable(watch.boxes[2].text));
        ExpectTheWorkFromBefore();
    }

    void aDamagedLoadRecordIsSettledAndToldOnce() {
        TfrmMaim& w = app_->Start();
        SaveProjectAndClear(w, "p");
        // Killed with the project's filters committed and its files staged; the record left
        // saying only that the filters were committed, which would put the files in place.
        KillLoadAt("journal committed", "p.pr2");
        WriteFileAtomically(ProjectLoadJournalPath(app_->Path()), "phase=committed\n");

        std::unique_ptr<TProgramWindows> windows;
        {
            MessageBoxAnswerer watch;
            windows = StartAgain(app_->Path());
            QVERIFY(windows);
            QCOMPARE(watch.boxes.size(), 1);
            const QString text = watch.boxes[0].text;
            QVERIFY2(text.contains("is damaged") && text.contains("ProjectLoad.journal.damaged"), qPrintable(text));
            // The program had no random lines, so none were set aside: they are named as left.
            QVERIFY2(text.contains("The working state, the tickets and the filters are as they were before the "
                                   "load.\nThe random lines were left as they are"),
                     qPrintable(text));
        }
        windows->main->show();
        QCOMPARE(Lottery().TicketCount, 0);
        QCOMPARE(Checked("Odd"), QString("0"));
        QVERIFY(FileExists(ProjectLoadJournalPath(app_->Path()) + ".damaged"));

        // Loads work again, and nothing more is said about the damaged record.
        LoadTheProjectAgain(*windows->main);
        windows->main->close();
        windows.reset();
    }

    void aFolderByTheLoadRecordsNameIsMovedAsideAndLoadsWork() {
        TfrmMaim& w = app_->Start();
        SaveProjectAndClear(w, "p");
        app_->Quit();
        const std::string record = ProjectLoadJournalPath(app_->Path());
        fs::create_directory(record);
        WriteFileAtomically(record + "/notes.txt", "mine");

        std::unique_ptr<TProgramWindows> windows;
        {
            MessageBoxAnswerer watch;
            windows = StartAgain(app_->Path());
            QVERIFY(windows);
            QCOMPARE(watch.boxes.size(), 1);
            QVERIFY2(watch.boxes[0].text.contains("was moved to") &&
                         watch.boxes[0].text.contains("Nothing was changed"),
                     qPrintable(watch.boxes[0].text));
        }
        std::string notes;
        QVERIFY(ReadFileBytes(record + ".damaged/notes.txt", notes) && notes == "mine");
        windows->main->show();
        LoadTheProjectAgain(*windows->main);
        windows->main->close();
        windows.reset();
    }

    // A second start on the folder while the first program is in the middle of a load: the
    // second is told and ends, and the first one's files and journal stay as they are.
    void aSecondStartWhileALoadIsUnderWayChangesNothing() {
        TfrmMaim& w = app_->Start();
        SaveProjectAndClear(w, "p");
        app_->Quit();
        int ready[2];
        QCOMPARE(pipe(ready), 0);
        const pid_t first = fork();
        QVERIFY(first >= 0);
        if (first == 0) {
            // The first program holds its folder as every start does, and stops half-way.
            if (HoldFolderLock(app_->Path()) != TFolderLock::Held) _exit(5);
            SetProjectLoadStepHook([&](const std::string& reached) {
                if (reached != "journal committed") return;
                (void)!write(ready[1], "x", 1);
                sleep(120);  // killed long before, unless the test failed
                _exit(6);
            });
            try {
                TADOConnection own;
                own.Open(DataMod->daConnect.DatabasePath());
                LoadProjectFiles(own, Lottery(), RandomLinesFile(app_->Path()), *work_ / "p.pr2");
            } catch (...) {
            }
            _exit(4);
        }
        close(ready[1]);
        // Ended whatever becomes of the test.
        bool reaped = false;
        const std::shared_ptr<void> ending(nullptr, [first, &reaped](void*) {
            if (reaped) return;
            kill(first, SIGKILL);
            waitpid(first, nullptr, 0);
        });
        char got = 0;
        QCOMPARE(read(ready[0], &got, 1), ssize_t(1));
        close(ready[0]);
        QVERIFY(FileExists(ProjectLoadJournalPath(app_->Path())));
        ExpectStartRefusedAsRunning();

        // Once the first is gone, the next start settles its load.
        kill(first, SIGKILL);
        QCOMPARE(waitpid(first, nullptr, 0), first);
        reaped = true;
        MessageBoxAnswerer watch;
        std::unique_ptr<TProgramWindows> windows = StartAgain(app_->Path());
        QCOMPARE(watch.boxes.size(), 1);
        QVERIFY2(watch.boxes[0].text.contains("it has now been finished"), qPrintable(watch.boxes[0].text));
        ExpectStartedOn(std::move(windows), 1000, "1");
    }

    void aSecondStartIsRefusedWhateverStandsAtTheLockName_data() {
        QTest::addColumn<QString>("standing");
        QTest::newRow("a file neither program may write") << "read-only file";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("nothing: deleted while the first runs") << "deleted";
    }

    // What stands at the lock file's name is locked all the same, though neither program can
    // open it to write, and a lock file the player deleted while the first program runs leaves
    // the folder held: a second start is told and ends, and starts once the first has ended.
    void aSecondStartIsRefusedWhateverStandsAtTheLockName() {
        QFETCH(QString, standing);
        const std::string lock = FolderLockPath(app_->Path());
        std::unique_ptr<ReadOnlyPath> readOnly;
        if (standing == "folder") {
            fs::create_directory(lock);
        } else if (standing == "read-only file") {
            WriteFileAtomically(lock, "");
            readOnly = std::make_unique<ReadOnlyPath>(lock);
            if (!readOnly->Failure().empty()) QSKIP(readOnly->Failure().c_str());
        }
        {
            const OtherProgram first(app_->Path());
            QVERIFY(first.Holding());
            if (standing == "deleted") QVERIFY(fs::remove(lock));
            ExpectStartRefusedAsRunning();
        }
        MessageBoxAnswerer watch;
        std::unique_ptr<TProgramWindows> windows = StartAgain(app_->Path());
        QVERIFY(windows);
        windows->main->show();
        windows->main->close();
        windows.reset();
        QCOMPARE(watch.Shown(), QStringList());
    }

    void aStartIsRefusedWhereNoLockCanBeHad_data() {
        QTest::addColumn<bool>("link");
        QTest::newRow("a link") << true;
        QTest::newRow("a socket") << false;  // no program can open it, root included
    }

    // What stands at the lock file's name cannot be locked, in a folder the program can write:
    // a link is never followed, a socket cannot be opened. The start says why and ends, makes
    // nothing where a link points, and leaves what stands there.
    void aStartIsRefusedWhereNoLockCanBeHad() {
        QFETCH(bool, link);
        const std::string lock = FolderLockPath(app_->Path());
        const std::string target = *work_ / "elsewhere.lock";
        QString why;
        if (link) {
            fs::create_symlink(target, lock);
            why = "The lock file " + QString::fromStdString(lock) + " is a link, which the program does not follow.";
        } else {
            const int node = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            lock.copy(address.sun_path, sizeof address.sun_path - 1);
            QCOMPARE(bind(node, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
            close(node);
            why = QString("The folder %1 cannot be locked: %2 (%3)")
                      .arg(QString::fromStdString(app_->Path()), QString::fromStdString(lock), strerror(ENXIO));
        }
        const std::map<std::string, std::string> files = FilesUnder(app_->Path());
        MessageBoxAnswerer watch;
        QVERIFY(!StartAgain(app_->Path()));
        QCOMPARE(watch.boxes.size(), 1);
        QCOMPARE(watch.boxes[0].text, why +
                                          "\nWithout its lock another program could work on the folder at the "
                                          "same time, so this start ends without changing anything.");
        QVERIFY(!fs::exists(fs::symlink_status(target)));
        QVERIFY(link ? fs::is_symlink(lock) : fs::is_socket(lock));
        QVERIFY(FilesUnder(app_->Path()) == files);
    }

    void saveRefusesANameOutsideItsFolderAndClearsStaleTemporaryFiles() {
        TfrmMaim& w = app_->Start();
        fs::create_directories(*work_ / "inner");
        WriteFileAtomically(*work_ / "Tickets.Txt", "mine");
        {
            MessageBoxAnswerer watch;
            AnswerFileDialog(watch, QString::fromStdString(*work_ / "inner/...pr2"));
            w.BtnSave->click();
            QCOMPARE(watch.boxes.size(), 1);
            QVERIFY2(watch.boxes[0].text.contains("cannot be used"), qPrintable(watch.boxes[0].text));
        }
        std::string mine;
        QVERIFY(ReadFileBytes(*work_ / "Tickets.Txt", mine) && mine == "mine");
        QVERIFY(fs::is_empty(*work_ / "inner"));
        QVERIFY(!FileExists(*work_ / "Filters_Data.mdb"));

        // Temporary files of saves killed half-way go with the next save into their folder,
        // whatever file they were for, even one the save has nothing to write (no random lines
        // here); a writer still running and the player's own files keep theirs, however much
        // they look like a temporary file.
        const pid_t gone = EndedProcessId();
        fs::remove(RandomLinesFile(app_->Path()));
        const std::string project = *work_ / "week12/";
        fs::create_directories(project);
        const std::string mark = std::string(kTemporaryFileMark) + std::to_string(gone) + ".AbC123";
        std::vector<std::string> stale = {project + ".Tickets.Txt" + mark, project + ".randomlines.txt" + mark,
                                          *work_ / ".week11.pr2" + mark};
        std::vector<std::string> kept = {project + "notes.txt" + mark};
        for (const std::string& folder : {work_->Path(), project}) {
            for (const std::string& name : StaleMarkedNames(gone)) stale.push_back(folder + name);
            for (const std::string& name : PlayersLookAlikeNames(gone, getppid())) kept.push_back(folder + name);
            for (const std::string& name : UnmarkedProgramNames(gone)) kept.push_back(folder + name);
        }
        for (const std::string& f : stale) PlantFile(f, "half");
        for (const std::string& f : kept) PlantFile(f, "mine " + f);
        {
            MessageBoxAnswerer watch;
            // The folder exists: the dialog would open it for a name without the ending.
            AnswerFileDialog(watch, QString::fromStdString(*work_ / "week12.pr2"));
            w.BtnSave->click();
        }
        QVERIFY(FileExists(project + "Tickets.Txt"));
        QVERIFY(!FileExists(project + "randomlines.txt"));
        for (const std::string& f : stale) QVERIFY2(!FileExists(f), f.c_str());
        for (const std::string& f : kept) {
            std::string bytes;
            QVERIFY2(ReadFileBytes(f, bytes) && bytes == "mine " + f, f.c_str());
        }
    }

    void toolsRunTheFirstProgramFound() {
        TfrmMaim& w = app_->Start();
        const QByteArray path = qgetenv("PATH");
        const std::string bin = *work_ / "bin";
        fs::create_directories(bin);
        qputenv("PATH", QByteArray::fromStdString(bin));
        w.Notepad1->trigger();  // none found: nothing happens
        w.calculatorcounter1->trigger();
        w.CheckUpdate1->trigger();
        WriteProgram(bin + "/mousepad", *work_ / "editor.ran");
        WriteProgram(bin + "/xcalc", *work_ / "calc.ran");
        WriteProgram(*app_ / "update", *work_ / "update.ran");
        w.Notepad1->trigger();
        w.calculatorcounter1->trigger();
        w.CheckUpdate1->trigger();
        qputenv("PATH", path);
        QTRY_VERIFY(FileExists(*work_ / "editor.ran"));
        QTRY_VERIFY(FileExists(*work_ / "calc.ran"));
        QTRY_VERIFY(FileExists(*work_ / "update.ran"));
    }

    void aboutVideoAndFirstRun() {
        TfrmMaim& w = app_->Start();
        w.ProgramName = "Corvane Test";
        MessageBoxAnswerer watch;
        QStringList windows;
        watch.otherWindow = [&windows](QWidget* window) {
            if (auto* about = qobject_cast<TaboutForm*>(window)) {
                windows << about->windowTitle() + ": " + about->Label4->text();
                about->reject();
            } else if (auto* video = qobject_cast<TFormVideo*>(window)) {
                windows << video->windowTitle();
                video->reject();
            }
        };
        w.About1->trigger();
        w.RunCount = 0;
        w.videoButton->click();  // no read2.ini: nothing
        w.TimerTimer();          // and no offer
        QCOMPARE(w.RunCount, 1);
        QVERIFY(watch.boxes.isEmpty());

        app_->WriteFile("read2.ini", "Start|https://example.com/v1\r\n");
        w.videoButton->click();
        w.RunCount = 0;
        watch.answers = {QMessageBox::Yes};
        w.TimerTimer();
        QCOMPARE(w.RunCount, 1);
        QCOMPARE(watch.Shown(), QStringList{"Tip! | This is your first time to run the program, do you want to "
                                            "watch the video tutorial ?"});
        w.TimerTimer();  // only on the first run
        QCOMPARE(watch.boxes.size(), 1);
        QCOMPARE(windows, (QStringList{"About: Corvane Test", "Watch Video Tutorial", "Watch Video Tutorial"}));
        QVERIFY(!w.Timer->isActive());
        QVERIFY(w.Prediction1->isEnabled() && w.BttPrediction->isEnabled());
    }
};

QTEST_MAIN(ProjectsAndToolsTest)
#include "ProjectsAndToolsTest.moc"
