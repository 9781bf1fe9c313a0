/*
 * Exports the tickets file as text lines in one of four formats picked from a list, to a file
 * chosen in a save dialog. The list's row number is cast straight to LineFormat, so the list order
 * must follow that enum. The chosen path goes through FormattedExportFileName and
 * RefuseProgramOwnFile before ExportFormattedTickets writes anything.
 */
#include "tickets/ui/U_formateexp.h"

#include "lottery/ProgramFiles.h"

#include "lottery/LotterySettings.h"
#include "widgets/U_Application.h"
#include "widgets/U_WindowParts.h"
#include "tickets/FormattedExport.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

QPointer<TforexpForm> forexpForm;

TforexpForm::TforexpForm(QWidget* owner) : TForm<QDialog>(owner) {
    setObjectName("forexpForm");
    setWindowTitle("Formate Export...");
    resize(290, 194);
    LabelTotal = MakeLabel(this, "LabelTotal", "Select Lines Formate:");
    RzListBox = new QListWidget(this);
    RzListBox->setObjectName("RzListBox");
    // Rows 0 to 3 become LineFormat 0 to 3, so keep this order.
    RzListBox->addItems({"XX XX XX XX XX XX", "XX-XX-XX-XX-XX-XX", "NO. XX XX XX XX XX XX", "NO. XX-XX-XX-XX-XX-XX"});
    RzBitBtn2 = MakeButton(this, "RzBitBtn2", "Export");
    RzBitBtn3 = MakeButton(this, "RzBitBtn3", "Close");
    for (QPushButton* b : {RzBitBtn2, RzBitBtn3}) b->setAutoDefault(false);
    expSaveDialog = new QFileDialog(this, "Save As");
    expSaveDialog->setObjectName("expSaveDialog");
    expSaveDialog->setAcceptMode(QFileDialog::AcceptSave);
    expSaveDialog->setFileMode(QFileDialog::AnyFile);
    expSaveDialog->setNameFilter("Txt File(*.txt)");
    // An existing file can be picked without an overwrite question.
    expSaveDialog->setOption(QFileDialog::DontConfirmOverwrite);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(RzBitBtn2);
    buttons->addWidget(RzBitBtn3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelTotal);
    layout->addWidget(RzListBox, 1);
    layout->addLayout(buttons);

    ConnectGuarded(RzBitBtn2, &QPushButton::clicked, this, &TforexpForm::RzBitBtn2Click);
    ConnectGuarded(RzBitBtn3, &QPushButton::clicked, this, &TforexpForm::RzBitBtn3Click);
}

TforexpForm::~TforexpForm() = default;

// The first format is preselected, so Export works without a click in the list.
void TforexpForm::FormShow() {
    RzListBox->setCurrentRow(0);
    RzListBox->setFocus();
}

void TforexpForm::RzBitBtn2Click() {
    const int format = RzListBox->currentRow();
    // With no row selected currentRow is -1, and Export returns without asking for a file.
    if (format < 0 || format > 3) return;
    if (expSaveDialog->exec() != QDialog::Accepted || expSaveDialog->selectedFiles().isEmpty()) return;
    const std::string destination = FormattedExportFileName(expSaveDialog->selectedFiles().first().toStdString());
    RefuseProgramOwnFile(destination, Lottery());
    ExportFormattedTickets(Lottery().TicketsFile, destination, static_cast<LineFormat>(format));
}

void TforexpForm::RzBitBtn3Click() { close(); }
