#pragma once
// Message boxes show their texts as they are. A box often quotes a file's line, a server's answer
// or what the player typed; Qt takes a text whose first line holds a tag for rich text, drops the
// tags and applies their layout, so the quote would not be what the file or the player holds.
class QCoreApplication;

// From now on every message box of `app` shows its text and informative text as plain text.
void ShowBoxTextsPlainly(QCoreApplication* app);
