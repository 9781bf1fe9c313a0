/*
 * Implements the drawings editor window: a list view over the current lottery's drawings file, an
 * edit box showing one line, and buttons that add, insert, modify, delete, import and export
 * lines. Each writing command goes through RunCommand, calls a file-level function, then calls
 * RefreshAndSelect, which rereads the whole file into the model and reselects the row chosen
 * before. The selecting_ flag marks selection changes made from code, so the currentChanged
 * handler does not copy them into the edit box. On closing, done and FormClose choose once, from
 * ShownCount and fileWritten_, which main-window reload to run.
 */
#include "lottery/ui/U_EditDrawings.h"

#include "platform/Exceptions.h"
#include "widgets/WindowsColor.h"
#include "platform/SafeFile.h"
#include "lottery/DrawingsEditor.h"
#include "lottery/LotterySettings.h"
#include "lottery/ProgramFiles.h"
#include "lottery/ui/U_AddInsert.h"
#include "widgets/U_Application.h"
#include "widgets/U_OneTabDialog.h"
#include "widgets/U_WindowParts.h"

#include <QDate>
#include <QDateEdit>
#include <QFileDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Guarded pointer to the open editor; QPointer becomes null when the window is destroyed.
QPointer<TDrawingsForm> DrawingsForm;

// ---- Window ------------------------------------------------------------------------------

namespace {

constexpr int kListText = 17919;            // orange-red
constexpr int kListBackground = 14286847;  // light yellow

// Built afresh at each command, so every line written is passed the digit count and highest number
// of the lottery current at that moment.
TDrawingsLottery CurrentLottery() {
    const TLotterySettings& l = Lottery();
    return {l.DigitCount, l.MaxNumber};
}

// Both file dialogs are made once in the constructor and reused; an open dialog accepts only a
// file that exists.
QFileDialog* MakeFileDialog(QWidget* parent, const char* name, QFileDialog::AcceptMode mode) {
    auto* d = new QFileDialog(parent);
    d->setObjectName(name);
    d->setAcceptMode(mode);
    d->setNameFilter("Text file(*.Txt)");
    // The window asks its own replace question, about the name it really writes.
    d->setOption(QFileDialog::DontConfirmOverwrite);
    if (mode == QFileDialog::AcceptOpen) d->setFileMode(QFileDialog::ExistingFile);
    return d;
}

}  // namespace

