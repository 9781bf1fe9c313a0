#pragma once
// The window manager's stacking of the windows on the X display, bottom first, as it publishes
// it (_NET_CLIENT_LIST_STACKING). Empty without an X display or a manager that keeps the list.
// Apart from the tests: Xlib's macros clash with Qt's names.
#include <vector>

std::vector<unsigned long> XClientStacking();
