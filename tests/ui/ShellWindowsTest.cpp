// Start-up windows: the exception display, the progress window, the splash, about and video
// windows.
#include "common/LookAlikeNames.h"
#include "common/ReadOnlyPath.h"
#include "common/UiTestSupport.h"
#include "evaluation/ui/U_FilterRepForm.h"
#include "platform/Exceptions.h"
#include "platform/FolderLock.h"
#include "platform/SafeFile.h"
#include "lottery/LotterySettings.h"
#include "app/U_AboutForm.h"
#include "widgets/U_Application.h"
#include "lottery/ui/U_EditDrawings.h"
#include "widgets/U_FormBase.h"
#include "widgets/U_Glyphs.h"
#include "widgets/U_Links.h"
#include "app/U_Main_startup.h"
#include "widgets/U_ProgressForm.h"
#include "widgets/U_WindowParts.h"
#include "app/U_Video.h"
#include "app/U_flash.h"
#include "statistics/ui/U_PredictionForm.h"
#include "statistics/ui/U_StatisticForm.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Records what the desktop was asked to open instead of opening it.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Registers this object for the five schemes, so QDesktopServices::openUrl calls the open slot
    // instead of starting a program. The slot is found by its name "open", which is why it is a
    // public slot.
    UrlRecorder() {
        for (const char* scheme : {"http", "https", "mailto", "file", "javascript"})
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // Removes the handlers again, so a recorder acts only as long as the test that made it.
    ~UrlRecorder() override {
        for (const char* scheme : {"http", "https", "mailto", "file", "javascript"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    // Every address the desktop was asked to open, in order. The tests compare the whole list.
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// Counts the paint events the widget gets while work runs. No event loop runs during work, so a
// paint is counted only when something paints the widget at once.
int PaintsDuring(QWidget* widget, const std::function<void()>& work) {
    EventCounter paints(widget, QEvent::Paint);
    work();
    return paints.count;
}

}  // namespace

class ShellWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // First: it looks at the application as it starts.
    void startUpPaintsWithOnePoolThreadUntilTheMainFormIsPainted();
    void exceptionInSlotIsShownAndProgramGoesOn_data();
    void exceptionInSlotIsShownAndProgramGoesOn();
    void guardedHandlerTakesTheArgumentsItDeclares();
    void runGuardedShowsAndReports();
    void closingTheMainFormEndsTheLoop();
    void formShowAndCloseRunGuardedAndTheGlobalEmpties();
    void closeHandlerThatFailsStillEndsTheLoop();

    void progressStepsPastMaxStayFullAndPaintEachStep();
    void progressWithoutStepsShowsAnEmptyBar();
    void progressBarFillsItsShareOfTheWidth();
    void theWaitCursorShowsOnlyOnceACommandRunsPastItsDelay();
    void aWaitingWindowShowsOnlyPastItsDelayAndLeavesTheWindowActive();
    void everyButtonImageIsDrawnAtEverySize();

    void videoShowsFirstFiveTutorials();
    void videoWithFewerLinesLeavesNoStaleTexts();
    void videoWithoutRead2IniCloses();

    void aboutShowsTheLotteryTexts();
    void settingsTextsAreShownAsWritten();
    void linksOpenOnlyWebAndMailAddresses_data();
    void linksOpenOnlyWebAndMailAddresses();
    void mainWindowLinkCommands();

    void splashShowsTheTemplateTexts();
    void splashKeepsItsCaptionsWithoutTemplate();

    void startUpMakesTheMainWindowDataModuleAndReportOnly();
    void startUpRemovesOnlyTheProgramsOwnStaleTemporaryFiles();
    void startUpOnAReadOnlyFolderSaysOnceThatNothingCanBeSaved_data();
    void startUpOnAReadOnlyFolderSaysOnceThatNothingCanBeSaved();
    void startUpNamesExactlyWhatCannotBeSaved_data();
    void startUpNamesExactlyWhatCannotBeSaved();
};

void ShellWindowsTest::startUpPaintsWithOnePoolThreadUntilTheMainFormIsPainted() {
    auto* app = qobject_cast<TApplication*>(qApp);
    QVERIFY(app);
    // The global pool is held at one thread during start-up.
    QThreadPool& pool = *QThreadPool::globalInstance();
    QCOMPARE(pool.maxThreadCount(), 1);
    QWidget mainForm;
    mainForm.resize(400, 300);
    app->SetMainForm(&mainForm);
    EventCounter paints(&mainForm, QEvent::Paint);
    mainForm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainForm));
    QTRY_VERIFY(paints.count > 0);
    // The pool is widened to idealThreadCount only once paints on the main form have been seen,
    // which QTRY waits for.
    QTRY_COMPARE(pool.maxThreadCount(), QThread::idealThreadCount());
    // Undone so that later tests start with no main form and with quitting on the last window
    // closed.
    app->SetMainForm(nullptr);
    app->setQuitOnLastWindowClosed(true);
}

void ShellWindowsTest::exceptionInSlotIsShownAndProgramGoesOn_data() {
    // Kind 0 throws the program's own exception, and kind 1 a standard one whose what() is shown.
    // Kind 2 throws an int, which carries no message and gives an empty text.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("program exception") << 0 << "Cannot find file:  /x/Drawings/a.dat";
    QTest::newRow("standard exception") << 1 << "vector";
    QTest::newRow("anything else: empty message") << 2 << "";
}

