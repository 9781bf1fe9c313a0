// The signals the system sends the program, handled as the entry point has them handled: a file
// size limit is a write error the saver shows, and a logout's SIGTERM or SIGHUP ends the program
// as Exit does.
#include "app/U_Main.h"
#include "app/U_ProgramSignals.h"
#include "common/UiTestSupport.h"
#include "evaluation/ui/U_FilteringForm.h"
#include "lottery/LotteryLoad.h"
#include "lottery/LotterySettings.h"
#include "lottery/WorkingState.h"
#include "platform/IniFile.h"
#include "platform/SafeFile.h"
#include "tickets/ui/U_PrintForm.h"
#include "widgets/U_Application.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {


// The names in `folder` that carry the writers' temporary mark.
QStringList TemporaryFiles(const std::string& folder) {
    QStringList names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(kTemporaryFileMark) != std::string::npos)
            names << QString::fromStdString(entry.path().filename().string());
    return names;
}

}  // namespace

class ProgramSignalsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramFixture> app_;
    std::unique_ptr<TProgramSignals> signals_;

    TfrmMaim& Shown(int digitCount) {
        WritePlayLottery(*app_, digitCount == 3 ? "Test Pick-3" : "Test Pick-4", digitCount);
        return app_->Start();
    }

private slots:
    void init() {
        app_ = std::make_unique<ProgramFixture>();
        signals_ = std::make_unique<TProgramSignals>();
    }
    void cleanup() {
        qobject_cast<TApplication*>(qApp)->SetMainForm(nullptr);
        signals_.reset();
        app_.reset();
        // An ending leaves Qt's loops told to quit: a loop of the application's own clears that.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    // `ulimit -f` below what a save writes: the save fails with the reason, the player's file
    // stays as it was and no temporary file is left; the program goes on.
    void aFileSizeLimitIsAnErrorNotADeath_data() {
        QTest::addColumn<QString>("saver");
        QTest::newRow("tickets build") << "build";
        QTest::newRow("tickets printed to a PDF") << "print";
    }
    void aFileSizeLimitIsAnErrorNotADeath() {
        QFETCH(QString, saver);
        TfrmMaim& w = Shown(saver == "build" ? 4 : 3);
        const std::string tickets = Lottery().TicketsFile;
        WriteFileAtomically(tickets, "1k2k3ktwp");
        w.FullReload();
        MessageBoxAnswerer boxes;
        if (saver == "build") {
            w.RzButton51->click();  // every digit: 10,000 tickets
            {
                const FileSizeLimit limit(4096, TSizeSignal::LeftToTheProgram);
                w.BitBtnBuild->click();
            }
            QCOMPARE(boxes.boxes.size(), 1);
            QCOMPARE(boxes.boxes[0].text,
                     "Cannot write file:  " + QString::fromStdString(tickets) + " (File too large)");
            QCOMPARE(ReadAll(tickets), std::string("1k2k3ktwp"));
            QCOMPARE(TemporaryFiles(fs::path(tickets).parent_path().string()), QStringList());
        } else {
            TprintForm form;
            form.show();
            const QString problems =
                PrintFailingThenWell(TPdfFailure::OverFileSizeLimit, true, boxes, *app_ / "out/tickets.pdf",
                                     [&form] { form.RzBitBtn1->click(); });
            QVERIFY2(problems.isEmpty(), qPrintable(problems));
            form.BitBtnOk->click();
        }
        QVERIFY(w.isVisible());
    }

    // A desktop logout during a long filtering run: the run stops with the tickets unchanged and
    // its temporary file gone, nothing asks, the working state is saved and the program ends.
    void logoutSignalsEndTheProgramAsExitDoes_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void logoutSignalsEndTheProgramAsExitDoes() {
        QFETCH(int, signal);
        TfrmMaim& w = Shown(4);
        qobject_cast<TApplication*>(qApp)->SetMainForm(&w);
        signals_->Listen();
        const std::string tickets = Lottery().TicketsFile;
        const std::string before = WriteCountingTickets(tickets, 1000000);
        w.FullReload();
        DataMod->daConnect.Execute(
            "update Filters set Checked='1', \"Condition\"='0-3', IncludePos='1 2 3 4' where Condition_Caption "
            "in ('Odd', 'Even', 'High', 'Low', 'Prime')");
        w.ComboRight->setEditText("OR");
        MessageBoxAnswerer watch;
        bool sent = false;
        // As soon as the waiting window is up, its run under way: waiting for the run's new
        // tickets file lets a quick run end first on a busy machine.
        QTimer poll;
        poll.setInterval(0);
        connect(&poll, &QTimer::timeout, [&] {
            if (!filteringForm || !filteringForm->isVisible()) return;
            poll.stop();
            sent = true;
            ::kill(::getpid(), signal);
        });
        poll.start();
        w.BitBtnFilteringClick();
        QVERIFY2(sent, "the waiting window never showed");
        for (const QString& box : watch.Shown()) QVERIFY2(!box.contains("Abort filtering"), qPrintable(box));
        QVERIFY(!filteringForm);
        QVERIFY(!w.isVisible());
        QVERIFY(ReadAll(tickets) == before);
        QCOMPARE(TemporaryFiles(fs::path(tickets).parent_path().string()), QStringList());
        const TWorkingState saved = ReadWorkingState(TRzRegIniFile(CurrentSetPath(Lottery().LotteryDir)));
        QCOMPARE(saved.RightCountValue, std::string("OR"));
        QCOMPARE(saved.TicketCount, 1000000);
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    ProgramSignalsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ProgramSignalsTest.moc"