TDrawingsForm::TDrawingsForm(QWidget* owner) : TForm<QDialog>(owner) {
    setObjectName("DrawingsForm");
    setWindowTitle("Edit Drawings");
    resize(560, 500);

    TabSheet1 = MakeOneTabDialog(this, RzPageControl1, "Edit Drawings");

    auto* page = new QHBoxLayout(TabSheet1);
    auto* left = new QVBoxLayout;
    LabelLotteryName = MakeLabel(TabSheet1, "LabelLotteryName", "Drawings:");
    left->addWidget(LabelLotteryName);

    // Rows keep the file's raw lines, so commands can index them directly; only the displayed text
    // goes through DrawingListText.
    drawsModel = new TDrawingsListModel(
        [](const std::string& line) { return QString::fromStdString(DrawingListText(line)); }, this);
    drawsListBox = new QListView(TabSheet1);
    drawsListBox->setObjectName("drawsListBox");
    drawsListBox->setModel(drawsModel);
    // All rows share one height, so the view need not measure every line of a long history.
    drawsListBox->setUniformItemSizes(true);
    drawsListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lines change only through the edit box and the command buttons, never in place in the list.
    drawsListBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont listFont("MS Sans Serif");
    listFont.setBold(true);
    drawsListBox->setFont(listFont);
    SetBackground(drawsListBox, kListBackground);
    QPalette palette = drawsListBox->palette();
    palette.setColor(QPalette::Text, WindowsColor(kListText));
    drawsListBox->setPalette(palette);
    left->addWidget(drawsListBox, 1);

    auto* editRow = new QHBoxLayout;
    RzEdit1 = new QLineEdit(TabSheet1);
    RzEdit1->setObjectName("RzEdit1");
    RzBitBtn1 = MakeButton(TabSheet1, "RzBitBtn1", "Modify(&M)");
    editRow->addWidget(RzEdit1, 1);
    editRow->addWidget(RzBitBtn1);
    left->addLayout(editRow);
    totalLabel = MakeLabel(TabSheet1, "totalLabel", "Total Drawings: ");
    left->addWidget(totalLabel);
    page->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    RzBitBtn2 = MakeButton(TabSheet1, "RzBitBtn2", "Add(&A)");
    RzBitBtn7 = MakeButton(TabSheet1, "RzBitBtn7", "Insert(&T)");
    RzBitBtn4 = MakeButton(TabSheet1, "RzBitBtn4", "Delete(&D)");
    RzBitBtn5 = MakeButton(TabSheet1, "RzBitBtn5", "Export(&E)");
    RzBitBtn6 = MakeButton(TabSheet1, "RzBitBtn6", "Import(&I)");
    RzBitBtn9 = MakeButton(TabSheet1, "RzBitBtn9", "Next(&E)");
    RzBitBtn8 = MakeButton(TabSheet1, "RzBitBtn8", "Previous(&P)");
    RzBitBtn3 = MakeButton(TabSheet1, "RzBitBtn3", "Close(&C)");
    // No button becomes the dialog's default, so Enter in the edit box fires no command.
    for (QPushButton* b : {RzBitBtn2, RzBitBtn7, RzBitBtn1, RzBitBtn4, RzBitBtn5, RzBitBtn6, RzBitBtn9, RzBitBtn8,
                           RzBitBtn3})
        b->setAutoDefault(false);
    for (QPushButton* b : {RzBitBtn2, RzBitBtn7, RzBitBtn4, RzBitBtn5, RzBitBtn6}) right->addWidget(b);
    right->addSpacing(16);
    for (QPushButton* b : {RzBitBtn9, RzBitBtn8}) right->addWidget(b);
    right->addStretch();
    right->addWidget(RzBitBtn3);
    page->addLayout(right);

    expSaveDialog = MakeFileDialog(this, "expSaveDialog", QFileDialog::AcceptSave);
    impOpenDialog = MakeFileDialog(this, "impOpenDialog", QFileDialog::AcceptOpen);

    ConnectGuarded(drawsListBox, &QListView::clicked, this, &TDrawingsForm::drawsListBoxClick);
    // Keys move the selection as clicks do.
    ConnectGuarded(drawsListBox->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        // selecting_ is set while SetItemIndex or ListRefresh move the selection, so only the
        // player's own moves reach drawsListBoxClick.
        if (!selecting_) drawsListBoxClick();
    });
    ConnectGuarded(RzBitBtn2, &QPushButton::clicked, this, &TDrawingsForm::RzBitBtn2Click);
    ConnectGuarded(RzBitBtn7, &QPushButton::clicked, this, &TDrawingsForm::RzBitBtn7Click);
    ConnectGuarded(RzBitBtn1, &QPushButton::clicked, this, &TDrawingsForm::RzBitBtn1Click);
    ConnectGuarded(RzBitBtn4, &QPushButton::clicked, this, &TDrawingsForm::RzBitBtn4Click);
    ConnectGuarded(RzBitBtn5, &QPushButton::clicked, this, &TDrawingsForm::RzBitBtn5Click);
    ConnectGuarded(RzBitBtn6, &QPushButton::clicked, this, &TDrawingsForm::RzBitBtn6Click);
    ConnectGuarded(RzBitBtn9, &QPushButton::clicked, this, &TDrawingsForm::RzBitBtn9Click);
    ConnectGuarded(RzBitBtn8, &QPushButton::clicked, this, &TDrawingsForm::RzBitBtn8Click);
    ConnectGuarded(RzBitBtn3, &QPushButton::clicked, this, &TDrawingsForm::RzBitBtn3Click);
}

TDrawingsForm::~TDrawingsForm() = default;

int TDrawingsForm::ItemCount() const { return drawsModel->rowCount(); }

// A current row the player has deselected counts as no selection, so commands get -1 for it.
int TDrawingsForm::ItemIndex() const {
    const QModelIndex current = drawsListBox->selectionModel()->currentIndex();
    if (!current.isValid() || !drawsListBox->selectionModel()->isSelected(current)) return -1;
    return current.row();
}

