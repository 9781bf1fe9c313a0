// The main window's start of a filtering run.
#include "shell/U_Main.h"

void TfrmMaim::BitBtnFilteringClick() {}
