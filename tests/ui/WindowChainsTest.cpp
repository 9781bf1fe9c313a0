// The windows' transient parents on the player's paths through the statistics window and the
// condition editors: whatever the order in which windows open and close, no window is its own
// transient ancestor (Qt walks the chain without a bound as the next modal window shows, so a
// loop hangs the program), every dialog comes up above the window it belongs to, and the
// statistics window lent to an editor takes input beside it, stays on top of it and is handed
// back as it ends. Under a window manager the stacking is read from the X server, and there the
// player also minimises and restores the statistics window around a dialog: the dialog stays in
// view above every window and answers.
#include "XStacking.h"
#include "app/U_Main.h"
#include "common/UiTestSupport.h"
#include "conditions/ui/U_AssistantFilter.h"
#include "conditions/ui/U_adv2Form.h"
#include "evaluation/FilterKinds.h"
#include "lottery/LotterySettings.h"
#include "statistics/StatisticPages.h"
#include "statistics/ui/U_PredictionForm.h"
#include "statistics/ui/U_StatisticForm.h"
#include "widgets/U_Application.h"
#include "widgets/U_PageControl.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

namespace {

// Ends the run with a clear message when a test does not answer in time: a hang in a modal
// window's showing never returns to the test, so only another thread can end it.
class TWatchdog {
public:
    TWatchdog(const char* test, std::chrono::seconds limit) : name_(test) {
        thread_ = std::thread([this, limit] {
            std::unique_lock lock(mutex_);
            if (!wake_.wait_for(lock, limit, [this] { return disarmed_; })) {
                std::fprintf(stderr,
                             "WATCHDOG: %s did not answer within %lld s: the program hangs (a loop of "
                             "transient parents?)\n",
                             name_.c_str(), static_cast<long long>(limit.count()));
                std::fflush(stderr);
                std::abort();
            }
        });
    }
    ~TWatchdog() {
        {
            const std::lock_guard lock(mutex_);
            disarmed_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

private:
    std::string name_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool disarmed_ = false;
    std::thread thread_;
};

QString Named(const QWindow* window) {
    if (!window) return "none";
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window) return QString(w->metaObject()->className()) + " \"" + w->windowTitle() + "\"";
    return "a window of no widget";
}

// The transient parents from `window` up, walked with a bound; empty when the chain does not end.
QList<const QWindow*> ChainOf(const QWindow* window) {
    QList<const QWindow*> chain;
    for (const QWindow* w = window ? window->transientParent() : nullptr; w; w = w->transientParent()) {
        if (chain.size() > 32 || w == window || chain.contains(w)) return {};
        chain << w;
    }
    return chain;
}

bool ChainEnds(const QWindow* window) { return !window->transientParent() || !ChainOf(window).isEmpty(); }

// The top-level windows whose chain of transient parents does not end.
QStringList Loops() {
    QStringList loops;
    for (const QWindow* window : QGuiApplication::topLevelWindows())
        if (!ChainEnds(window)) loops << Named(window) + " is its own transient ancestor";
    return loops;
}

// Under a window manager: whether `upper` lies above `lower`, waiting for the manager to stack
// them. Always true on another platform.
bool StackedAbove(QWidget* upper, QWidget* lower) {
    if (QGuiApplication::platformName() != "xcb") return true;
    const auto up = static_cast<unsigned long>(upper->winId()), low = static_cast<unsigned long>(lower->winId());
    return QTest::qWaitFor(
        [&] {
            const std::vector<unsigned long> order = XClientStacking();
            const auto u = std::find(order.begin(), order.end(), up), l = std::find(order.begin(), order.end(), low);
            return u != order.end() && l != order.end() && u > l;
        },
        3000);
}

// The player clicks tab `caption` of the statistics window through the window system, where a
// modal window blocks every window that is not its own; true when its page came up.
bool TabAnswers(TstatisticForm* form, const QString& caption) {
    QTabBar* tabs = form->RzPageControl->Tabs();
    QWindow* window = form->windowHandle();
    int t = 0;
    while (t < tabs->count() && tabs->tabText(t) != caption) ++t;
    if (t == tabs->count()) return false;
    for (int i = 0; i < tabs->count(); ++i) {
        const QPoint at = tabs->tabRect(t).center();
        if (tabs->rect().contains(at) && !tabs->childAt(at)) break;
        const bool right = at.x() > tabs->width() / 2;
        for (QToolButton* arrow : tabs->findChildren<QToolButton*>(right ? "ScrollRightButton" : "ScrollLeftButton"))
            QTest::mouseClick(window, Qt::LeftButton, {}, arrow->mapTo(form, arrow->rect().center()));
    }
    QTest::mouseClick(window, Qt::LeftButton, {}, tabs->mapTo(form, tabs->tabRect(t).center()));
    const int page = form->RzPageControl->ActivePageIndex();
    return form->RzPageControl->Page(page)->property("Caption").toString() == caption;
}

// Runs `step` on the next modal window that comes up over `below` (from the timer of that
// window's own loop), then closes that window if `step` left it open.
void OnNextModal(QWidget* below, std::function<void(QWidget*)> step) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, below, step = std::move(step)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == below || !modal->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        (void)QTest::qWaitForWindowExposed(modal, 5000);
        step(modal);
        if (!modal->isVisible()) return;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    });
    timer->start(5);
}

