// Message boxes and dialogs open above the window the player is using. With the statistics
// window on top, the box or dialog of every command is that window's (its native window's
// transient parent too), none comes up while a waiting window is shown, and under a window
// manager nothing lies above it.
#include "XStacking.h"
#include "app/U_Main.h"
#include "common/UiTestSupport.h"
#include "lottery/LotterySettings.h"
#include "statistics/ui/U_StatisticForm.h"
#include "tickets/ui/U_CheckWinningForm.h"
#include "widgets/U_Application.h"
#include "widgets/U_PageControl.h"
#include "widgets/U_ProgressForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

// How the player knows a window: its class and caption.
QString Named(const QWidget* window) {
    return window ? QString(window->metaObject()->className()) + " \"" + window->windowTitle() + "\"" : "none";
}

QString NamedWindow(const QWindow* window) {
    if (!window) return "none";
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window) return Named(w);
    return "a window of no widget";
}

// What lies over `modal` on the screen: a waiting window shown, and under a window manager
// every window it stacks above it.
QStringList CoverOf(QWidget* modal) {
    QStringList cover;
    if (progresForm && progresForm->isVisible()) cover << "the waiting window is shown";
    if (QGuiApplication::platformName() != "xcb") return cover;
    const auto own = static_cast<unsigned long>(modal->winId());
    std::vector<unsigned long> order;
    // The manager stacks a window once it has taken it on.
    (void)QTest::qWaitFor(
        [&] {
            order = XClientStacking();
            return !order.empty() && order.back() == own;
        },
        3000);
    const auto at = std::find(order.begin(), order.end(), own);
    if (at == order.end()) return cover << "the window manager does not stack it";
    for (auto above = at + 1; above != order.end(); ++above) {
        QString name = QString("window %1").arg(*above);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->testAttribute(Qt::WA_WState_Created) && w->internalWinId() == *above) name = Named(w);
        cover << "it lies under " + name;
    }
    return cover;
}

// Each modal window as it came up.
struct TSeen {
    QString shown;      // "<title> | <text>" of a box, the object name of another dialog
    QString parent;     // the window it belongs to
    QString transient;  // the native window it is transient for
    QStringList cover;  // what lies over it
    bool statistics;    // the statistics window was open
};

// Looks at every modal window that comes up and answers it: a box with OK (or its escape
// button), another dialog with Cancel unless `enter` takes it.
class TModalWatch : public QObject {
public:
    TModalWatch() {
        connect(&timer_, &QTimer::timeout, this, [this] { Look(); });
        timer_.start(5);
    }
    QList<TSeen> seen;
    std::function<bool(QWidget*)> enter;

    // Those seen while the statistics window was open that show `part`.
    QList<TSeen> Shown(const QString& part) const {
        QList<TSeen> out;
        for (const TSeen& s : seen)
            if (s.statistics && s.shown.contains(part)) out << s;
        return out;
    }

private:
    void Look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == handled_ || !modal->isVisible()) return;
        handled_ = modal;
        (void)QTest::qWaitForWindowExposed(modal, 5000);
        auto* box = qobject_cast<QMessageBox*>(modal);
        const QWindow* transient = modal->windowHandle() ? modal->windowHandle()->transientParent() : nullptr;
        seen.append({box ? box->windowTitle() + " | " + box->text() : modal->objectName(),
                     Named(modal->parentWidget() ? modal->parentWidget()->window() : nullptr), NamedWindow(transient),
                     CoverOf(modal), !statisticForm.isNull()});
        // The screen as the player sees it, when asked for: under a window manager, frames included.
        const QString folder = QString::fromLocal8Bit(qgetenv("CORVANE_SCREENSHOTS"));
        if (!folder.isEmpty() && QGuiApplication::platformName() == "xcb")
            modal->screen()->grabWindow(0).save(
                QString("%1/%2-%3.png").arg(folder, QTest::currentDataTag()).arg(seen.size()));
        if (box) {
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else if (QAbstractButton* escape = box->escapeButton())
                escape->click();
            else
                box->reject();
        } else if (!(enter && enter(modal))) {
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        }
    }

    QTimer timer_;
    QPointer<QWidget> handled_;
};

