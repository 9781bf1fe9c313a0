// The drawings editor with its add/insert dialog, and the drawings download against a local
// server: what the player sees, what the file holds after each command, and how the main
// window follows.
#include "common/UiTestSupport.h"
#include "platform/IniFile.h"
#include "lottery/LotterySettings.h"
#include "lottery/ui/U_AddInsert.h"
#include "lottery/ui/U_DrawingsUpdateForm.h"
#include "lottery/ui/U_EditDrawings.h"
#include "app/U_Main.h"
#include "widgets/U_Application.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

const char* const kFile = "Delaware_Midday_Pick-4.dat";
const char* const kThree = "1/2/2014 1 2 3 4\r\n1/3/2014 5 6 7 8 9\r\n12/15/2014 0 0 1 2\r\n";

QStringList Entries(const QComboBox* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
    return out;
}

// The editor opened as the main window opens it (its closing reaches the main window), shown.
void Open(TDrawingsForm& form, TfrmMaim& w) {
    form.MainLoadPlayLottery = [&w] { w.LoadPlayLottery(); };
    form.MainLoadDrawnIndexList = [&w] { w.LoadDrawnIndexList(); };
    form.show();
}

// Saves a picture of the window into the folder CORVANE_SCREENSHOTS names, when it is set.
void Shot(QWidget* window, const char* name) {
    if (qEnvironmentVariableIsSet("CORVANE_SCREENSHOTS"))
        window->grab().save(qEnvironmentVariable("CORVANE_SCREENSHOTS") + "/" + name + ".png");
}

QStringList Items(const TDrawingsForm& form) {
    QStringList out;
    for (int i = 0; i < form.ItemCount(); ++i) out << form.ItemText(i);
    return out;
}

// Answers the add/insert dialog with a date and numbers (or closes it when `numbers` is null).
std::function<void(QWidget*)> AnswerDrawing(QDate date, const char* numbers, QString* title = nullptr) {
    return [=](QWidget* w) {
        auto* dialog = qobject_cast<TAddInsertForm*>(w);
        if (!dialog) return;
        if (title) *title = dialog->windowTitle() + "|" + dialog->RzPageControl1->tabText(0);
        if (!numbers) return dialog->RzBitBtn3->click();
        dialog->RzDateTimePicker1->setDate(date);
        dialog->RzEdit1->setText(numbers);
        dialog->RzBitBtn2->click();
    };
}

