/*
 * Builds the main window with its object name, its title and a starting size of 1024 by 720.
 */
#include "shell/U_Main.h"

TfrmMaim* frmMaim = nullptr;

TfrmMaim::TfrmMaim(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMaim");
    setWindowTitle("Corvane");
    resize(1024, 720);
}