enum class TCommand { TabWithoutDrawings, OpenOverABadLine, DefaultConditions, PrintTickets, CheckWinning, SaveGrid };

// The player clicks tab `caption` through the window system, first scrolling the tab bar with
// its arrows until the tab shows.
void ClickTab(QTabBar* tabs, const QString& caption) {
    int t = 0;
    while (t < tabs->count() && tabs->tabText(t) != caption) ++t;
    QVERIFY(t < tabs->count());
    QWindow* window = tabs->window()->windowHandle();
    for (int i = 0; i < tabs->count(); ++i) {
        const QPoint at = tabs->tabRect(t).center();
        if (tabs->rect().contains(at) && !tabs->childAt(at)) break;
        const bool right = at.x() > tabs->width() / 2;
        for (QToolButton* arrow : tabs->findChildren<QToolButton*>(right ? "ScrollRightButton" : "ScrollLeftButton"))
            QTest::mouseClick(window, Qt::LeftButton, {}, arrow->mapTo(tabs->window(), arrow->rect().center()));
    }
    QTest::mouseClick(window, Qt::LeftButton, {}, tabs->mapTo(tabs->window(), tabs->tabRect(t).center()));
}

// What is wrong with the underscores of the box's last line "A_B_C.ini" as the box draws itself:
// a dark row under each, below the foot of its "A". A window manager sizes a box in the screen's
// pixels; at 150 % that reads back a logical pixel short, which the text's last line must not lose.
QString UnderscoresFaultOf(QMessageBox* box) {
    const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    if (!label) return "the box has no text label";
    const QImage shot = box->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const QFontMetrics metrics(label->font());
    const QRect text = label->contentsRect().adjusted(label->margin() + std::max(label->indent(), 0), 0, 0, 0);
    const QPoint at = label->mapTo(box, text.topLeft());
    const int top = qRound(label->mapTo(box, QPoint(0, 0)).y() * ratio);
    const int bottom = std::min(qRound((label->mapTo(box, QPoint(0, 0)).y() + label->height()) * ratio), shot.height());
    const auto dark = [&](int x, int y) { return qGray(shot.pixel(x, y)) < 128; };
    // Device columns [from, to) of the last line's characters [first, last).
    const auto columns = [&](int first, int last) {
        const QString line = "A_B_C.ini";
        return std::pair<int, int>(qRound((at.x() + metrics.horizontalAdvance(line.left(first))) * ratio) + 1,
                                   qRound((at.x() + metrics.horizontalAdvance(line.left(last))) * ratio) - 1);
    };
    int foot = -1;  // the lowest row of the "A"
    const auto [aFrom, aTo] = columns(0, 1);
    for (int y = top; y < bottom; ++y)
        for (int x = aFrom; x < aTo; ++x)
            if (dark(x, y)) foot = y;
    if (foot < 0) return "no \"A\" is drawn where the last line begins";
    QStringList faults;
    for (int underscore : {1, 3}) {
        const auto [from, to] = columns(underscore, underscore + 1);
        bool drawn = false;
        for (int y = foot + 1; y < bottom && !drawn; ++y) {
            int count = 0;
            for (int x = from; x < to; ++x) count += dark(x, y);
            drawn = 2 * count >= to - from;
        }
        if (!drawn)
            faults << QString("the underscore at character %1 of \"A_B_C.ini\" is not drawn").arg(underscore + 1);
    }
    return faults.join("; ");
}

}  // namespace

class MessageBoxesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramFixture> app_;
    std::unique_ptr<TModalWatch> watch_;