// Types `name` into the file dialog that comes up, or cancels it when empty. The dialog fills
// its name box and chooses its preset file itself while its folder loads: the name is typed
// again until it has stayed, and the chosen file is let go.
std::function<void(QWidget*)> AnswerFile(const QString& name) {
    auto steady = std::make_shared<int>(0);
    return [=](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog) return;
        if (name.isEmpty()) return dialog->reject();
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (edit->text() != name) {
            *steady = 0;
            return edit->setText(name);
        }
        if (++*steady < 4) return;
        *steady = 0;
        // A file chosen in the dialog's list goes before the typed name.
        for (auto* view : dialog->findChildren<QAbstractItemView*>()) view->clearSelection();
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

// An HTTP server on 127.0.0.1 (or another loopback address) that answers every request with
// `response` (raw bytes), then closes the connection; with `stall` it reads the request and
// never answers; with `dripMs` it sends the response one byte at a time.
class LocalServer : public QObject {
public:
    explicit LocalServer(const QHostAddress& address = QHostAddress::LocalHost) {
        server_.listen(address);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    request += socket->readAll();
                    if (!request.contains("\r\n\r\n") || stall) return;
                    if (dripMs > 0) return Drip(socket);
                    socket->write(response);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QString Host() const {
        return QString("http://%1:%2").arg(server_.serverAddress().toString()).arg(server_.serverPort());
    }
    static QByteArray Ok(const QByteArray& body, const char* type = "text/plain") {
        return "HTTP/1.1 200 OK\r\nContent-Type: " + QByteArray(type) +
               "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

    QByteArray response;
    bool stall = false;
    int dripMs = 0;
    QByteArray request;

private:
    void Drip(QTcpSocket* socket) {
        auto* timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [this, socket, timer, sent = 0]() mutable {
            if (sent == response.size() || socket->state() != QAbstractSocket::ConnectedState) return timer->stop();
            socket->write(response.mid(sent++, 1));
        });
        timer->start(dripMs);
    }
    QTcpServer server_;
};

QByteArray Drawings(int count) {
    QByteArray text;
    for (int i = 0; i < count; ++i) text += QByteArray("1/") + QByteArray::number(i % 28 + 1) + "/2000 1 2 3 4\r\n";
    return text;
}

}  // namespace

class DrawingsWindowsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramFixture> app_;
    std::string DrawingsPath() const { return *app_ / (std::string("Drawings/") + kFile); }
    std::string FileText() const { return app_->ReadFile(std::string("Drawings/") + kFile); }

private slots:
    void init() { app_ = std::make_unique<ProgramFixture>(); }
    void cleanup() { app_.reset(); }

    void editorListsTheFileAndMovesThroughIt() {
        WriteDrawings(*app_, kFile, std::string(kThree) + "\r\n");  // a blank line is no drawing
        TfrmMaim& w = app_->Window();
        w.LoadPlayLottery();
        TDrawingsForm form(&w);
        Open(form, w);
        QCOMPARE(form.windowTitle(), QString("Edit Drawings"));
        QCOMPARE(Items(form), QStringList({" 1/2/2014     ----  [1 2 3 4]", " 1/3/2014     ----  [5 6 7 8 9]",
                                           " 12/15/2014 ----  [0 0 1 2]"}));
        QCOMPARE(form.totalLabel->text(), QString("Total Drawings: 3."));
        QCOMPARE(form.ShownCount, 3);
        QCOMPARE(form.ItemIndex(), 2);
        QCOMPARE(form.RzEdit1->text(), QString("12/15/2014 0 0 1 2"));

        form.RzBitBtn9->click();  // Next on the last line stays there
        QCOMPARE(form.ItemIndex(), 2);
        form.RzBitBtn8->click();
        form.RzBitBtn8->click();
        QCOMPARE(form.ItemIndex(), 0);
        QCOMPARE(form.RzEdit1->text(), QString("1/2/2014 1 2 3 4"));
        form.RzBitBtn8->click();  // Previous on the first line: none chosen, the edit keeps its text
        QCOMPARE(form.ItemIndex(), -1);
        QCOMPARE(form.RzEdit1->text(), QString("1/2/2014 1 2 3 4"));

        const QRect row = form.drawsListBox->visualRect(form.drawsModel->index(1));
        QTest::mouseClick(form.drawsListBox->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(form.RzEdit1->text(), QString("1/3/2014 5 6 7 8 9"));
        QTest::keyClick(form.drawsListBox, Qt::Key_Down);
        QCOMPARE(form.RzEdit1->text(), QString("12/15/2014 0 0 1 2"));

        Shot(&form, "editor");
    }

    void missingFileListsNothingAndAddCreatesIt() {
        TfrmMaim& w = app_->Window();
        w.LoadPlayLottery();
        TDrawingsForm form(&w);
        Open(form, w);
        QCOMPARE(form.ItemCount(), 0);
        QCOMPARE(form.totalLabel->text(), QString("Total Drawings: 0."));
        QCOMPARE(form.ItemIndex(), -1);
        QCOMPARE(form.RzEdit1->text(), QString());

        MessageBoxAnswerer watch;
        // Insert with no line chosen writes nothing.
        watch.otherWindow = AnswerDrawing(QDate(2014, 1, 5), "1 0 7 3");
        form.RzBitBtn7->click();
        QVERIFY(!fs::exists(DrawingsPath()));

        QString title;
        watch.otherWindow = AnswerDrawing(QDate(2014, 1, 5), "  1 0 7 3 ", &title);
        form.RzBitBtn2->click();
        QCOMPARE(title, QString("Insert Drawings|Insert Drawings"));
        QCOMPARE(FileText(), std::string("1/5/2014 1 0 7 3\r\n"));
        QCOMPARE(Items(form), QStringList({" 1/5/2014     ----  [1 0 7 3]"}));
        QVERIFY(form.Changed);
        form.close();
        // The file grew: the lottery was reloaded and its list shows the new drawing.
        QCOMPARE(Entries(w.ComboDrawndata), QStringList({"1/5/2014"}));
        QCOMPARE(Lottery().LastDrawn, std::vector<int>({1, 0, 7, 3}));
        QVERIFY(watch.boxes.isEmpty());
    }

    void addDialogTakesOnlyTypedNumbers() {
        TAddInsertForm dialog;
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QString("Add Drawings"));
        QCOMPARE(dialog.RzDateTimePicker1->date(), QDate::currentDate());
        QCOMPARE(dialog.Label1->text(), QString("Formate: 1 0 7"));
        Shot(&dialog, "add");
        dialog.RzBitBtn2->click();  // nothing typed: stays open
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.Accepted);
        dialog.RzEdit1->setText("   ");  // blanks count as typed; the editor refuses the line
        dialog.RzBitBtn2->click();
        QVERIFY(!dialog.isVisible());
        QVERIFY(dialog.Accepted);
    }

    void insertModifyDeleteAndRefusedLines() {
        WriteDrawings(*app_, kFile, kThree);
        TfrmMaim& w = app_->Window();
        w.LoadPlayLottery();
        TDrawingsForm form(&w);
        Open(form, w);
        MessageBoxAnswerer watch;

        // Insert with the third line chosen: the new drawing takes third place and is chosen.
        form.SetItemIndex(2);
        watch.otherWindow = AnswerDrawing(QDate(2014, 12, 1), "9 9 9 9");
        form.RzBitBtn7->click();
        QCOMPARE(FileText(), std::string("1/2/2014 1 2 3 4\r\n1/3/2014 5 6 7 8 9\r\n12/1/2014 9 9 9 9\r\n"
                                         "12/15/2014 0 0 1 2\r\n"));
        QCOMPARE(form.ItemIndex(), 2);
        QCOMPARE(form.RzEdit1->text(), QString("12/1/2014 9 9 9 9"));

        // Lines that are no drawings are refused with a message; the file stays as it was.
        const std::string before = FileText();
        for (const char* numbers : {"1 2 3", "1 2 3 10", "1 2 3 4 81", "a b c d"}) {
            watch.otherWindow = AnswerDrawing(QDate(2015, 1, 1), numbers);
            form.RzBitBtn2->click();
        }
        form.RzEdit1->setText("   ");
        form.RzBitBtn1->click();
        QCOMPARE(watch.boxes.size(), 5);
        QCOMPARE(FileText(), before);
        QCOMPARE(form.ItemCount(), 4);

        // Modify takes the edit's text without its outer blanks; it is not a "change".
        form.SetItemIndex(0);
        form.RzEdit1->setText("  Jan2 4 3 2 1 ");
        form.RzBitBtn1->click();
        QCOMPARE(form.ItemText(0), QString(" Jan2 ----  [4 3 2 1]"));
        QCOMPARE(form.ItemIndex(), 0);

        // Delete asks first; No keeps the line.
        watch.boxes.clear();
        watch.answers = {QMessageBox::No};
        form.SetItemIndex(3);
        form.RzBitBtn4->click();
        QCOMPARE(form.ItemCount(), 4);
        QCOMPARE(watch.Shown(), QStringList({"Tip | Delete this line?"}));
        QCOMPARE(watch.boxes[0].icon, QMessageBox::Information);
        // Deleting the last line leaves the new last line chosen and shown.
        watch.answers = {QMessageBox::Yes};
        form.RzBitBtn4->click();
        QCOMPARE(form.ItemCount(), 3);
        QCOMPARE(form.ItemIndex(), 2);
        QCOMPARE(form.RzEdit1->text(), QString("12/1/2014 9 9 9 9"));
        QVERIFY(form.Changed);

        // Closed through the title bar: the main list shows the file as it now is.
        form.close();
        QCOMPARE(Entries(w.ComboDrawndata), QStringList({"Jan2", "1/3/2014", "12/1/2014"}));
        QCOMPARE(Lottery().LastDrawn, std::vector<int>({9, 9, 9, 9}));
        QCOMPARE(w.RzGlyphStatus1->text(), QString("12/1/2014 - 9 9 9 9"));
    }

    // The list scrolled away from the chosen line: "Delete this line?" is asked with that line in
    // view, so the player answers about the line he sees.
    void deleteAsksWithTheChosenLineInView() {
        WriteDrawings(*app_, kFile, Drawings(60).toStdString());
        TfrmMaim& w = app_->Window();
        w.LoadPlayLottery();
        TDrawingsForm form(&w);
        Open(form, w);
        form.SetItemIndex(1);
        form.drawsListBox->scrollToBottom();
        QListView* list = form.drawsListBox;
        const auto inView = [&] {
            return list->viewport()->rect().contains(list->visualRect(form.drawsModel->index(1)));
        };
        QVERIFY(!inView());
        MessageBoxAnswerer watch;
        watch.answers = {QMessageBox::No};
        form.RzBitBtn4->click();
        QCOMPARE(watch.Shown(), QStringList({"Tip | Delete this line?"}));
        QVERIFY(inView());
        QCOMPARE(form.ItemIndex(), 1);
        QCOMPARE(form.ItemCount(), 60);
    }

    void modifyAloneRefreshesTheMainList() {
        WriteDrawings(*app_, kFile, kThree);
        TfrmMaim& w = app_->Window();
        w.LoadPlayLottery();
        TDrawingsForm form(&w);
        Open(form, w);
        form.RzEdit1->setText("12/15/2014 4 4 4 4");
        form.RzBitBtn1->click();
        QVERIFY(!form.Changed);
        form.RzBitBtn3->click();  // Close
        QVERIFY(!form.isVisible());
        QCOMPARE(Lottery().LastDrawn, std::vector<int>({4, 4, 4, 4}));
    }

    void failedWriteIsShownAndTheListShowsTheDisk() {
        WriteDrawings(*app_, kFile, kThree);
        TfrmMaim& w = app_->Window();
        w.LoadPlayLottery();
        TDrawingsForm form(&w);
        Open(form, w);
        // The drawings file turns into a folder: nothing can be renamed over it.
        fs::remove(DrawingsPath());
        fs::create_directory(DrawingsPath());
        MessageBoxAnswerer watch;
        watch.otherWindow = AnswerDrawing(QDate(2015, 1, 1), "1 2 3 4");
        form.RzBitBtn2->click();
        QCOMPARE(watch.boxes.size(), 1);
        QVERIFY2(watch.boxes[0].text.startsWith("Cannot write file:"), qPrintable(watch.boxes[0].text));
        QCOMPARE(form.ItemCount(), 0);
        QCOMPARE(form.totalLabel->text(), QString("Total Drawings: 0."));
        QVERIFY(!form.Changed);
    }

    void exportAndImport() {
        WriteDrawings(*app_, kFile, "1/2/2014 1 2 3 4\n1/3/2014 5 6 7 8\n");
        TfrmMaim& w = app_->Window();
        w.LoadPlayLottery();
        TDrawingsForm form(&w);
        Open(form, w);
        MessageBoxAnswerer watch;

        const std::string out = *app_ / "out";
        watch.otherWindow = AnswerFile(QString::fromStdString(out));
        form.RzBitBtn5->click();
        QCOMPARE(app_->ReadFile("out.Txt"), std::string("1/2/2014 1 2 3 4\r\n1/3/2014 5 6 7 8\r\n"));
        QCOMPARE(FileText(), std::string("1/2/2014 1 2 3 4\r\n1/3/2014 5 6 7 8\r\n"));
        // ".TXT" becomes ".Txt"; the file is there, so the player is asked first.
        app_->WriteFile("out.Txt", "old");
        watch.otherWindow = AnswerFile(QString::fromStdString(out + ".TXT"));
        watch.answers = {QMessageBox::No};
        form.RzBitBtn5->click();
        QCOMPARE(watch.Shown(), QStringList({"Replace? | The file already exist, replace? "}));
        QCOMPARE(watch.boxes[0].icon, QMessageBox::Warning);
        QCOMPARE(app_->ReadFile("out.Txt"), std::string("old"));
        watch.answers = {QMessageBox::Yes};
        form.RzBitBtn5->click();
        QCOMPARE(app_->ReadFile("out.Txt"), FileText());
        // A file the program keeps is refused before any question and stays as it was.
        watch.boxes.clear();
        const std::string combinations = app_->ReadFile("Data/1000.Txt");
        watch.otherWindow = AnswerFile(QString::fromStdString(*app_ / "Data/1000"));
        form.RzBitBtn5->click();
        QCOMPARE(watch.boxes.size(), 1);
        QCOMPARE(watch.boxes[0].text, "Cannot write file:  " + QString::fromStdString(*app_ / "Data/1000.Txt") +
                                          " (the program keeps its own data in this file)");
        QVERIFY(app_->ReadFile("Data/1000.Txt") == combinations);

        // Import of a file with a bad line imports nothing.
        watch.boxes.clear();
        app_->WriteFile("bad.Txt", "1/1/2015 1 2 3 4\n1/2/2015 1 2 3\n");
        watch.otherWindow = AnswerFile(QString::fromStdString(*app_ / "bad.Txt"));
        form.RzBitBtn6->click();
        QCOMPARE(watch.boxes.size(), 1);
        QVERIFY2(watch.boxes[0].text.contains("bad.Txt, line 2"), qPrintable(watch.boxes[0].text));
        QCOMPARE(form.ItemCount(), 2);
        QVERIFY(!form.Changed);

        // A longer file is copied byte for byte; closing then reloads the lottery.
        const std::string longer = "1/1/2015 1 2 3 4\r1/2/2015 4 3 2 1\r1/3/2015 0 0 0 0 12\r";
        app_->WriteFile("good.Txt", longer);
        watch.otherWindow = AnswerFile(QString::fromStdString(*app_ / "good.Txt"));
        form.RzBitBtn6->click();
        QCOMPARE(FileText(), longer);
        QCOMPARE(form.ItemCount(), 3);
        QCOMPARE(form.ItemIndex(), 2);
        QVERIFY(form.Changed);
        form.RzBitBtn3->click();
        QCOMPARE(Entries(w.ComboDrawndata), QStringList({"1/1/2015", "1/2/2015", "1/3/2015"}));
        QCOMPARE(Lottery().LastDrawn, std::vector<int>({0, 0, 0, 0, 12}));
    }

    // Blanks around a line are no fault; a 10 MB label is listed and shown cut.
    void importTakesBlanksAroundLinesAndShowsLongOnesCut() {
        WriteDrawings(*app_, kFile, "1/2/2014 1 2 3 4\n");
        TfrmMaim& w = app_->Window();
        w.LoadPlayLottery();
        TDrawingsForm form(&w);
        Open(form, w);
        MessageBoxAnswerer watch;
        const std::string longLabel(10'000'000, 'L');
        app_->WriteFile("blanks.Txt", "  1/1/2015 1 2 3 4 \r\n" + longLabel + " 4 3 2 1\t\r\n");
        watch.otherWindow = AnswerFile(QString::fromStdString(*app_ / "blanks.Txt"));
        form.RzBitBtn6->click();
        QCOMPARE(watch.Shown(), QStringList());
        const QString cut = QString(200, 'L') + "...";
        QCOMPARE(Items(form), QStringList({" 1/1/2015     ----  [1 2 3 4]", " " + cut + " ----  [4 3 2 1]"}));
        QCOMPARE(form.RzEdit1->text(), cut);
        form.RzBitBtn3->click();
        QCOMPARE(Entries(w.ComboDrawndata), QStringList({"1/1/2015", cut}));
        QCOMPARE(w.RzGlyphStatus1->text(), cut);
        QCOMPARE(Lottery().LastDrawn, std::vector<int>({4, 3, 2, 1}));
    }

    void openersShowTheWindowsModally() {
        WriteDrawings(*app_, kFile, kThree);
        TfrmMaim& w = app_->Start();
        w.Websiteurl = "https://site.example";
        MessageBoxAnswerer watch;
        QStringList seen;
        watch.otherWindow = [&seen](QWidget* window) {
            seen << window->objectName();
            if (auto* update = qobject_cast<TupdateForm*>(window)) seen << update->RzComboBox->currentText();
            window->close();
        };
        w.BtnJumptoLine->click();
        w.RzButton50->click();
        w.DrawingsUpdate1->trigger();
        w.DrawingsUpdate2->trigger();
        QCOMPARE(seen, QStringList({"DrawingsForm", "DrawingsForm", "updateForm", "https://site.example", "updateForm",
                                    "https://site.example"}));
        QVERIFY(!DrawingsForm);
        QVERIFY(!updateForm);

        // A line changed in the editor opened from the menu: the main window follows when it closes.
        bool acted = false;
        watch.otherWindow = [&acted](QWidget* window) {
            auto* form = qobject_cast<TDrawingsForm*>(window);
            if (!form || acted) return;
            acted = true;
            form->RzEdit1->setText("12/15/2014 4 4 4 4");
            form->RzBitBtn1->click();
            QTest::keyClick(form, Qt::Key_Escape);
        };
        w.EditDraings1->trigger();
        QVERIFY(acted);
        QCOMPARE(Lottery().LastDrawn, std::vector<int>({4, 4, 4, 4}));
    }

    // The New Jersey Pick-3 history (17,872 drawings) as a lottery's drawings file.
    void realHistoryAddThenDelete() {
        const std::string history = SharedDataPath("NJ_Evening_Pick-3.dat");
        if (history.empty()) QSKIP("the shared histories are absent");
        fs::copy_file(history, *app_ / "Drawings/NJ_Evening_Pick-3.dat");
        // The player's copy is theirs to change; the shared one may be read-only.
        fs::permissions(*app_ / "Drawings/NJ_Evening_Pick-3.dat", fs::perms::owner_write, fs::perm_options::add);
        WritePlayLottery(*app_, "NJ Evening Pick-3", 3, "NJ_Evening_Pick-3.dat");
        TfrmMaim& w = app_->Start();
        QCOMPARE(w.ComboDrawndata->count(), 17872);
        MessageBoxAnswerer watch;
        {
            TDrawingsForm form(&w);
            Open(form, w);
            QCOMPARE(form.totalLabel->text(), QString("Total Drawings: 17872."));
            QCOMPARE(form.ItemIndex(), 17871);
            QCOMPARE(form.RzEdit1->text(), QString("8/21/2026 7 9 3"));
            watch.otherWindow = AnswerDrawing(QDate(2026, 8, 22), "1 2 3");
            form.RzBitBtn2->click();
            QCOMPARE(form.totalLabel->text(), QString("Total Drawings: 17873."));
            form.RzBitBtn3->click();
        }
        QCOMPARE(w.ComboDrawndata->count(), 17873);
        QCOMPARE(w.ComboDrawndata->currentText(), QString("8/22/2026"));
        QCOMPARE(w.RzGlyphStatus1->text(), QString("8/22/2026 - 1 2 3"));
        {
            TDrawingsForm form(&w);
            Open(form, w);
            watch.answers = {QMessageBox::Yes};
            form.RzBitBtn4->click();
            QCOMPARE(form.ItemCount(), 17872);
            form.close();  // the title bar's close box
        }
        QCOMPARE(w.ComboDrawndata->count(), 17872);
        QCOMPARE(w.ComboDrawndata->currentText(), QString("8/21/2026"));
        QCOMPARE(Lottery().LastDrawn, std::vector<int>({7, 9, 3}));
        QCOMPARE(w.RzGlyphStatus1->text(), QString("8/21/2026 - 7 9 3"));
    }

    // ---- Download ----------------------------------------------------------------------

    // Which box each outcome shows: "Connect Error" when no server answered (a refused or timed-out
    // connection, a name that does not resolve, an address no route leads to), "File Error" when
    // one answered without the drawings file. `host` stands in for the local server when set; a
    // "%1" in `shown` is the server used.
    void downloadOutcomes_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<bool>("stall");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<QString>("shown");
        const QString connectError =
            "Connect Error | Unable to connect to remote server!\n\n Please try again later or "
            "check your Internet, ISP, Firewall or Proxy Server settings.\n\n";
        const QString notChanged = " Your drawings file was not changed.";
        QTest::newRow("12 more") << QString() << LocalServer::Ok(Drawings(32)) << false << true
                                 << "Tip! | Total added: 12 drawings.";
        QTest::newRow("blanks around lines") << QString() << LocalServer::Ok(Drawings(32).replace("\r\n", " \r\n"))
                                             << false << true << "Tip! | Total added: 12 drawings.";
        QTest::newRow("as many") << QString() << LocalServer::Ok(Drawings(20)) << false << true
                                 << "Tip! | You will need either enter past drawings manually or import \n"
                                    "past drawings to bring the lottery database up-to-date.";
        QTest::newRow("404") << QString() << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nNot Found")
                             << false << false
                             << "File Error | Can't find the drawing file, please contact the developer.\nThe server "
                                "answered 404 Not Found for %1/download2/drawingsdownload/NJ%20Pick-4%20%231.dat." +
                                    notChanged;
        QTest::newRow("html page") << QString() << LocalServer::Ok("<html><body>Sorry</body></html>\n", "text/html")
                                   << false << false << "File Error | The downloaded file is not a drawings file";
        QTest::newRow("truncated") << QString() << LocalServer::Ok(Drawings(40)).chopped(100) << false << false
                                   << "File Error | The download ended before";
        QTest::newRow("fewer") << QString() << LocalServer::Ok(Drawings(19)) << false << false
                               << "Tip! | The server's drawings file holds 19 drawings, fewer than the 20";
        QTest::newRow("timed out") << QString() << QByteArray() << true << false
                                   << connectError + "%1 did not send the drawings file in time." + notChanged;
        // A port nothing listens on any more.
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost);
        const QString refused = QString("http://127.0.0.1:%1").arg(closed.serverPort());
        closed.close();
        QTest::newRow("refused") << refused << QByteArray() << false << false
                                 << connectError + "%1: Connection refused." + notChanged;
        // Names under .invalid never resolve; with no network the lookup fails or times out.
        QTest::newRow("host not found") << "http://corvane-test.invalid" << QByteArray() << false << false
                                        << connectError + "%1";
        // A TCP connection to a multicast address has no route on any machine.
        QTest::newRow("unreachable") << "http://224.0.0.1:9" << QByteArray() << false << false << connectError + "%1";
    }
    void downloadOutcomes() {
        QFETCH(QString, host);
        QFETCH(QByteArray, response);
        QFETCH(bool, stall);
        QFETCH(bool, replaced);
        QFETCH(QString, shown);
        WritePlayLottery(*app_, "NJ Pick-4", 4, "NJ Pick-4 #1.dat");
        const std::string local = Drawings(20).toStdString();
        WriteDrawings(*app_, "NJ Pick-4 #1.dat", local);
        TfrmMaim& w = app_->Window();
        w.LoadPlayLottery();
        LocalServer server;
        server.response = response;
        server.stall = stall;
        if (host.isEmpty()) host = server.Host();
        shown.replace("%1", host);
        TRzRegIniFile(*app_ / "Lottery_Set.ini").WriteString("DrawingsUpdate", "Host", host.toStdString());

        TupdateForm form(&w);
        form.MainLoadDrawnIndexList = [&w] { w.LoadDrawnIndexList(); };
        form.TransferTimeoutMs = 300;
        form.DownloadDeadlineMs = 5000;
        form.Timer1->setInterval(10);
        form.show();
        QCOMPARE(form.RzComboBox->currentText(), host);
        MessageBoxAnswerer watch;
        form.RzBitBtn1->click();
        QVERIFY(form.Label1->isVisible());
        Shot(&form, "update");
        QTRY_VERIFY_WITH_TIMEOUT(!form.isVisible(), 10000);
        if (host == server.Host())
            QVERIFY(server.request.startsWith("GET /download2/drawingsdownload/NJ%20Pick-4%20%231.dat HTTP/1.1\r\n"));
        QCOMPARE(watch.Shown().size(), 1);
        QVERIFY2(watch.Shown()[0].startsWith(shown), qPrintable(watch.Shown()[0]));
        QVERIFY2(watch.boxes[0].textAsItIs, qPrintable(watch.boxes[0].text));
        const std::string now = app_->ReadFile("Drawings/NJ Pick-4 #1.dat");
        if (replaced) {
            const QByteArray body = response.mid(response.indexOf("\r\n\r\n") + 4);
            QCOMPARE(now, body.toStdString());
            QCOMPARE(w.ComboDrawndata->count(), body.count('\n'));
        } else {
            QCOMPARE(now, local);
        }
        // No temporary file stays behind.
        int files = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(*app_ / "Drawings")) ++files;
        QCOMPARE(files, 1);
    }

    // Refusals that leave the drawings file as it was: a redirect to another host (whose file
    // would come in otherwise), a trickle past the whole download's deadline, and a compressed
    // body that unpacks far beyond its size.
    void downloadRefusals_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("shown");
        const QString redirected =
            "File Error | The server sent the download to another address, which was not "
            "followed. Your drawings file was not changed.";
        QTest::newRow("redirect elsewhere") << "redirect" << redirected;
        QTest::newRow("redirect to https") << "https" << redirected;
        QTest::newRow("trickle")
            << "drip"
            << "Connect Error | Unable to connect to remote server!\n\n Please try again later "
               "or check your Internet, ISP, Firewall or Proxy Server settings.\n\nhttp://127.0.0.1:";
        QTest::newRow("compressed")
            << "deflate"
            << "File Error | Can't find the drawing file, please contact the developer.\nThe server's "
               "compressed answer (deflate) was refused: it was damaged or unpacked to far more than its size.";
    }
    void downloadRefusals() {
        QFETCH(QString, kind);
        QFETCH(QString, shown);
        WriteDrawings(*app_, kFile, kThree);
        TfrmMaim& w = app_->Window();
        w.LoadPlayLottery();
        LocalServer server;
        LocalServer elsewhere(QHostAddress("127.0.0.2"));
        elsewhere.response = LocalServer::Ok(Drawings(32));
        if (kind == "redirect" || kind == "https") {
            const QByteArray target = kind == "redirect"
                                          ? elsewhere.Host().toUtf8()
                                          : QByteArray(server.Host().toUtf8()).replace("http:", "https:");
            server.response = "HTTP/1.1 302 Found\r\nLocation: " + target + "/download2/drawingsdownload/" + kFile +
                              "\r\nContent-Length: 0\r\n\r\n";
        } else if (kind == "drip") {
            server.response = LocalServer::Ok(Drawings(32));
            server.dripMs = 20;
        } else {
            // 64 MB of blanks packed into a few kilobytes.
            const QByteArray packed = qCompress(QByteArray(64 << 20, ' ')).mid(4);
            server.response =
                "HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\nContent-Length: " + QByteArray::number(packed.size()) +
                "\r\nConnection: close\r\n\r\n" + packed;
        }
        TRzRegIniFile(*app_ / "Lottery_Set.ini").WriteString("DrawingsUpdate", "Host", server.Host().toStdString());

        TupdateForm form(&w);
        form.MainLoadDrawnIndexList = [&w] { w.LoadDrawnIndexList(); };
        form.DownloadDeadlineMs = 500;  // a byte every 20 ms never trips the 30 s without data
        form.Timer1->setInterval(10);
        form.show();
        MessageBoxAnswerer watch;
        form.RzBitBtn1->click();
        QTRY_VERIFY_WITH_TIMEOUT(!form.isVisible(), 10000);
        QCOMPARE(watch.Shown().size(), 1);
        QVERIFY2(watch.Shown()[0].startsWith(shown), qPrintable(watch.Shown()[0]));
        QVERIFY(elsewhere.request.isEmpty());
        QCOMPARE(FileText(), std::string(kThree));
    }

    // After an update from one address the player selects the host text and types another: the
    // download comes from the address typed, and that one is kept, never the saved address
    // completed into it.
    void theDownloadComesFromTheHostTyped() {
        WriteDrawings(*app_, kFile, kThree);
        TfrmMaim& w = app_->Window();
        w.LoadPlayLottery();
        LocalServer server;
        server.response = QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
        const QString saved = server.Host() + "/old";
        TRzRegIniFile(*app_ / "Lottery_Set.ini").WriteString("DrawingsUpdate", "Host", saved.toStdString());

        TupdateForm form(&w);
        form.Timer1->setInterval(10);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(form.RzComboBox->currentText(), saved);
        QLineEdit* typed = form.RzComboBox->lineEdit();
        typed->setFocus();
        typed->selectAll();
        QTest::keyClicks(typed, server.Host());
        MessageBoxAnswerer watch;
        form.RzBitBtn1->click();
        QTRY_VERIFY_WITH_TIMEOUT(!form.isVisible(), 10000);
        QVERIFY2(server.request.startsWith("GET /download2/drawingsdownload/"), server.request.constData());
        QCOMPARE(TRzRegIniFile(*app_ / "Lottery_Set.ini").ReadString("DrawingsUpdate", "Host", ""),
                 server.Host().toStdString());
        QCOMPARE(FileText(), std::string(kThree));
    }

    void withoutAHostTheProgramsOwnServerIsOffered() {
        TfrmMaim& w = app_->Start();
        w.Websiteurl.clear();
        MessageBoxAnswerer watch;
        QString host;
        watch.otherWindow = [&host](QWidget* window) {
            if (window != updateForm || !host.isEmpty()) return;
            host = updateForm->RzComboBox->currentText();
            QTimer::singleShot(0, updateForm, [] { updateForm->reject(); });
        };
        w.DrawingsUpdate1->trigger();
        QCOMPARE(host, QString("https://www.corvane.com/"));
    }

    void closeAbortsTheDownload() {
        WriteDrawings(*app_, kFile, kThree);
        LocalServer server;
        server.stall = true;
        TRzRegIniFile(*app_ / "Lottery_Set.ini").WriteString("DrawingsUpdate", "Host", server.Host().toStdString());
        TupdateForm form;
        form.Timer1->setInterval(10);
        form.show();
        MessageBoxAnswerer watch;
        form.RzBitBtn1->click();
        QTRY_VERIFY(!server.request.isEmpty());
        form.BitBtnOk->click();
        QVERIFY(!form.isVisible());
        QTest::qWait(100);
        QVERIFY(watch.boxes.isEmpty());
        QCOMPARE(FileText(), std::string(kThree));
    }

    void hostIsASettingAndOnlyWebAddressesAreTaken() {
        TupdateForm form;
        QCOMPARE(form.windowTitle(), QString("Drawings Update"));
        QVERIFY(form.RzComboBox->isEditable());
        MessageBoxAnswerer watch;
        form.show();
        form.RzComboBox->setEditText("file:///etc/passwd");
        form.RzBitBtn1->click();
        QCOMPARE(watch.boxes.size(), 1);
        QVERIFY(!form.Timer1->isActive());
        QVERIFY(!form.Label1->isVisible());

        form.RzComboBox->setEditText("https://drawings.example/");
        form.RzBitBtn1->click();
        QVERIFY(form.Timer1->isActive());
        form.close();
        QCOMPARE(TRzRegIniFile(*app_ / "Lottery_Set.ini").ReadString("DrawingsUpdate", "Host", ""),
                 std::string("https://drawings.example/"));
        TupdateForm again;
        QCOMPARE(again.RzComboBox->currentText(), QString("https://drawings.example/"));
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    DrawingsWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "DrawingsWindowsTest.moc"
