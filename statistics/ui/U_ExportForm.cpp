/*
 * Asks for a file kind for saving the prediction window's trend map. One page holds three radio
 * buttons with HTML checked at first. "Ok(&S)" exports and closes, and "Close(&C)" only closes.
 */
#include "statistics/ui/U_ExportForm.h"

#include "widgets/U_GridExport.h"
#include "widgets/U_WindowParts.h"
#include "statistics/ui/U_PredictionForm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

QPointer<TexportForm> exportForm;

TexportForm::TexportForm(QWidget* owner) : TForm<QDialog>(owner) {
    setObjectName("exportForm");
    setWindowTitle("Export");
    setFixedSize(300, 200);
    auto* layout = new QVBoxLayout(this);
    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    auto* page = new QWidget;
    auto* radios = new QVBoxLayout(page);
    htmlRadioButton = new QRadioButton("Export to Html", page);
    htmlRadioButton->setObjectName("htmlRadioButton");
    // The three buttons share one parent, so Qt keeps at most one of them checked; HTML is the
    // starting choice.
    htmlRadioButton->setChecked(true);
    txtRadioButton = new QRadioButton("Export to Txt", page);
    txtRadioButton->setObjectName("txtRadioButton");
    excelRadioButton = new QRadioButton("Export to Excel", page);
    excelRadioButton->setObjectName("excelRadioButton");
    radios->addWidget(htmlRadioButton);
    radios->addWidget(txtRadioButton);
    radios->addWidget(excelRadioButton);
    RzPageControl1->addTab(page, "Export  ");
    layout->addWidget(RzPageControl1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    RzBitBtn2 = MakeButton(this, "RzBitBtn2", "Ok(&S)");
    RzBitBtn3 = MakeButton(this, "RzBitBtn3", "Close(&C)");
    buttons->addWidget(RzBitBtn2);
    buttons->addWidget(RzBitBtn3);
    layout->addLayout(buttons);
    ConnectGuarded(RzBitBtn2, &QPushButton::clicked, this, &TexportForm::RzBitBtn2Click);
    ConnectGuarded(RzBitBtn3, &QPushButton::clicked, this, &TexportForm::RzBitBtn3Click);
    if (owner) move(owner->geometry().center() - rect().center());
}

TexportForm::~TexportForm() = default;

void TexportForm::RzBitBtn2Click() {
    // Maps the checked button to its export kind; with none checked the kind is 0.
    const int kind = htmlRadioButton->isChecked() ? kExportHtml
                     : txtRadioButton->isChecked() ? kExportText
                     : excelRadioButton->isChecked() ? kExportExcel
                                                     : 0;
    // Exports only with a kind and an open prediction window; the dialog closes in every case,
    // whether or not it exported.
    if (kind && PredictionForm) ExportGridToFile(PredictionForm->distributingDBGridEh, true, kind);
    close();
}

// Leaves without exporting anything.
void TexportForm::RzBitBtn3Click() { close(); }