// Any index outside 0 to count-1 clears the selection: with 5 lines, both -1 and 5 leave nothing
// chosen.
void TDrawingsForm::SetItemIndex(int index) {
    selecting_ = true;
    QItemSelectionModel* selection = drawsListBox->selectionModel();
    if (index >= 0 && index < ItemCount()) {
        const QModelIndex item = drawsModel->index(index);
        selection->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
        drawsListBox->scrollTo(item);
    } else {
        selection->clear();
    }
    selecting_ = false;
}

QString TDrawingsForm::ItemText(int row) const { return drawsModel->index(row).data().toString(); }

void TDrawingsForm::FormShow() {
    ListRefresh();
    // Taken after the list is read, so FormClose can compare the final line count with the count
    // at opening.
    ShownCount = ItemCount();
}

void TDrawingsForm::ListRefresh() {
    std::vector<std::string> lines;
    ReadDrawingLines(Lottery().DrawingsFile, lines);  // a missing or unreadable file lists nothing
    const int count = static_cast<int>(lines.size());
    // The flag stays set across the model reset, so selection changes the reset causes do not run
    // the click handler.
    selecting_ = true;
    drawsModel->SetRows(std::move(lines));
    selecting_ = false;
    totalLabel->setText(QString("Total Drawings: %1.").arg(count));
    // With no lines nothing is selected and the edit box keeps whatever text it had.
    if (count == 0) return;
    SetItemIndex(count - 1);
    // SetItemIndex runs no click handler, so the last line's text is put in the edit box here.
    RzEdit1->setText(QString::fromStdString(ShownText(drawsModel->Rows().back())));
}

void TDrawingsForm::RefreshAndSelect(int index) {
    ListRefresh();
    // Past the end (the last line deleted) the new last line stays chosen.
    if (index < ItemCount()) SetItemIndex(index);
    // With index -1 the selection was just cleared, so this returns early and the edit keeps the
    // last line's text from ListRefresh.
    drawsListBoxClick();
}

void TDrawingsForm::drawsListBoxClick() {
    const int index = ItemIndex();
    if (index < 0) return;
    RzEdit1->setText(QString::fromStdString(ShownText(drawsModel->Rows()[static_cast<size_t>(index)])));
}

void TDrawingsForm::RzBitBtn9Click() {
    const int index = ItemIndex();
    // At the last line the choice stays put; with nothing chosen (-1) it moves to row 0; in an
    // empty list it gives -1 and clears.
    SetItemIndex(index + 1 < ItemCount() ? index + 1 : ItemCount() - 1);
    drawsListBoxClick();
}

void TDrawingsForm::RzBitBtn8Click() {
    // From row 0 this gives -1, which clears the selection and leaves the edit text unchanged.
    SetItemIndex(ItemIndex() - 1);
    drawsListBoxClick();
}

// The dialog runs modally on the stack. An accepted dialog always returns at least the date label
// and a space, so an empty result can only mean it was closed without accepting.
std::string TDrawingsForm::AskDrawingLine() {
    TAddInsertForm dialog(this);
    AddInsertForm = &dialog;  // empties itself when the dialog goes
    dialog.SetTitle("Insert Drawings");
    dialog.exec();
    if (!dialog.Accepted) return {};
    const QDate date = dialog.RzDateTimePicker1->date();
    const std::string numbers = dialog.RzEdit1->text().trimmed().toStdString();
    return DrawingDateLabel(date.year(), date.month(), date.day()) + " " + numbers;
}

// A command that writes shows what went wrong, then the file as it is on disk.
template <class Command>
void TDrawingsForm::RunCommand(int index, Command command) {
    try {
        command();
    } catch (const std::exception& e) {
        // The error is shown here and goes no further.
        ShowException(e);
        // index is the row chosen before the command, so after a failure that same row is chosen
        // again over the file's actual contents.
        RefreshAndSelect(index);
    }
}

// The new line goes to the end of the file, but afterwards the row chosen before is selected
// again, not the new line; with none chosen, the selection ends cleared.
void TDrawingsForm::RzBitBtn2Click() {
    const std::string line = AskDrawingLine();
    if (line.empty()) return;
    const int index = ItemIndex();
    RunCommand(index, [&] {
        AppendDrawing(Lottery().DrawingsFile, line, CurrentLottery());
        fileWritten_ = Changed = true;
        RefreshAndSelect(index);
    });
}

