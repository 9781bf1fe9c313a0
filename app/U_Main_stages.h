#pragma once
// What the main window's stages are built from: each stage file builds its own panel with these.
class QFrame;
class QLabel;
class QPushButton;
class QString;
class QVBoxLayout;
class QWidget;

// The background of the stages' memos and grids.
constexpr int kLightYellow = 14286847;

// A stage: a framed panel whose column starts with the title bar and its "Menu" button.
QVBoxLayout* MakeStage(QWidget* parent, QFrame*& panel, const char* panelName, QLabel*& title, const char* titleName,
                       const QString& caption, QPushButton*& menu, const char* menuName);
// A page of a page control, its controls in one column.
QVBoxLayout* MakePage(QWidget*& page, const char* name);