void ShellWindowsTest::exceptionInSlotIsShownAndProgramGoesOn() {
    QFETCH(int, kind);
    QFETCH(QString, expected);
    SetApplicationTitle("Lotto Title");

    QWidget window;
    auto* failing = new QPushButton("fail", &window);
    auto* working = new QPushButton("work", &window);
    working->move(0, 40);
    int afterFailure = 0;
    int worked = 0;
    // ConnectGuarded wraps the handler, so what it throws is shown in a box rather than escaping
    // the slot.
    ConnectGuarded(failing, &QPushButton::clicked, &window, [&] {
        if (kind == 0) throw EFileError("Cannot find file:  /x/Drawings/a.dat");
        if (kind == 1) throw std::out_of_range("vector");
        throw 42;
        // Never reached: afterFailure staying at 0 proves the throw stopped the handler there.
        ++afterFailure;
    });
    ConnectGuarded(working, &QPushButton::clicked, &window, [&] { ++worked; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    MessageBoxAnswerer answer;
    // One Ok for the one box that the click should raise.
    answer.answers = {QMessageBox::Ok};
    QTest::mouseClick(failing, Qt::LeftButton);
    QCOMPARE(answer.boxes.size(), 1);
    QCOMPARE(answer.boxes[0].text, expected);
    // The box carries the application title set above.
    QCOMPARE(answer.boxes[0].title, QString("Lotto Title"));
    QCOMPARE(afterFailure, 0);

    // The program goes on: the same window still answers, also the failing button again.
    QTest::mouseClick(working, Qt::LeftButton);
    QCOMPARE(worked, 1);
    // A fresh answer for the second box.
    answer.answers = {QMessageBox::Ok};
    QTest::mouseClick(failing, Qt::LeftButton);
    QCOMPARE(answer.boxes.size(), 2);
    // Puts back the title that main sets, which the other tests expect.
    SetApplicationTitle("Corvane");
}

void ShellWindowsTest::guardedHandlerTakesTheArgumentsItDeclares() {
    // A local QObject with a member that throws on 3, so that both member-function and lambda
    // handlers are tried.
    struct Receiver : QObject {
        QList<int> values;
        int plain = 0;
        void Take(int v) {
            if (v == 3) throw std::runtime_error("three");
            values << v;
        }
        void Plain() { ++plain; }
    };
    auto receiver = std::make_unique<Receiver>();
    QSpinBox box;
    QPushButton button;
    ConnectGuarded(&box, &QSpinBox::valueChanged, receiver.get(), &Receiver::Take);
    ConnectGuarded(&button, &QPushButton::clicked, receiver.get(), &Receiver::Plain);  // drops `checked`
    QList<QString> texts;
    // A third handler on the same box: a lambda with the receiver as its context.
    ConnectGuarded(&box, &QSpinBox::textChanged, receiver.get(), [&](const QString& text) { texts << text; });

    MessageBoxAnswerer answer;
    box.setValue(2);
    box.setValue(3);  // thrown inside the handler, shown, and the value still changes
    box.setValue(4);
    button.click();
    // 3 is missing because Take threw before storing it.
    QCOMPARE(receiver->values, (QList<int>{2, 4}));
    QCOMPARE(receiver->plain, 1);
    // The text handler is a separate connection, so it still sees "3".
    QCOMPARE(texts, (QList<QString>{"2", "3", "4"}));
    QCOMPARE(answer.boxes.size(), 1);
    QCOMPARE(answer.boxes[0].text, QString("three"));
    QCOMPARE(box.value(), 4);

    // The connections end with their receiver.
    receiver.reset();
    // With the receiver gone, neither signal reaches a handler, and texts stays at three.
    box.setValue(5);
    button.click();
    QCOMPARE(texts.size(), 3);
}

void ShellWindowsTest::runGuardedShowsAndReports() {
    MessageBoxAnswerer answer;
    answer.answers = {QMessageBox::Ok};
    int reached = 0;
    // RunGuarded runs the callable, shows what it throws and gives false. It gives true when the
    // callable finishes, as the second call shows.
    const bool finished = RunGuarded([&] {
        throw EDatabaseError("unable to open database file");
        ++reached;
    });
    QVERIFY(!finished);
    QCOMPARE(answer.boxes.size(), 1);
    QCOMPARE(answer.boxes[0].text, QString("unable to open database file"));
    QCOMPARE(reached, 0);
    QVERIFY(RunGuarded([&] { ++reached; }));
    QCOMPARE(reached, 1);
}

// The window base: FormShow on every show by the program, FormClose on close, an exception in
// either shown without stopping the window, and the guarded global empty once the window goes.
void ShellWindowsTest::formShowAndCloseRunGuardedAndTheGlobalEmpties() {
    // A TForm<QWidget> that counts calls to its two hooks and can be told to throw on show.
    struct Window : TForm<QWidget> {
        int shown = 0, closed = 0;
        bool fail = false;
        void FormShow() override {
            ++shown;
            if (fail) throw Exception("show failed");
        }
        void FormClose() override { ++closed; }
    };
    MessageBoxAnswerer answer;
    answer.answers = {QMessageBox::Ok};
    // The QPointer stands for the program's global window pointer, which must turn null when the
    // window is deleted.
    QPointer<Window> global = new Window;
    global->show();
    global->hide();
    // From here on, FormShow throws.
    global->fail = true;
    global->show();
    // The hook ran on both shows; the hide between them makes the second one a real show.
    QCOMPARE(global->shown, 2);
    QCOMPARE(answer.boxes.size(), 1);
    QCOMPARE(answer.boxes[0].text, QString("show failed"));
    // The failed hook did not stop the window from showing.
    QVERIFY(global->isVisible());
    global->close();
    QCOMPARE(global->closed, 1);
    delete global.data();
    QVERIFY(global.isNull());
}

void ShellWindowsTest::closingTheMainFormEndsTheLoop() {
    // The first close is refused by the window's close handler, the second one goes through.
    struct MainForm : QWidget {
        int closes = 0;
        void closeEvent(QCloseEvent* event) override {
            // Ignoring the event keeps the window open the first time.
            if (++closes == 1) event->ignore();
        }
    };
    auto* app = qobject_cast<TApplication*>(qApp);
    QVERIFY(app);
    MainForm mainForm;
    QWidget other;  // a window without owner, still open when the main one closes
    mainForm.show();
    other.show();
    // Made the main form only after both windows are showing.
    app->SetMainForm(&mainForm);
    bool timedOut = false;
    bool stillRunningAfterRefusal = false;
    // The first close, which the window refuses.
    QTimer::singleShot(0, &mainForm, &QWidget::close);
    // 50 ms later the window must still be up. The second close goes through, and it must end exec
    // although other is still open.
    QTimer::singleShot(50, &mainForm, [&] {
        stillRunningAfterRefusal = mainForm.isVisible();
        mainForm.close();
    });
    // A guard: if the loop has not ended after 5 s, it is ended here and timedOut marks the
    // failure.
    QTimer::singleShot(5000, &mainForm, [&] {
        timedOut = true;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    // The main form and quitting on the last window closed are restored for later tests.
    app->SetMainForm(nullptr);
    app->setQuitOnLastWindowClosed(true);
    QVERIFY(!timedOut);
    QVERIFY(stillRunningAfterRefusal);
    QCOMPARE(mainForm.closes, 2);
}

void ShellWindowsTest::closeHandlerThatFailsStillEndsTheLoop() {
    // A failed save at close shows its message box; the program ends after it all the same.
    struct MainForm : QWidget {
        // Every close throws, as a failed save would, and the handler never accepts or ignores the
        // event itself.
        void closeEvent(QCloseEvent*) override { throw EFileError("Cannot write file:  Current_Set.ini"); }
    };
    auto* app = qobject_cast<TApplication*>(qApp);
    QVERIFY(app);
    MainForm mainForm;
    mainForm.show();
    app->SetMainForm(&mainForm);
    MessageBoxAnswerer answerer;
    bool timedOut = false;
    // Asks for the close once the loop is running.
    QTimer::singleShot(0, &mainForm, &QWidget::close);
    QTimer::singleShot(5000, &mainForm, [&] {
        timedOut = true;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    app->SetMainForm(nullptr);
    app->setQuitOnLastWindowClosed(true);
    QVERIFY(!timedOut);
    // The box's caption is the application title. The loop ended after the box, since timedOut
    // stayed false.
    QCOMPARE(answerer.Shown(), QStringList({ApplicationTitle() + " | Cannot write file:  Current_Set.ini"}));
}

void ShellWindowsTest::progressStepsPastMaxStayFullAndPaintEachStep() {
    QWidget owner;
    // Create returns the owner of the window and points the global progresForm at it for as long
    // as it lives. The bar has 3 steps.
    auto progress = TprogresForm::Create(&owner, 3, "Building filters default value now, please wait...");
    QCOMPARE(progresForm, progress.get());
    QVERIFY(progress->isVisible());
    QVERIFY(progress->Panel->isVisible());
    QCOMPARE(progress->Panel->text(), QString("Building filters default value now, please wait..."));
    QCOMPARE(progress->Label->text(), QString("Please wait ..."));
    QCOMPARE(progress->Position(), 0);

    // No event loop runs between the steps: each step that moves the bar must paint it itself.
    const int paints = PaintsDuring(progress->ProgressBar, [&] {
        for (int i = 0; i < 5; ++i) progress->StepIt();
    });
    // Three of the five steps move the bar, from 0 to 3, so there are at least three paints. The
    // two steps past the maximum need none.
    QVERIFY2(paints >= 3, qPrintable(QString("painted %1 times").arg(paints)));
    // The position stops at the maximum, 3.
    QCOMPARE(progress->Position(), 3);
    QCOMPARE(progress->ProgressBar->value(), progress->ProgressBar->maximum());

    QPointer<TprogresForm> watch = progress.get();
    // Dropping the owner deletes the window and clears progresForm.
    progress.reset();
    QVERIFY(watch.isNull());
    QVERIFY(progresForm == nullptr);
}

// A short command shows no wait cursor (it would only flicker); one that runs past the delay
// shows it, whether the time passes in a computation's steps or in the events it sends its
// widgets; a command inside another shows none of its own, and the cursor before them comes back.
void ShellWindowsTest::theWaitCursorShowsOnlyOnceACommandRunsPastItsDelay() {
    QWidget widget;
    // -1 when no override cursor is set, otherwise the cursor's shape.
    const auto shape = [] {
        return QApplication::overrideCursor() ? static_cast<int>(QApplication::overrideCursor()->shape()) : -1;
    };
    // Kept so the delay can be restored after each case.
    const int delay = TBusyCursor::DelayMs;
    // A case is a delay, the time slept inside the command before its work, the work itself, and
    // the cursor expected before the command ends.
    struct Case {
        const char* name;
        int delayMs, waitMs;
        std::function<void()> work;
        int during;
    };
    // With a delay of 0 the cursor shows as soon as the command starts. A Tick well inside a 10 s
    // delay shows none. After sleeping 40 ms past a 20 ms delay, either a Tick or the events
    // setFont sends the widget bring it up. An inner TBusyCursor adds no cursor of its own.
    const Case cases[] = {
        {"no delay", 0, 0, [] {}, Qt::WaitCursor},
        {"short command", 10000, 0, [] { TBusyCursor::Tick(); }, -1},
        {"steps past the delay", 20, 40, [] { TBusyCursor::Tick(); }, Qt::WaitCursor},
        {"events past the delay", 20, 40, [&widget] { widget.setFont(QFont("Sans", 21)); }, Qt::WaitCursor},
        {"inner command", 20, 40,
         [] {
             const TBusyCursor inner;
             TBusyCursor::Tick();
         },
         Qt::WaitCursor},
    };
    for (const Case& c : cases) {
        // Set before busy is made, so busy works with this case's delay.
        TBusyCursor::DelayMs = c.delayMs;
        {
            const TBusyCursor busy;
            // Sleeps past the delay without a Tick; only the work that follows gives the cursor
            // its chance to show.
            QThread::msleep(static_cast<unsigned long>(c.waitMs));
            c.work();
            QCOMPARE(shape(), c.during);
        }
        TBusyCursor::DelayMs = delay;
        // Each command removes exactly what it pushed, so no override cursor remains.
        QVERIFY2(!QApplication::overrideCursor(), c.name);
    }
    // The player's own override cursor stays once a command is done.
    QApplication::setOverrideCursor(Qt::CrossCursor);
    {
        // With a delay of 0, the wait cursor goes over the player's cross.
        TBusyCursor::DelayMs = 0;
        const TBusyCursor busy;
        TBusyCursor::DelayMs = delay;
        QCOMPARE(shape(), static_cast<int>(Qt::WaitCursor));
    }
    // The cross comes back once the command ends.
    QCOMPARE(shape(), static_cast<int>(Qt::CrossCursor));
    // Pops the cross cursor that this test pushed.
    QApplication::restoreOverrideCursor();
}

// A command's waiting window shows only once the command has run for its delay, and then it
// leaves the player's window the active one.
void ShellWindowsTest::aWaitingWindowShowsOnlyPastItsDelayAndLeavesTheWindowActive() {
    QWidget owner;
    owner.show();
    owner.activateWindow();
    // The owner must be the active window before the check at the end means anything.
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    {
        // Default delay: a thousand quick steps finish before it passes, so no window is made.
        TDelayedProgress quick(&owner, 1000);
        for (int i = 0; i < 1000; ++i) quick.Step();
        QVERIFY(!progresForm);
    }
    // With a last argument of 0, the window comes up during the steps.
    TDelayedProgress slow(&owner, 1000, 0);
    for (int i = 0; i < 500; ++i) slow.Step();
    QVERIFY(progresForm && progresForm->isVisible());
    // 500 of 1000 steps are half of the window's kProgressSteps, whatever the command's own count.
    QCOMPARE(progresForm->Position(), kProgressSteps / 2);
    // Offscreen every window shown is made active: the activation is the window manager's, on a
    // desktop (test_ui_shell_desktop), given the time to act.
    if (QGuiApplication::platformName() == "offscreen") return;
    // Gives the window manager time to act.
    QTest::qWait(300);
    QCOMPARE(QApplication::activeWindow(), &owner);
}

void ShellWindowsTest::progressWithoutStepsShowsAnEmptyBar() {
    // With no text and no steps, the panel for the text stays hidden.
    auto progress = TprogresForm::Create(nullptr, 0);
    QVERIFY(!progress->Panel->isVisible());
    // Not a busy indicator: a range with room, and nothing done.
    QVERIFY(progress->ProgressBar->maximum() > progress->ProgressBar->minimum());
    QCOMPARE(progress->ProgressBar->value(), 0);
}

void ShellWindowsTest::progressBarFillsItsShareOfTheWidth() {
    auto progress = TprogresForm::Create(nullptr, 4);
    QProgressBar* bar = progress->ProgressBar;
    // The highlight colour is what the filled part of the bar is painted with.
    const QColor fill = bar->palette().color(QPalette::Highlight);
    // Counts the pixels of the highlight colour across the middle row of a grab of the bar.
    const auto filled = [&] {
        const QImage image = bar->grab().toImage();
        int pixels = 0;
        for (int x = 0; x < image.width(); ++x) pixels += image.pixelColor(x, image.height() / 2) == fill;
        return pixels;
    };
    QCOMPARE(filled(), 0);
    // Two of four steps: half the bar.
    progress->StepIt();
    progress->StepIt();
    const int half = filled();
    // Five more steps run past the maximum, and the bar is full.
    for (int i = 0; i < 5; ++i) progress->StepIt();
    const int full = filled();
    // Up to six pixels are allowed for the frame.
    QVERIFY2(full >= bar->width() - 6, qPrintable(QString("%1 of %2").arg(full).arg(bar->width())));
    // For example, half 97 and full 195 give |194 − 195| = 1, which passes.
    QVERIFY2(qAbs(2 * half - full) <= 2, qPrintable(QString("%1 of %2").arg(half).arg(full)));
}

void ShellWindowsTest::everyButtonImageIsDrawnAtEverySize() {
    // Walks the enum by number from 0 to MoreDown. It covers every glyph only while TGlyph's
    // values run from 0 without gaps and none lies past MoreDown.
    for (int g = 0; g <= static_cast<int>(TGlyph::MoreDown); ++g) {
        const QIcon icon = GlyphIcon(static_cast<TGlyph>(g));
        for (const QSize size : {QSize(16, 16), QSize(20, 20), QSize(48, 48)}) {
            // The pixmap must come back at the size asked, not at a smaller native size.
            const QImage image = icon.pixmap(size).toImage();
            QCOMPARE(image.size(), size);
            int painted = 0;
            // Counts every pixel with any alpha at all.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) painted += qAlpha(image.pixel(x, y)) > 0;
            // Something a glyph's size across, never the whole square (a fill gone astray).
            QVERIFY2(painted >= size.width() && painted < size.width() * size.height(),
                     qPrintable(QString("glyph %1 at %2: %3 pixels").arg(g).arg(size.width()).arg(painted)));
        }
        // The disabled 16-pixel image must differ from the normal one.
        QVERIFY2(icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage() != icon.pixmap(QSize(16, 16)).toImage(),
                 qPrintable(QString("glyph %1 looks the same disabled").arg(g)));
    }
}

void ShellWindowsTest::videoShowsFirstFiveTutorials() {
    TestAppDir dir;
    // Seven lines, of which only the first five show. Each line is split at its first bar into a
    // title and an address.
    dir.WriteFile("read2.ini",
                  "Getting started|http://videos.example/1\r\n"
                  "Title only|\r\n"
                  "http://videos.example/no-title\r\n"
                  "Two bars|http://videos.example/a|b\r\n"
                  "|http://videos.example/5\r\n"
                  "Sixth|http://videos.example/6\r\n"
                  "Seventh|http://videos.example/7\r\n");
    TFormVideo video;
    video.AppDir = dir.Path();
    video.WatchVideoTutorialurl = "http://videos.example/more";
    video.show();

    // The tags run in pairs: odd for a line's title, even for its address. "Title only|" has an
    // empty address, a line without a bar is an address alone, and "a|b" keeps its second bar in
    // the address.
    const QStringList expected = {"Getting started", "http://videos.example/1",
                                  "Title only",      "",
                                  "",                "http://videos.example/no-title",
                                  "Two bars",        "http://videos.example/a|b",
                                  "",                "http://videos.example/5"};
    for (int tag = 1; tag <= 10; ++tag) QCOMPARE(video.TaggedLabel(tag)->text(), expected[tag - 1]);
    // Label10 shows WatchVideoTutorialurl, apart from the tagged labels.
    QCOMPARE(video.Label10->text(), QString("http://videos.example/more"));
    QCOMPARE(video.windowTitle(), QString("Watch Video Tutorial"));

    UrlRecorder recorder;
    QTest::mouseClick(video.Label1, Qt::LeftButton);  // address of tutorial 2: empty
    QVERIFY(recorder.opened.isEmpty());
    // Label5 opens tutorial 1's address.
    QTest::mouseClick(video.Label5, Qt::LeftButton);
    QCOMPARE(recorder.opened, QList<QUrl>{QUrl("http://videos.example/1")});
}

void ShellWindowsTest::videoWithFewerLinesLeavesNoStaleTexts() {
    TestAppDir dir;
    // Five lines with LF ends fill all ten tagged labels.
    dir.WriteFile("read2.ini", "A|http://a.example\nB|http://b.example\nC|http://c.example\n"
                               "D|http://d.example\nE|http://e.example\n");
    TFormVideo video;
    video.AppDir = dir.Path();
    video.show();
    QCOMPARE(video.TaggedLabel(10)->text(), QString("http://e.example"));
    video.hide();

    // Rewritten to a single line without an ending; showing the window again reads the file anew.
    dir.WriteFile("read2.ini", "Only|http://only.example");
    video.show();
    QCOMPARE(video.TaggedLabel(1)->text(), QString("Only"));
    QCOMPARE(video.TaggedLabel(2)->text(), QString("http://only.example"));
    // The eight labels the new file does not reach are emptied rather than left with the old
    // texts.
    for (int tag = 3; tag <= 10; ++tag) QCOMPARE(video.TaggedLabel(tag)->text(), QString());
}

void ShellWindowsTest::videoWithoutRead2IniCloses() {
    TestAppDir dir;
    TFormVideo video;
    video.AppDir = dir.Path();
    video.WatchVideoTutorialurl = "http://videos.example/more";
    bool timedOut = false;
    // Guard: if the dialog is still open after 5 s, it is accepted, which makes exec return
    // Accepted and the check fail.
    QTimer::singleShot(5000, &video, [&] {
        timedOut = true;
        video.accept();
    });
    // Without read2.ini, the window closes by itself with Rejected.
    QCOMPARE(video.exec(), int(QDialog::Rejected));
    QVERIFY(!timedOut);
}

// Texts from the settings files that look like markup are shown as written, tags and all.
void ShellWindowsTest::settingsTextsAreShownAsWritten() {
    // A label shows its text as written when its format is plain text, or when its text would not
    // be taken for rich text anyway.
    const auto asWritten = [](const QLabel* label) {
        return label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(label->text());
    };
    TaboutForm about;
    about.ProgramName = "<b>Lotto</b> Helper";
    about.Websiteurl = "<i>www.lotto-helper.example</i>";
    about.Mailtourl = "<u>help@lotto-helper.example</u>";
    about.show();
    for (const QLabel* label : std::initializer_list<const QLabel*>{about.Label4, about.Label5, about.Label7})
        QVERIFY2(asWritten(label), qPrintable(label->text()));

    TestAppDir dir;
    dir.WriteFile("Current_Set.ini", "[LotteryParam]\r\nProgramName=Pick\r\nWebsiteurl=<h1>www.pick.example</h1>\r\n");
    // The splash reads Current_Set.ini in the folder it is given.
    Tfrmflash splash(dir.Path());
    // The splash is on the stack here, so it must not delete itself on close.
    splash.setAttribute(Qt::WA_DeleteOnClose, false);
    splash.show();
    QVERIFY2(asWritten(splash.LMDLabel2), qPrintable(splash.LMDLabel2->text()));
}

void ShellWindowsTest::aboutShowsTheLotteryTexts() {
    TaboutForm about;
    about.ProgramName = "Lotto Helper";
    about.Websiteurl = "www.lotto-helper.example";
    about.Mailtourl = "help@lotto-helper.example";
    about.show();

    QCOMPARE(about.windowTitle(), QString("About"));
    QCOMPARE(about.RzPageControl1->tabText(0), QString(" About    "));
    QCOMPARE(about.Label4->text(), QString("Lotto Helper"));
    QCOMPARE(about.Label2->text(), QString("Version: 2014"));
    QCOMPARE(about.Label6->text(), QString("Last Update: 4/26/2014"));
    QCOMPARE(about.Label5->text(), QString("www.lotto-helper.example"));
    QCOMPARE(about.Label7->text(), QString("help@lotto-helper.example"));
    QCOMPARE(about.BitBtnOk->text(), QString("OK"));

    UrlRecorder recorder;
    QTest::mouseClick(about.Label5, Qt::LeftButton);
    QTest::mouseClick(about.Label7, Qt::LeftButton);
    QCOMPARE(recorder.opened,
             (QList<QUrl>{QUrl("http://www.lotto-helper.example"), QUrl("mailto:help@lotto-helper.example")}));

    // An empty mail address opens nothing.
    about.hide();
    about.Mailtourl.clear();
    about.show();
    QTest::mouseClick(about.Label7, Qt::LeftButton);
    QCOMPARE(recorder.opened.size(), 2);
}

void ShellWindowsTest::linksOpenOnlyWebAndMailAddresses_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("opened");
    QTest::newRow("https") << "https://example.org/page" << "https://example.org/page";
    // The blanks around the text are dropped, and a bare host is taken as a web address.
    QTest::newRow("bare host is web") << " www.example.org " << "http://www.example.org";
    QTest::newRow("mailto") << "mailto:someone@example.org" << "mailto:someone@example.org";
    QTest::newRow("empty") << "" << "";
    // A blank inside the URL makes it no valid address.
    QTest::newRow("no valid address") << "http://a b" << "";
    QTest::newRow("bare words") << "a b" << "";
    // A local file, an absolute path and a script all open nothing.
    QTest::newRow("local file url") << "file:///etc/passwd" << "";
    QTest::newRow("absolute path") << "/usr/bin/xterm" << "";
    QTest::newRow("script") << "javascript:alert(1)" << "";
    QTest::newRow("empty mailto") << "mailto:" << "";
    // Only the address is opened; the query with the attachment and the fragment are dropped.
    QTest::newRow("mailto with attachment") << "mailto:a@example.org?attach=/etc/passwd#x" << "mailto:a@example.org";
    // Two addresses separated by a comma are kept whole.
    QTest::newRow("two mail addresses") << "mailto:a@example.org,b@example.org"
                                        << "mailto:a@example.org,b@example.org";
    // A mail link needs an address as a web link needs one.
    QTest::newRow("mailto with a blank") << "mailto:a b@c"
                                         << "";
    QTest::newRow("mailto with an escaped blank") << "mailto:a%20b@c"
                                                  << "";
    QTest::newRow("mailto without a host") << "mailto:someone"
                                           << "";
    QTest::newRow("mailto host with a blank") << "mailto:a@exa mple.org"
                                              << "";
    QTest::newRow("mailto with two at signs") << "mailto:a@b@example.org"
                                              << "";
    QTest::newRow("mailto with an empty address") << "mailto:a@example.org,"
                                                  << "";
}

void ShellWindowsTest::linksOpenOnlyWebAndMailAddresses() {
    QFETCH(QString, text);
    QFETCH(QString, opened);
    UrlRecorder recorder;
    // OpenLink returns whether it opened something, and the recorder shows what it opened.
    QCOMPARE(OpenLink(text), !opened.isEmpty());
    if (opened.isEmpty())
        QVERIFY(recorder.opened.isEmpty());
    else
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl(opened)});
}

// The main window's link commands open their texts only as web or mail addresses.
void ShellWindowsTest::mainWindowLinkCommands() {
    ProgramFixture app;
    TfrmMaim& w = app.Start();
    UrlRecorder urls;
    // Of the twelve commands run below, nine open something. The file and javascript texts open
    // nothing, and neither does the Manual while Manual.Chm is absent.
    w.Websiteurl = "www.example.com";
    w.Websiteshare = "https://example.com/share";
    w.Blog = "http://blog.example.com";
    w.Facebook = "file:///etc/passwd";
    w.Twritter = "javascript:x";
    w.Websitehelpurl = "https://example.com/help";
    w.Websitemylotto = "https://example.com/play";
    w.Mailtourl = "";
    for (QAction* item : {w.VisitHomepage1, w.Share1, w.VisitUsBlog1, w.VisitUsOnFacebook1, w.VisitUsOnTwitter1,
                          w.ContactUs1})
        item->trigger();
    w.onlineToolButtonClick();
    w.playRzBitBtnClick();
    w.BtnInternetClick();
    w.Mailtourl = "help@example.com?attach=/etc/passwd&body=x";  // only the address opens
    w.SubmitBug1->trigger();
    w.Manual1->trigger();  // no Manual.Chm: nothing
    app.WriteFile("Manual.Chm", "help");
    // Once the file exists, it opens as a local file URL.
    w.Manual1->trigger();
    QStringList opened;
    for (const QUrl& url : urls.opened) opened << url.toString();
    // The list is in call order. ContactUs with the empty Mailtourl gives a bare "mailto:", and
    // BtnInternetClick opens an address of its own rather than a field set here.
    QCOMPARE(opened,
             (QStringList{"http://www.example.com", "https://example.com/share", "http://blog.example.com",
                          "mailto:", "https://example.com/help", "https://example.com/play",
                          "https://www.corvane.com/", "mailto:help@example.com",
                          QUrl::fromLocalFile(QString::fromStdString(app / "Manual.Chm")).toString()}));

    // A text that is no valid address opens nothing, as an empty one does.
    urls.opened.clear();
    // A blank makes this no valid address.
    w.Websiteurl = "http://a b";
    w.VisitHomepage1->trigger();
    w.Mailtourl = "a b@c";
    w.ContactUs1->trigger();
    w.SubmitBug1->trigger();
    QCOMPARE(urls.opened, QList<QUrl>());
}

void ShellWindowsTest::splashShowsTheTemplateTexts() {
    TestAppDir dir;
    dir.WriteFile("Current_Set.ini", "[LotteryParam]\r\nProgramName=Pick Master\r\nWebsiteurl=www.pick.example\r\n");
    // A QPointer, so that the deletion on close can be seen.
    QPointer<Tfrmflash> splash = new Tfrmflash(dir.Path());
    splash->show();
    QCOMPARE(splash->LMDLabel1->text(), QString("Pick Master"));
    QCOMPARE(splash->LMDLabel2->text(), QString("www.pick.example"));
    QCOMPARE(splash->size(), QSize(444, 298));  // client area and a one-pixel border

    // A click on the picture closes and frees the splash.
    QTest::mouseClick(splash->Image1, Qt::LeftButton);
    // The splash deletes itself on close, so the pointer turns null once that event is handled.
    QTRY_VERIFY(splash.isNull());
}

void ShellWindowsTest::splashKeepsItsCaptionsWithoutTemplate() {
    TestAppDir dir;
    // With no Current_Set.ini, the labels keep the captions they were built with.
    std::remove((dir.Path() + "Current_Set.ini").c_str());
    Tfrmflash splash(dir.Path());
    // The splash is on the stack, so it must not delete itself on close.
    splash.setAttribute(Qt::WA_DeleteOnClose, false);
    splash.show();
    QCOMPARE(splash.LMDLabel1->text(), QString("Corvane 2014"));
}

void ShellWindowsTest::startUpMakesTheMainWindowDataModuleAndReportOnly() {
    TestAppDir dir;
    // Fixed pauses are off only while the start runs.
    SetFixedPauses(false);
    std::unique_ptr<TProgramWindows> windows = StartProgram(dir.Path());
    SetFixedPauses(true);
    QVERIFY(windows);
    // The splash has closed and freed itself once start-up's events are handled.
    QTRY_VERIFY(!frmflash);  // closed and freed
    // The global pointers name the windows that the returned TProgramWindows owns.
    QCOMPARE(frmMaim.data(), windows->main.get());
    QVERIFY(!frmMaim->isVisible());  // the message loop shows it
    QCOMPARE(DataMod, windows->dataMod.get());
    // The data module is connected by the start.
    QVERIFY(DataMod->daConnect.Connected());
    QCOMPARE(filterrepForm.data(), windows->filterrep.get());
    // The report window belongs to the main window.
    QCOMPARE(filterrepForm->parentWidget(), frmMaim.data());
    // The other windows come with the commands that show them.
    QVERIFY(!DrawingsForm && !PredictionForm);

    frmMaim->show();
    frmMaim->ShowLastFilteringReport1->trigger();
    QVERIFY(filterrepForm->isVisible());
    frmMaim->close();
    // Dropping the owner deletes every window it holds, and each global turns null.
    windows.reset();
    QVERIFY(!frmMaim && !DataMod && !filterrepForm);
    // Settings back to their defaults, so the next test starts with none of this lottery's.
    Lottery() = TLotterySettings();
}

void ShellWindowsTest::startUpRemovesOnlyTheProgramsOwnStaleTemporaryFiles() {
    namespace fs = std::filesystem;
    TestAppDir dir;
    // A folder outside the program folder, reached through the Linked symlink.
    TempDir outside;
    WritePlayLottery(dir, "Arizona Pick-3", 3, "Arizona_Pick-3.dat");
    WriteDrawings(dir, "Arizona_Pick-3.dat", "1/2/2014 1 2 3\r\n");
    fs::create_directories(dir / "Arizona Pick-3");
    fs::create_directory_symlink(outside.Path(), dir / "Linked");
    // The id of a process that has ended, so no running program can own names marked with it.
    const pid_t ended = EndedProcessId();
    // The suffix a temporary file of that process would carry.
    const std::string dead = "." + std::to_string(ended) + ".AbC123";
    // The program's own are the marked ones, in every folder the start looks at.
    std::vector<std::string> stale;
    // Earlier builds' unmarked shape cannot be told from a player's copy of a program file, even
    // beside that file: it stays.
    std::vector<std::string> kept{".Lottery_Set.ini" + dead,        ".randomlines.txt" + dead,
                                  "Data/.Tickets.Txt" + dead,       "Data/.Tickets.Txt.2024.backup",
                                  ".Lottery_Set.ini.2024.backup",   "Drawings/.Arizona_Pick-3.dat" + dead,
                                  "Arizona Pick-3/.Current_Set.ini" + dead};
    // In each folder the start looks at, the ended process's marked names are stale, except under
    // Linked, which leads outside.
    for (const std::string folder : {"", "Data/", "Drawings/", "Arizona Pick-3/", "Linked/"}) {
        // A link leads out of the program folder: what lies there is not known to be the program's.
        for (const std::string& name : StaleMarkedNames(ended))
            (folder == "Linked/" ? kept : stale).push_back(folder + name);
        // Names shaped like a player's own files, marked with the ended id or with the id of the
        // living parent, are kept in every folder.
        for (const std::string& name : PlayersLookAlikeNames(ended, getppid())) kept.push_back(folder + name);
    }
    // Unmarked program names are kept, both in Data and under the link.
    for (const std::string& name : UnmarkedProgramNames(ended)) {
        kept.push_back("Linked/" + name);
        kept.push_back("Data/" + name);
    }
    // Stale files hold "half". Kept files hold a text naming themselves, so a changed or swapped
    // file is seen.
    for (const std::string& name : stale) PlantFile(dir / name, "half");
    for (const std::string& name : kept) PlantFile(dir / name, "the player's " + name);

    SetFixedPauses(false);
    std::unique_ptr<TProgramWindows> windows = StartProgram(dir.Path());
    SetFixedPauses(true);
    QVERIFY(windows);
    // Shown and then closed, so the whole start and end have run before the files are checked.
    windows->main->show();
    windows->main->close();
    windows.reset();
    Lottery() = TLotterySettings();
    for (const std::string& name : stale) QVERIFY2(!fs::exists(dir / name), name.c_str());
    for (const std::string& name : kept) QVERIFY2(dir.ReadFile(name) == "the player's " + name, name.c_str());
}

void ShellWindowsTest::startUpOnAReadOnlyFolderSaysOnceThatNothingCanBeSaved_data() {
    QTest::addColumn<bool>("usedBefore");
    QTest::newRow("used before") << true;     // its lock file and the lottery's folder are there
    QTest::newRow("never started") << false;  // installed where its player cannot write
}

// A program folder its player cannot write (a write-protected disk, a folder installed for
// every account): the start says so once and shows the work kept there, changing nothing; the
// folder is held all the same, and a save fails with its own message.
void ShellWindowsTest::startUpOnAReadOnlyFolderSaysOnceThatNothingCanBeSaved() {
    QFETCH(bool, usedBefore);
    TestAppDir dir;
    WritePlayLottery(dir, "Arizona Pick-3", 3, "Arizona_Pick-3.dat");
    WriteDrawings(dir, "Arizona_Pick-3.dat", "1/2/2014 1 2 3\r\n1/3/2014 5 6 7\r\n");
    if (usedBefore) {
        // A folder that has been used before has the lock file and the lottery's own working
        // state.
        dir.WriteFile("Corvane.lock", "");
        dir.WriteFile("Arizona Pick-3/Current_Set.ini", dir.ReadFile("Current_Set.ini"));
    }
    // A snapshot of every file and its content, taken before the folder turns read-only; none of
    // it may change.
    const std::map<std::string, std::string> files = FilesUnder(dir.Path());
    // The folder stays read-only for as long as readOnly lives, and the test is skipped when that
    // cannot be arranged.
    const ReadOnlyPath readOnly(dir.Path());
    if (!readOnly.Failure().empty()) QSKIP(readOnly.Failure().c_str());

    MessageBoxAnswerer watch;
    SetFixedPauses(false);
    std::unique_ptr<TProgramWindows> windows = StartProgram(dir.Path());
    SetFixedPauses(true);
    QVERIFY(windows);
    windows->main->show();
    // Exactly one box at the start, however much cannot be saved.
    QCOMPARE(watch.boxes.size(), 1);
    QVERIFY2(watch.boxes[0].text.startsWith("In the program folder " + QString::fromStdString(dir.Path()) +
                                            " these cannot be saved:\n\nthe lottery settings: ") &&
                 watch.boxes[0].text.contains("\nthe conditions and lotteries: "),
             qPrintable(watch.boxes[0].text));
    // The lottery still loads, with its two drawings.
    QCOMPARE(windows->main->LabelLotteryName->text(), QString("Lottery  Name: Arizona Pick-3"));
    QCOMPARE(windows->main->ComboDrawndata->count(), 2);

    // A second process tries the folder lock. It must find it InUse, which shows that the program
    // holds the folder although it cannot write there.
    const pid_t other = fork();
    QVERIFY(other >= 0);
    // _exit leaves the child without running the parent's destructors and exit handlers, so state
    // copied from the parent is not torn down a second time.
    if (other == 0) _exit(HoldFolderLock(dir.Path()) == TFolderLock::InUse ? 0 : 1);
    int status = -1;
    QCOMPARE(waitpid(other, &status, 0), other);
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "a second program could hold the folder");

    windows->main->close();  // writes the working state
    // The failed write of the working state gets its own box, naming the lottery's
    // Current_Set.ini.
    QCOMPARE(watch.boxes.size(), 2);
    QVERIFY2(watch.boxes[1].text.contains(QString::fromStdString(dir / "Arizona Pick-3/Current_Set.ini")),
             qPrintable(watch.boxes[1].text));
    windows.reset();
    Lottery() = TLotterySettings();
    // No file was added, removed or changed.
    QVERIFY(FilesUnder(dir.Path()) == files);
}

void ShellWindowsTest::startUpNamesExactlyWhatCannotBeSaved_data() {
    QTest::addColumn<QString>("readOnly");  // "" for none; "." for the program folder alone
    // By its own permission bits, which stop every save of a file, root's too, but not root in a
    // folder; else mounted read-only with all in it.
    QTest::addColumn<bool>("byItsBits");
    QTest::addColumn<QStringList>("named");
    // Each row gives the path made unwritable, how it is made so, and the names the start's box
    // must give, in that order.
    const QString database = "the conditions and lotteries";
    QTest::newRow("nothing") << "" << false << QStringList();
    QTest::newRow("the program folder alone")
        << "." << true
        << QStringList{"the lottery settings", "the prediction settings", "the print settings", "the random lines"};
    QTest::newRow("Data") << "Data" << false << QStringList{"the tickets", "the filters", database};
    QTest::newRow("the lottery's folder")
        << "Arizona Pick-3" << false << QStringList{"the lottery's working state", "the lottery's filters"};
    // A single file made unwritable by its bits: only the lottery's filters are named.
    QTest::newRow("the lottery's filters")
        << "Arizona Pick-3/Filters_Data.mdb" << true << QStringList{"the lottery's filters"};
    QTest::newRow("Drawings") << "Drawings" << false << QStringList{"the drawings"};
    QTest::newRow("the database") << "Data/Quintara_data.mdb" << false << QStringList{database};
}

// The start tries what the program saves and names in one box exactly what cannot be saved, and
// nothing when all can. The statistics and prediction windows work on a database that cannot be
// written, without a word.
void ShellWindowsTest::startUpNamesExactlyWhatCannotBeSaved() {
    QFETCH(QString, readOnly);
    QFETCH(bool, byItsBits);
    QFETCH(QStringList, named);
    TestAppDir dir;
    WritePlayLottery(dir, "Arizona Pick-3", 3, "Arizona_Pick-3.dat");
    // 25 drawings, so the window's list holds 25.
    WriteDrawings(dir, "Arizona_Pick-3.dat", DigitRunHistory(25));
    // The working state and filters are copied into the lottery's folder, and an empty tickets
    // file is written, so each named item has a file of its own to try.
    dir.WriteFile("Arizona Pick-3/Current_Set.ini", dir.ReadFile("Current_Set.ini"));
    dir.WriteFile("Arizona Pick-3/Filters_Data.mdb", dir.ReadFile("Data/Filters_Data.mdb"));
    dir.WriteFile("Data/Tickets.Txt", "");
    std::unique_ptr<ReadOnlyPath> readOnlyPath;
    // The path alone, the files and folders in it writable.
    const std::string path = dir / readOnly.toStdString();
    namespace fs = std::filesystem;
    // A guard: its deleter runs whenever the test leaves, by QSKIP or by a failure too, and gives
    // the owner's write bit back. A shared_ptr holding null still calls its deleter.
    const std::shared_ptr<void> writable(nullptr, [&](void*) {
        if (byItsBits) fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    });
    if (byItsBits) {
        // Removes write for owner, group and others from the path alone.
        fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        // Root can still write into a folder without write bits, so the row is skipped there.
        if (fs::is_directory(path) && access(path.c_str(), W_OK) == 0)
            QSKIP("permission bits do not stop this user (root)");
    } else if (!readOnly.isEmpty()) {
        // Otherwise the path is made unwritable with everything in it, for as long as readOnlyPath
        // lives.
        readOnlyPath = std::make_unique<ReadOnlyPath>(path);
        if (!readOnlyPath->Failure().empty()) QSKIP(readOnlyPath->Failure().c_str());
    }
    const std::string folder = dir.Path();

    MessageBoxAnswerer watch;
    SetFixedPauses(false);
    std::unique_ptr<TProgramWindows> windows = StartProgram(dir.Path());
    SetFixedPauses(true);
    QVERIFY(windows);
    // Declared after writable, so it runs first: the statistics window is closed and the windows
    // and settings are dropped before the permissions come back.
    const std::shared_ptr<void> ending(nullptr, [&](void*) {
        if (statisticForm) statisticForm->close();
        windows.reset();
        Lottery() = TLotterySettings();
    });
    windows->main->show();
    QStringList said;
    if (!watch.boxes.isEmpty()) {
        QVERIFY2(watch.boxes[0].text.startsWith("In the program folder " + QString::fromStdString(folder) +
                                                " these cannot be saved:\n"),
                 qPrintable(watch.boxes[0].text));
        // Each line starting "the " names one item before its ": ", and said keeps the items in
        // the box's order.
        for (const QString& line : watch.boxes[0].text.split('\n'))
            if (line.startsWith("the ")) said << line.section(": ", 0, 0);
    }
    QCOMPARE(said, named);
    // One box if anything is named, none otherwise.
    QCOMPARE(watch.boxes.size(), named.isEmpty() ? 0 : 1);
    QCOMPARE(windows->main->ComboDrawndata->count(), 25);

    // The windows whose work tables are in the database.
    windows->main->BtnInsertImageClick();
    QVERIFY(statisticForm);
    QCOMPARE(statisticForm->Grid(0)->model()->rowCount(), 20);  // the last twenty
    QCOMPARE(GridCell(statisticForm->Grid(0), 0, 1), QString("5 6 7"));
    int predictionRows = -1;
    // The prediction window runs modally. The hook records its row count the first time it meets
    // the window, then rejects the window once control is back in the loop.
    watch.otherWindow = [&predictionRows](QWidget* window) {
        auto* prediction = qobject_cast<TPredictionForm*>(window);
        // Once predictionRows is set, a later sight of the window is not counted again.
        if (!prediction || predictionRows >= 0) return;
        predictionRows = prediction->distributingDBGridEh->model()->rowCount();
        QTimer::singleShot(0, prediction, [prediction] { prediction->reject(); });
    };
    windows->main->BttPredictionClick();
    QCOMPARE(predictionRows, 21);  // the last twenty and the next drawing's row
    // A save the start named may fail when a window closes; the database is never a cause.
    for (qsizetype b = 1; b < watch.boxes.size(); ++b)
        QVERIFY2(!watch.boxes[b].text.contains("Quintara_data.mdb"), qPrintable(watch.boxes[b].text));
    // Two boxes when the prediction settings are named: the start's box and one from the
    // prediction window's failed save. Otherwise there is the start's box alone, or no box at all.
    QCOMPARE(watch.boxes.size(), named.contains("the prediction settings") ? 2 : named.size() ? 1 : 0);
}

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    // The title that the boxes' captions are checked against.
    SetApplicationTitle("Corvane");
    ShellWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ShellWindowsTest.moc"
