// The main window's working state in the lottery's Current_Set.ini: restored when the window
// is shown or a lottery is loaded, written when it closes.
#include "shell/U_Main.h"

void TfrmMaim::LoadCurrentSet() {}
void TfrmMaim::SaveCurrentSet() {}