private slots:
    void init() {
        app_ = std::make_unique<ProgramFixture>();
        watch_ = std::make_unique<TModalWatch>();
    }
    void cleanup() {
        CloseStatisticForm();
        watch_.reset();
        app_.reset();
    }

    void boxesLieAboveTheStatisticsWindow_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("shown");  // part of what the box shows, or the dialog's name
        QTest::newRow("the exception display: a tab clicked, the drawings file a folder")
            << int(TCommand::TabWithoutDrawings) << " | Cannot open file";
        QTest::newRow("a line that is no drawing, named as the window opens with its waiting window")
            << int(TCommand::OpenOverABadLine) << "Error | ";
        QTest::newRow("a line that is no drawing, named by the main window's default conditions")
            << int(TCommand::DefaultConditions) << "Error | ";
        QTest::newRow("a box of the main window") << int(TCommand::PrintTickets) << "Information | Tickets is emptry!";
        QTest::newRow("a box of a dialog the main window opened")
            << int(TCommand::CheckWinning) << "Information | Tickets is emptry!";
        QTest::newRow("the grid save's file dialog") << int(TCommand::SaveGrid) << "ExportSaveDialog";
    }
    void boxesLieAboveTheStatisticsWindow() {
        QFETCH(int, command);
        QFETCH(QString, shown);
        const auto what = static_cast<TCommand>(command);
        const bool badLine = what == TCommand::OpenOverABadLine || what == TCommand::DefaultConditions;
        WritePlayLottery(*app_, "NJ Evening Pick-3", 3, "NJ_Evening_Pick-3.dat");
        WriteDrawings(*app_, "NJ_Evening_Pick-3.dat", DigitRunHistory(24) + (badLine ? "8/21/2026 7 12\r\n" : ""));
        TfrmMaim& main = app_->Window();
        main.LoadPlayLottery();
        app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        if (what == TCommand::TabWithoutDrawings) {
            const std::string drawings = Lottery().DrawingsFile;
            std::filesystem::remove(drawings);
            std::filesystem::create_directory(drawings);
        }

        QTest::mouseClick(main.BtnInsertImage, Qt::LeftButton);
        const QPointer<TstatisticForm> form = statisticForm;
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        switch (what) {
        case TCommand::TabWithoutDrawings: ClickTab(form->RzPageControl->Tabs(), "Sum"); break;
        case TCommand::OpenOverABadLine: break;
        case TCommand::DefaultConditions: main.Default1->trigger(); break;
        case TCommand::PrintTickets: main.PrintTickets1->trigger(); break;
        case TCommand::CheckWinning:
            watch_->enter = [](QWidget* window) {
                auto* check = qobject_cast<TcheckForm*>(window);
                if (!check) return false;
                // Out of the watch's own call, so that it answers the box.
                QTimer::singleShot(0, check, [check] {
                    check->BtnPost->click();
                    check->reject();
                });
                return true;
            };
            main.BtnOK->click();
            break;
        case TCommand::SaveGrid: form->SaveGridToTxtT1->trigger(); break;
        }

        const int expected = what == TCommand::TabWithoutDrawings || what == TCommand::DefaultConditions ? 2 : 1;
        QTRY_COMPARE(watch_->Shown(shown).size(), expected);
        QVERIFY(form);
        QStringList faults;
        for (const TSeen& s : watch_->Shown(shown)) {
            if (s.parent != Named(form)) faults << s.shown + ": belongs to " + s.parent;
            if (s.transient != Named(form)) faults << s.shown + ": is transient for " + s.transient;
            for (const QString& cover : s.cover) faults << s.shown + ": " + cover;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // A box of the program's, as a file it cannot open is named, shows its last line whole, at
    // the scale the run is given (the desktop runs: 100 %, 150 % and 200 %).
    void aBoxDrawsItsLastLineWhole() {
        watch_.reset();  // this test answers the box itself
        TfrmMaim& main = app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QString fault = "the box did not come up";
        QTimer::singleShot(0, &main, [&] {
            QPointer<QMessageBox> box;
            if (!QTest::qWaitFor([&] { return (box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); },
                                 5000))
                return;
            (void)QTest::qWaitForWindowExposed(box, 5000);
            // Under a window manager: once it has framed and sized the box.
            if (QGuiApplication::platformName() == "xcb") {
                (void)QTest::qWaitFor([&] { return !box || !box->windowHandle()->frameMargins().isNull(); }, 2000);
                QTest::qWait(300);
            }
            if (!box) return;
            fault = UnderscoresFaultOf(box);
            const QString folder = QString::fromLocal8Bit(qgetenv("CORVANE_SCREENSHOTS"));
            if (!folder.isEmpty()) box->grab().save(folder + "/box-last-line.png");
            box->reject();
        });
        QMessageBox::warning(PlayerWindow(&main), "Error", "Cannot open file:\nA_B_C.ini");
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    MessageBoxesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MessageBoxesTest.moc"
