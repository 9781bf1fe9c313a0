#include "common/UiTestSupport.h"

#include "platform/IniFile.h"
#include "lottery/LotterySettings.h"
#include "widgets/U_PagedPreview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QToolBar>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <memory>

#include <unistd.h>

ProgramFixture::ProgramFixture() {
    ResetLottery();
    dataMod_ = std::make_unique<TDataMod>(Path());
    dataMod_->DataModuleCreate();
    DataMod = dataMod_.get();
}

ProgramFixture::~ProgramFixture() {
    window_.reset();
    frmMaim = nullptr;
    DataMod = nullptr;
}

void ProgramFixture::ResetLottery() {
    Lottery() = TLotterySettings();
    Lottery().AppDir = Path();
}

TfrmMaim& ProgramFixture::Window() {
    if (!window_) {
        window_ = std::make_unique<TfrmMaim>();
        frmMaim = window_.get();
    }
    return *window_;
}

TfrmMaim& ProgramFixture::Start() {
    TfrmMaim& w = Window();
    w.show();
    return w;
}

void ProgramFixture::Quit() {
    if (window_) window_->close();
    window_.reset();
    frmMaim = nullptr;
}

void WritePlayLottery(const TestAppDir& app, const std::string& name, int match, const std::string& drawingsFile) {
    TRzRegIniFile ini(app / "Lottery_Set.ini");
    ini.BeginUpdate();
    ini.WriteString("PlayLottery", "LotteryName", name);
    ini.WriteInteger("PlayLottery", "Match", match);
    if (!drawingsFile.empty()) ini.WriteString("PlayLottery", "LotteryFile", drawingsFile);
    ini.EndUpdate();
}

void UseDrawings(const TestAppDir& app, const std::string& lines, const std::string& file) {
    WriteDrawings(app, file, lines);
    Lottery().DrawingsFile = app / ("Drawings/" + file);
}

std::string DigitRunHistory(int count, int firstDay) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "1/" + std::to_string(firstDay + i) + "/2020 " + std::to_string(i % 10) + " " +
                std::to_string((i + 1) % 10) + " " + std::to_string((i + 2) % 10) + "\r\n";
    return text;
}

void FailMissingChild(const QObject* parent, const QString& name, const char* type, const char* file, int line) {
    const QString message = QString("no %1 named \"%2\" under \"%3\"").arg(QString(type), name, parent->objectName());
    QTest::qFail(qPrintable(message), file, line);
}

QString GridCell(const QTableView* grid, int row, int column) {
    return grid->model()->index(row, column).data().toString();
}

QStringList GridColumn(const QTableView* grid, int column) {
    QStringList out;
    for (int r = 0; r < grid->model()->rowCount(); ++r) out << GridCell(grid, r, column);
    return out;
}

void MakeCurrentFilterRow(int tag) {
    TADOQuery& q = DataMod->QueFilters;
    q.Close();
    q.SetSQL("select * from Filters");
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        if (q.FieldByName("Condition_Tag").AsString() == std::to_string(tag)) return;
    QFAIL("no row of the tag");
}

std::function<void(QWidget*)> ChooseFile(const QString& path) {
    auto pending = std::make_shared<bool>(false);
    return [path, pending](QWidget* window) {
        auto* dialog = qobject_cast<QFileDialog*>(window);
        if (!dialog || *pending) return;
        *pending = true;
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
        // Out of the answerer's own call, so it can answer a question the dialog asks itself.
        QTimer::singleShot(0, [d = QPointer<QFileDialog>(dialog), pending] {
            *pending = false;
            if (d) QMetaObject::invokeMethod(d, "accept");
        });
    };
}

void WriteDrawings(const TestAppDir& app, const std::string& file, const std::string& lines) {
    app.WriteFile("Drawings/" + file, lines);
}

MessageBoxAnswerer::MessageBoxAnswerer() {
    connect(&timer_, &QTimer::timeout, this, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == handled_) return;  // a box clicked a moment ago may still be on top
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            handled_ = box;
            boxes.append({box->windowTitle(), box->text(), box->icon(),
                          box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton});
            const auto answer = answers.isEmpty() ? QMessageBox::No : answers.takeFirst();
            if (QAbstractButton* b = box->button(answer))
                b->click();
            else if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->accept();
        } else if (otherWindow && modal->isVisible()) {
            otherWindow(modal);
        }
    });
    timer_.start(5);
}

QStringList MessageBoxAnswerer::Shown() const {
    QStringList out;
    for (const Box& b : boxes) out << b.title + " | " + b.text;
    return out;
}

EventCounter::EventCounter(QObject* target, QEvent::Type type) : target_(target), type_(type) {
    target->installEventFilter(this);
}

EventCounter::~EventCounter() {
    if (target_) target_->removeEventFilter(this);
}

bool EventCounter::eventFilter(QObject*, QEvent* event) {
    if (event->type() == type_) ++count;
    return false;
}

void RevokeWriting(const std::string& folder) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (access(folder.c_str(), W_OK) == 0) std::filesystem::remove_all(folder);
}

void PrintToPdf(QPrintDialog* dialog, const QString& pdf, const std::function<void()>& checked) {
    auto* printers = dialog->findChild<QComboBox*>("printers");
    printers->setCurrentIndex(printers->findText("Print to File (PDF)"));
    dialog->findChild<QLineEdit*>("filename")->setText(pdf);
    if (checked) QObject::connect(dialog, &QDialog::accepted, dialog, checked);
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

bool ClosePreviewAfter(TPreviewDetour detour, MessageBoxAnswerer& boxes, const std::string& scratch,
                       const std::function<void()>& open) {
    const std::string folder = scratch + "/unwritable";
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);  // from an earlier failed print
    const QString pdf = QString::fromStdString(folder + "/report.pdf");
    bool shown = false, leftOpen = false, closed = false;
    QPointer<QWidget> handled;
    boxes.otherWindow = [&](QWidget* window) {
        if (window == handled) return;
        handled = window;
        if (auto* preview = qobject_cast<TPagedPreview*>(window)) {
            shown = true;
            QTimer::singleShot(0, preview, [&, preview] {
                // The player has typed a zoom: the focus stays in the tool bar's edit.
                preview->activateWindow();
                if (!QTest::qWaitForWindowActive(preview)) qWarning("the preview is not active");
                QLineEdit* zoom = preview->ZoomBox->lineEdit();
                QTest::mouseClick(zoom, Qt::LeftButton);
                zoom->selectAll();
                QTest::keyClicks(zoom, "120");
                QTest::keyClick(zoom, Qt::Key_Return);
                QAction* first = detour == TPreviewDetour::PageSetupCancelled ? preview->PageSetupAction
                                                                              : preview->PrintAction;
                QTest::mouseClick(preview->PageBar->widgetForAction(first), Qt::LeftButton);
                leftOpen = preview->isVisible();
                if (!leftOpen) return;

                QTest::mouseClick(preview->PageBar->widgetForAction(preview->CloseAction), Qt::LeftButton);
                closed = !preview->isVisible();
            });
        } else if (auto* dialog = qobject_cast<QPrintDialog*>(window); dialog && detour == TPreviewDetour::PrintFailed) {
            PrintToPdf(dialog, pdf, [folder] { RevokeWriting(folder); });
        } else {
            QTest::keyClick(window, Qt::Key_Escape);
        }
    };
    open();
    boxes.otherWindow = nullptr;
    return shown && leftOpen && closed;
}