void TDrawingsForm::RzBitBtn7Click() {
    const std::string line = AskDrawingLine();
    if (line.empty()) return;
    const int index = ItemIndex();
    RunCommand(index, [&] {
        // The selected row, or -1, goes to InsertDrawing; a false result writes nothing, so no
        // flag is set and the list is not reread.
        if (!InsertDrawing(Lottery().DrawingsFile, index, line, CurrentLottery())) return;
        fileWritten_ = Changed = true;
        RefreshAndSelect(index);
    });
}

void TDrawingsForm::RzBitBtn1Click() {
    const int index = ItemIndex();
    RunCommand(index, [&] {
        if (!ModifyDrawing(Lottery().DrawingsFile, index, RzEdit1->text().trimmed().toStdString(),
                           CurrentLottery()))
            return;
        // Only fileWritten_ is set here; Changed keeps its value.
        fileWritten_ = true;
        RefreshAndSelect(index);
    });
}

void TDrawingsForm::RzBitBtn4Click() {
    // The line asked about is the one in view, wherever the list was scrolled.
    if (ItemIndex() >= 0) drawsListBox->scrollTo(drawsModel->index(ItemIndex()));
    if (QMessageBox::information(PlayerWindow(this), "Tip", "Delete this line?", QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes)
        return;
    // Read again after the question, because Delete works on the row that is chosen now.
    const int index = ItemIndex();
    RunCommand(index, [&] {
        if (!DeleteDrawing(Lottery().DrawingsFile, index)) return;
        fileWritten_ = Changed = true;
        RefreshAndSelect(index);
    });
}

// Export never writes the drawings file, so errors here are thrown straight out rather than going
// through RunCommand, and the list is not reread.
void TDrawingsForm::RzBitBtn5Click() {
    const std::string& path = Lottery().DrawingsFile;
    // The save dialog opens on the drawings file's own name.
    expSaveDialog->selectFile(QString::fromStdString(path));
    if (expSaveDialog->exec() != QDialog::Accepted || expSaveDialog->selectedFiles().isEmpty()) return;
    // The source is checked only after a destination has been picked; if it is missing, an
    // EFileError is thrown and nothing is written.
    if (!FileExists(path)) throw EFileError("Cannot find file:  " + path);
    const std::string destination = ExportDestination(expSaveDialog->selectedFiles().first().toStdString());
    // The final destination is checked against the program's own files before the replace question
    // is asked.
    RefuseProgramOwnFile(destination, Lottery());
    if (FileExists(destination) &&
        QMessageBox::warning(PlayerWindow(this), "Replace?", "The file already exist, replace? ",
                             QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    ExportDrawings(path, destination);
}

void TDrawingsForm::RzBitBtn6Click() {
    if (impOpenDialog->exec() != QDialog::Accepted || impOpenDialog->selectedFiles().isEmpty()) return;
    const int index = ItemIndex();
    RunCommand(index, [&] {
        ImportDrawings(impOpenDialog->selectedFiles().first().toStdString(), Lottery().DrawingsFile,
                       CurrentLottery());
        fileWritten_ = Changed = true;
        // ListRefresh is used instead of RefreshAndSelect, so after an import the last line is the
        // one chosen and shown.
        ListRefresh();
    });
}

void TDrawingsForm::RzBitBtn3Click() { close(); }

void TDrawingsForm::done(int result) {
    // Esc and the opener's own ending close without a close event.
    RunGuarded([this] { FormClose(); });
    QDialog::done(result);
}

void TDrawingsForm::FormClose() {
    // Both a close event and done can reach here, and closed_ lets the follow-up run only once.
    if (closed_) return;
    closed_ = true;
    // A longer history reloads the lottery (its default conditions come from the drawings);
    // any other change refills the list of drawings, so nothing removed stays on show.
    const std::function<void()>& follow = ItemCount() > ShownCount ? MainLoadPlayLottery
                                          : fileWritten_             ? MainLoadDrawnIndexList
                                                                     : std::function<void()>();
    // For example, with 100 lines at opening, closing at 101 reloads the lottery. Closing at 99
    // after a delete, or at 100 after a modify, refills the drawn list. Closing untouched runs
    // neither.
    if (follow) follow();
}
