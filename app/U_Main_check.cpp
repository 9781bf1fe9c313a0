// The main window's commands that open the check winning, printing and tickets numbers
// statistics windows: each a new window owned by the main window, shown modally.
#include "app/U_Main.h"
#include "lottery/LotterySettings.h"
#include "lottery/U_DataMod.h"
#include "tickets/TicketPaging.h"
#include "tickets/ui/U_CheckWinningForm.h"
#include "tickets/ui/U_PrintForm.h"
#include "tickets/ui/U_UumberStat.h"

#include <QMessageBox>

void TfrmMaim::BtnOKClick() {
    TcheckForm form(this);
    checkForm = &form;
    form.exec();
}

void TfrmMaim::BitBtnPrintClick() {
    if (!DataMod || DataMod->QueTickets.IsEmpty()) {
        ThrowIfTicketsFileUnreadable(Lottery().TicketsFile, "Read File Error!\n");
        QMessageBox::information(PlayerWindow(this), "Information", "Tickets is emptry!");
        return;
    }
    TprintForm form(this);
    printForm = &form;
    form.exec();
}

void TfrmMaim::RzBitBtn11Click() {
    TnumstatForm form(this);
    numstatForm = &form;
    form.exec();
}
