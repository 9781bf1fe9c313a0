/*
 * Runs the page chooser dialog: a label, a page list that starts empty with no current item, and
 * Ok and Cancel buttons. Ok sets Confirmed and accepts; Cancel clears it and rejects. An event
 * filter on the page list turns Enter into a click on Ok.
 */
#include "tickets/ui/U_GotoPage.h"

#include "widgets/U_Application.h"
#include "widgets/U_WindowParts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QPointer<TgotoForm> gotoForm;

TgotoForm::TgotoForm(QWidget* owner) : TForm<QDialog>(owner) {
    setObjectName("gotoForm");
    setWindowTitle("Goto Specify Page");
    Label1 = MakeLabel(this, "Label1", "Specify Page:");
    ComboPage = MakeList(this, "ComboPage", {}, -1);
    ComboPage->setMaxVisibleItems(15);
    BitBtnOk = MakeButton(this, "BitBtnOk", "Ok(&O)");
    BitBtnCnacel = MakeButton(this, "BitBtnCnacel", "Cancel(&C)");
    // With auto-default off, Enter is not taken by a button, so the event filter alone decides
    // what Enter does.
    for (QPushButton* b : {BitBtnOk, BitBtnCnacel}) b->setAutoDefault(false);

    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(ComboPage, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnOk);
    buttons->addWidget(BitBtnCnacel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    setMinimumWidth(260);

    // The dialog watches the list's key presses through eventFilter below.
    ComboPage->installEventFilter(this);
    ConnectGuarded(BitBtnOk, &QPushButton::clicked, this, &TgotoForm::BitBtnOkClick);
    ConnectGuarded(BitBtnCnacel, &QPushButton::clicked, this, &TgotoForm::BitBtnCnacelClick);
}

TgotoForm::~TgotoForm() = default;

void TgotoForm::BitBtnOkClick() {
    Confirmed = true;
    accept();
}

void TgotoForm::BitBtnCnacelClick() {
    // Cleared here as well, so a value left from an earlier Ok does not survive a Cancel.
    Confirmed = false;
    reject();
}

bool TgotoForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ComboPage && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Clicking the button emits clicked, so the Ok handler runs just as for a mouse click;
            // returning true keeps the list from handling the key too.
            BitBtnOk->click();
            return true;
        }
    }
    // All other events, and other keys in the list, take the normal path.
    return QDialog::eventFilter(watched, event);
}
