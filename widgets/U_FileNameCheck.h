#pragma once
// Qt's file dialog greys out its Save button for a name longer than the folder takes and says
// nothing: the dialog is given a line that says why.
class QWidget;

// Gives `window`, when it is a file dialog made of Qt's widgets, the line that tells a name too
// long for its folder; once per dialog. Anything else is left alone.
void SayWhenANameIsTooLong(QWidget* window);