// What the player does in the editor once its "Statistic" button showed the statistics window.
enum class TAction { Assistant, FormatError, SaveList, SelectNumber, SaveToTxt, Print };

// The dialogs the player opens while the statistics window is up or minimised.
enum class TDialog { Editor, Prediction, SaveProject, Assistant, EditorsAssistant };

// The control of `dialog` the player clicks: its close button where it has one.
QWidget* ControlOf(QWidget* dialog) {
    if (auto* editor = qobject_cast<Tadv2Form*>(dialog)) return editor->BitBtnCnacel;
    if (auto* assistant = qobject_cast<TassistantfilterForm*>(dialog)) return assistant->BtnCancel;
    if (auto* prediction = qobject_cast<TPredictionForm*>(dialog)) return prediction->digitRadioButton;
    if (auto* files = qobject_cast<QFileDialog*>(dialog))
        if (auto* buttons = files->findChild<QDialogButtonBox*>()) return buttons->button(QDialogButtonBox::Cancel);
    return dialog;
}

QString NamedX(unsigned long window) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->testAttribute(Qt::WA_WState_Created) && w->internalWinId() == window) return Named(w->windowHandle());
    return QString("window %1").arg(window);
}

// What keeps the player from seeing `window` above the program's other windows and clicking it
// at `at`, in its own pixels: empty when nothing does.
QString OnTopFault(unsigned long window, const QPoint& at) {
    if (!XViewable(window)) return "is not shown";
    std::vector<unsigned long> shown = XClientStacking();
    std::erase_if(shown, [](unsigned long w) { return !XViewable(w); });
    if (shown.empty() || shown.back() != window)
        return "lies under " + (shown.empty() ? "nothing" : NamedX(shown.back()));
    if (const unsigned long hit = XClientAt(window, at.x(), at.y()); hit != window)
        return "is covered where the player clicks by " + NamedX(hit);
    return {};
}

}  // namespace

class WindowChainsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramFixture> app_;
    std::unique_ptr<TWatchdog> watchdog_;
    QStringList faults_;

    TstatisticForm* Form() { return statisticForm.data(); }

    // Every window's chain ends; the modal window up lies above the window it belongs to and,
    // while the statistics window stays on top, above that one too.
    void Look(const QString& where, QWidget* modal) {
        for (const QString& loop : Loops()) faults_ << where + ": " + loop;
        // The screen as the player sees it, when asked for: under a window manager, frames included.
        const QString folder = QString::fromLocal8Bit(qgetenv("CORVANE_SCREENSHOTS"));
        if (modal && !folder.isEmpty() && QGuiApplication::platformName() == "xcb")
            modal->screen()->grabWindow(0).save(QString("%1/%2-%3.png")
                                                    .arg(folder, QString(QTest::currentDataTag()).replace(' ', '_'))
                                                    .arg(QString(where).replace(' ', '_')));
        TstatisticForm* form = Form();
        if (!modal || !form || !form->isVisible() || modal == form) return;
        if (!(form->windowFlags() & Qt::WindowStaysOnTopHint))
            faults_ << where + ": the statistics window no longer stays on top";
        if (!ChainOf(modal->windowHandle()).contains(form->windowHandle()))
            faults_ << where + ": " + Named(modal->windowHandle()) + " is transient for " +
                           Named(modal->windowHandle()->transientParent()) + ", not above the statistics window";
        else if (!StackedAbove(modal, form))
            faults_ << where + ": " + Named(modal->windowHandle()) + " lies under the statistics window";
    }

    // The statistics window is lent to `editor`: above it, taking the player's clicks.
    void LookLent(const QString& where, Tadv2Form* editor, const QString& tab) {
        for (const QString& loop : Loops()) faults_ << where + ": " + loop;
        TstatisticForm* form = Form();
        if (!form || !QTest::qWaitForWindowExposed(form)) {
            faults_ << where + ": the statistics window is not shown";
            return;
        }
        if (!(form->windowFlags() & Qt::WindowStaysOnTopHint))
            faults_ << where + ": the statistics window no longer stays on top";
        if (!ChainOf(form->windowHandle()).contains(editor->windowHandle()))
            faults_ << where + ": the statistics window is transient for " +
                           Named(form->windowHandle()->transientParent()) + ", not lent to the editor";
        if (ChainOf(editor->windowHandle()).contains(form->windowHandle()) || !StackedAbove(form, editor))
            faults_ << where + ": the statistics window lies under the editor";
        if (!TabAnswers(form, tab)) faults_ << where + ": the statistics window does not take clicks";
    }

    // The editor of the row of `tag` runs modally; `inside` runs while it is up, then it closes.
    void WithEditor(TConditionTag tag, const std::function<void(Tadv2Form*)>& inside) {
        MakeCurrentFilterRow(TagNumber(tag));
        bool ran = false;
        OnNextModal(nullptr, [&](QWidget* modal) {
            auto* editor = qobject_cast<Tadv2Form*>(modal);
            if (!editor) return;
            ran = true;
            inside(editor);
            if (editor->isVisible()) editor->BitBtnCnacel->click();
        });
        app_->Window().condDBEditEhEditButton->trigger();
        if (!ran) faults_ << "the editor did not open";
    }

    // The statistics window after the editor ended: the main window's again, on top, answering.
    void LookHandedBack(const QString& where) {
        for (const QString& loop : Loops()) faults_ << where + ": " + loop;
        TstatisticForm* form = Form();
        if (!form) return;
        if (form->windowHandle()->transientParent() != app_->Window().windowHandle())
            faults_ << where + ": the statistics window is transient for " +
                           Named(form->windowHandle()->transientParent()) + ", not handed back";
        if (!(form->windowFlags() & Qt::WindowStaysOnTopHint))
            faults_ << where + ": the statistics window no longer stays on top";
        if (!TabAnswers(form, "AC")) faults_ << where + ": the statistics window does not take clicks";
    }

    // Under the window manager: `dialog` is shown above every other window the program shows, and
    // the point of it the player clicks is its own on the screen.
    void LookOnTop(const QString& where, QWidget* dialog) {
        for (const QString& loop : Loops()) faults_ << where + ": " + loop;
        const auto own = static_cast<unsigned long>(dialog->winId());
        const QWidget* control = ControlOf(dialog);
        const QPointF at = QPointF(control->mapTo(dialog, control->rect().center())) * dialog->devicePixelRatioF();
        QString fault;
        if (!QTest::qWaitFor(
                [&] {
                    fault = OnTopFault(own, at.toPoint());
                    return fault.isEmpty();
                },
                3000))
            faults_ << where + ": " + Named(dialog->windowHandle()) + " " + fault;
    }

    // The player clicks `dialog`'s control through the window system, where a modal window blocks
    // every window that is not its own: true when the dialog took the click.
    static bool TakesClick(QWidget* dialog) {
        const QWidget* control = ControlOf(dialog);
        EventCounter presses(dialog->windowHandle(), QEvent::MouseButtonPress);
        QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, control->mapTo(dialog, control->rect().center()));
        return presses.count == 1;
    }

    // The player minimises the statistics window by its title bar's button, or restores it from a
    // taskbar, and the window manager does it; the program has heard of it before the player's next
    // click, as a player is never that quick.
    void MinimiseStatistics(bool minimise) {
        QPointer<TstatisticForm> form = Form();
        if (!form) {
            faults_ << "the statistics window is gone";
            return;
        }
        const auto own = static_cast<unsigned long>(form->winId());
        minimise ? XMinimise(own) : XRestore(own);
        if (!QTest::qWaitFor([&] { return form && XViewable(own) != minimise && form->isMinimized() == minimise; },
                             3000))
            faults_ << QString("the statistics window was not ") + (minimise ? "minimised" : "restored");
    }

    // Opens `which` as the player does; `inside` runs while it is up, then it closes.
    void WithDialog(TDialog which, const std::function<void(QWidget*)>& inside) {
        bool ran = false;
        const auto step = [&](QWidget* dialog) {
            ran = true;
            inside(dialog);
        };
        TfrmMaim& main = app_->Window();
        QAbstractButton* command = nullptr;
        switch (which) {
        case TDialog::Editor: WithEditor(TConditionTag::DividedBy5, step); break;
        case TDialog::EditorsAssistant:
            WithEditor(TConditionTag::DividedBy5, [&](Tadv2Form* editor) {
                OnNextModal(editor, step);
                editor->assitBtn->click();
            });
            break;
        case TDialog::Prediction: command = main.BttPrediction; break;
        case TDialog::SaveProject: command = main.BtnSave; break;
        case TDialog::Assistant: command = main.assistantRzBitBtn2; break;
        }
        if (command) {
            OnNextModal(nullptr, step);
            command->click();
        }
        if (!ran) faults_ << "the dialog did not open";
    }

    // The action's dialog, looked at and closed.
    void Act(TAction action, Tadv2Form* editor, const QString& where) {
        bool shown = false;
        OnNextModal(editor, [&](QWidget* modal) {
            shown = true;
            Look(where, modal);
            // A dialog of the Assistant's own over it.
            if (auto* assistant = qobject_cast<TassistantfilterForm*>(modal)) {
                bool saving = false;
                OnNextModal(assistant, [&](QWidget* dialog) {
                    saving = true;
                    Look(where + ", its Save", dialog);
                });
                assistant->BtnSave->click();
                if (!saving) faults_ << where + ": the Assistant's Save showed no dialog";
            }
        });
        switch (action) {
        case TAction::Assistant: editor->assitBtn->click(); break;
        case TAction::FormatError:
            editor->fconditionEdit->clear();
            editor->addBitBtn->click();
            break;
        case TAction::SaveList: editor->saveBitBtn->click(); break;
        case TAction::SelectNumber: editor->senumberRzBitBtn->click(); break;
        case TAction::SaveToTxt:
            if (Form()) Form()->SaveGridToTxtT1->trigger();
            break;
        case TAction::Print:
            if (Form()) QTest::mouseClick(Form()->BtnPrint, Qt::LeftButton);
            break;
        }
        if (!shown) faults_ << where + ": no dialog came up";
    }

private slots:
    void init() {
        watchdog_ = std::make_unique<TWatchdog>(QTest::currentTestFunction(), std::chrono::seconds(90));
        faults_.clear();
        app_ = std::make_unique<ProgramFixture>();
        WritePlayLottery(*app_, "NJ Evening Pick-3", 3, "NJ_Evening_Pick-3.dat");
        // The whole real history when the run asks for it and it is there.
        const std::string whole = qEnvironmentVariableIsSet("CORVANE_WHOLE_HISTORY")
                                      ? SharedDataPath("NJ_Evening_Pick-3.dat")
                                      : std::string();
        std::ostringstream history;
        if (!whole.empty()) history << std::ifstream(whole, std::ios::binary).rdbuf();
        WriteDrawings(*app_, "NJ_Evening_Pick-3.dat", whole.empty() ? DigitRunHistory(24) : history.str());
        TfrmMaim& main = app_->Window();
        main.LoadPlayLottery();
        app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
    }
    void cleanup() {
        CloseStatisticForm();
        app_.reset();
        watchdog_.reset();
    }

    // Each editor's "Statistic", then a dialog of the editor or of the statistics window, with the
    // statistics window open before the editor or opened by it, and closed before that dialog or
    // after the editor.
    void dialogsAfterTheEditorsStatistic_data() {
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("openBefore");
        QTest::addColumn<bool>("closeFirst");
        const auto tag = [](TConditionTag t) { return static_cast<int>(t); };
        const auto act = [](TAction a) { return static_cast<int>(a); };
        QTest::newRow("Divided by 5, Assistant, open before")
            << tag(TConditionTag::DividedBy5) << act(TAction::Assistant) << true << false;
        QTest::newRow("Divided by 5, Assistant, opened by the editor")
            << tag(TConditionTag::DividedBy5) << act(TAction::Assistant) << false << false;
        QTest::newRow("Divided by 3, Assistant")
            << tag(TConditionTag::DividedBy3) << act(TAction::Assistant) << true << false;
        QTest::newRow("Divided by 10, Assistant")
            << tag(TConditionTag::DividedBy10) << act(TAction::Assistant) << true << false;
        QTest::newRow("Multiple, Assistant")
            << tag(TConditionTag::MultipleFilter) << act(TAction::Assistant) << true << false;
        QTest::newRow("Divided by 7, format error box")
            << tag(TConditionTag::DividedBy7) << act(TAction::FormatError) << true << false;
        QTest::newRow("Locked Numbers, Save")
            << tag(TConditionTag::LockedNumbers) << act(TAction::SaveList) << true << false;
        QTest::newRow("Locked Numbers, Select Number")
            << tag(TConditionTag::LockedNumbers) << act(TAction::SelectNumber) << true << false;
        QTest::newRow("statistics Save To Txt")
            << tag(TConditionTag::DividedBy5) << act(TAction::SaveToTxt) << true << false;
        QTest::newRow("statistics Print")
            << tag(TConditionTag::MultipleFilter) << act(TAction::Print) << false << false;
        QTest::newRow("statistics closed first, Assistant")
            << tag(TConditionTag::DividedBy5) << act(TAction::Assistant) << true << true;
        QTest::newRow("statistics closed first, Save")
            << tag(TConditionTag::LockedNumbers) << act(TAction::SaveList) << true << true;
    }
    void dialogsAfterTheEditorsStatistic() {
        QFETCH(int, tag);
        QFETCH(int, action);
        QFETCH(bool, openBefore);
        QFETCH(bool, closeFirst);
        TfrmMaim& main = app_->Window();
        if (openBefore) {
            QTest::mouseClick(main.BtnInsertImage, Qt::LeftButton);
            QVERIFY(Form() && QTest::qWaitForWindowExposed(Form()));
        }
        const auto what = static_cast<TAction>(action);
        WithEditor(static_cast<TConditionTag>(tag), [&](Tadv2Form* editor) {
            Look("the editor", editor);
            QTest::mouseClick(editor->StatisticBitBtn, Qt::LeftButton);
            LookLent("after Statistic", editor, "Sum");
            if (closeFirst && Form()) QTest::mouseClick(Form()->ExitButton, Qt::LeftButton);
            if (closeFirst && !QTest::qWaitFor([this] { return !Form(); }, 2000))
                faults_ << "the statistics window did not close";
            if (!closeFirst || (what != TAction::SaveToTxt && what != TAction::Print)) Act(what, editor, "the dialog");
            if (!closeFirst) LookLent("after the dialog", editor, "Odd-Even");
        });
        QVERIFY(!adv2Form);
        if (!closeFirst) LookHandedBack("after the editor");
        QVERIFY2(faults_.isEmpty(), qPrintable(faults_.join('\n')));
    }

    // Whatever the player minimises and restores around a dialog, in either order, the dialog
    // stays shown above every other window of the program, the statistics window included, and
    // takes the player's click: it is not minimised with the statistics window, nor left under it
    // once that is back, and the main window is never left on screen blocked by a dialog unseen.
    void dialogStaysOnTopWhileTheStatisticsWindowIsMinimisedAndRestored_data() {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<bool>("minimisedFirst");
        const std::pair<const char*, TDialog> dialogs[] = {{"condition editor", TDialog::Editor},
                                                           {"Prediction", TDialog::Prediction},
                                                           {"Save Project", TDialog::SaveProject},
                                                           {"Assistant", TDialog::Assistant},
                                                           {"editor's Assistant", TDialog::EditorsAssistant}};
        for (const auto& [name, dialog] : dialogs)
            for (const bool first : {false, true})
                QTest::newRow(
                    qPrintable(QString("%1, %2").arg(name, first ? "opened minimised" : "minimised while up")))
                    << static_cast<int>(dialog) << first;
    }
    void dialogStaysOnTopWhileTheStatisticsWindowIsMinimisedAndRestored() {
        if (QGuiApplication::platformName() != "xcb") QSKIP("minimising and restoring are the window manager's");
        QFETCH(int, dialog);
        QFETCH(bool, minimisedFirst);
        QTest::mouseClick(app_->Window().BtnInsertImage, Qt::LeftButton);
        QVERIFY(Form() && QTest::qWaitForWindowExposed(Form()));
        if (minimisedFirst) MinimiseStatistics(true);
        WithDialog(static_cast<TDialog>(dialog), [&](QWidget* shown) {
            LookOnTop("opened", shown);
            if (!minimisedFirst) {
                MinimiseStatistics(true);
                LookOnTop("the statistics window minimised", shown);
            }
            MinimiseStatistics(false);
            LookOnTop("the statistics window restored", shown);
            if (!TakesClick(shown)) faults_ << Named(shown->windowHandle()) + " does not take the click";
        });
        QVERIFY2(faults_.isEmpty(), qPrintable(faults_.join('\n')));
    }

    // The statistics window lent to an editor is minimised with neither the editor nor the main
    // window, and once handed back it is again a window of its own: minimising it leaves the main
    // window as it is. Whether it was open before the editor or the editor opened it.
    void minimisingTheLentStatisticsWindowLeavesTheOthers_data() {
        QTest::addColumn<bool>("openBefore");
        QTest::newRow("open before") << true;
        QTest::newRow("opened by the editor") << false;
    }
    void minimisingTheLentStatisticsWindowLeavesTheOthers() {
        if (QGuiApplication::platformName() != "xcb") QSKIP("minimising and restoring are the window manager's");
        QFETCH(bool, openBefore);
        const auto main = static_cast<unsigned long>(app_->Window().winId());
        if (openBefore) {
            QTest::mouseClick(app_->Window().BtnInsertImage, Qt::LeftButton);
            QVERIFY(Form() && QTest::qWaitForWindowExposed(Form()));
        }
        WithEditor(TConditionTag::DividedBy5, [&](Tadv2Form* editor) {
            QTest::mouseClick(editor->StatisticBitBtn, Qt::LeftButton);
            LookLent("after Statistic", editor, "Sum");
            MinimiseStatistics(true);
            LookOnTop("the lent statistics window minimised", editor);
            if (!XViewable(main)) faults_ << "minimising the lent statistics window minimised the main window";
            MinimiseStatistics(false);
            LookLent("the lent statistics window restored", editor, "Distance");
        });
        LookHandedBack("after the editor");
        MinimiseStatistics(true);
        if (!XViewable(main) || app_->Window().isMinimized())
            faults_ << "minimising the statistics window handed back minimised the main window";
        MinimiseStatistics(false);
        LookHandedBack("the statistics window restored");
        QVERIFY2(faults_.isEmpty(), qPrintable(faults_.join('\n')));
    }

    // Whatever its callers ask, the kit makes no window its own transient ancestor: a lending
    // that would close a loop leaves the window to its owner, and each ends as its holder hides.
    void aLendingThatClosesALoopIsRefused() {
        QWidget* main = &app_->Window();
        QDialog first(main), second(main);
        for (QDialog* dialog : {&first, &second}) {
            dialog->setModal(true);
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
        }
        LendWindow(&first, &second);
        QCOMPARE(first.windowHandle()->transientParent(), second.windowHandle());
        LendWindow(&second, &first);
        QCOMPARE(first.windowHandle()->transientParent(), second.windowHandle());
        QCOMPARE(second.windowHandle()->transientParent(), main->windowHandle());
        QVERIFY2(Loops().isEmpty(), qPrintable(Loops().join('\n')));
        second.hide();
        QCOMPARE(first.windowHandle()->transientParent(), main->windowHandle());
        QVERIFY2(Loops().isEmpty(), qPrintable(Loops().join('\n')));
    }

    // The statistics window the first editor's "Statistic" opened outlives it; the editor opened
    // again takes it over, and its Assistant still opens.
    void editorOpenedAgainAfterTheFirstClosed() {
        for (int round = 1; round <= 2; ++round) {
            const QString where = QString("editor %1").arg(round);
            WithEditor(TConditionTag::DividedBy5, [&](Tadv2Form* editor) {
                Look(where, editor);
                QTest::mouseClick(editor->StatisticBitBtn, Qt::LeftButton);
                LookLent(where + " after Statistic", editor, round == 1 ? "Sum" : "Distance");
                Act(TAction::Assistant, editor, where + " Assistant");
            });
            LookHandedBack(where + " closed");
        }
        QVERIFY2(faults_.isEmpty(), qPrintable(faults_.join('\n')));
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    WindowChainsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowChainsTest.moc"
