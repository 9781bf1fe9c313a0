#pragma once
// Small pieces every window builds itself from: named controls (the object name is the
// component's name), hints, the Tag a component carries, and colours kept as Windows values.
#include "lottery/FieldList.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

enum class TGlyph;
class QAbstractItemView;
class QComboBox;
class QHeaderView;
class QFont;
class QFrame;
class QLabel;
class QObject;
class QPalette;
class QPushButton;
class QStyle;
class QTableView;
class QWidget;

// A control's hint: its tool tip and the status pane's text while the pointer is over it.
void SetHint(QWidget* control, const QString& hint);
// The Tag a component carries (0 without one).
int Tag(const QObject* component);
void SetTag(QObject* component, int tag);
// Selects `index` in a list; an index outside the list leaves no entry chosen. Like every
// selection made from code, it runs no change handler.
void SetItemIndex(QComboBox* list, int index);

// A plain-text label.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text);
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QString& hint = {});
// A 26 x 24 button showing one of the drawn images.
QPushButton* MakeImageButton(QWidget* parent, const char* name, TGlyph image, const QString& hint = {});
// A drop-down list of `items` with entry `selected` chosen (-1: none).
QComboBox* MakeList(QWidget* parent, const char* name, const QStringList& items, int selected);
QFrame* MakePanel(QWidget* parent, const char* name);
// Sizes a grid's shown columns to their titles and contents, each at least its entry of
// `minimumWidths` (when given) and its title and, but for `stretch` and `whole`, at most
// `widest`; column `stretch` takes all the width left over and is never cut, unless `whole` is
// given: that column is then sized to its longest text and `stretch` shows the start of a
// longer one. Kept up as the grid is resized; call it again when the rows change.
void FitColumns(QTableView* grid, int stretch, const QList<int>& minimumWidths = {}, int widest = 200, int whole = -1);
// Widens each shown column of a grid that is narrower than its title; a width set before is
// kept as the least.
void WidenToTitles(QTableView* grid);
// Lays a grid's columns out as `fields` lists them: each hidden or shown, at its width (0: the
// header's default width), then widened to its title.
void ShowFields(QTableView* grid, const TFieldList& fields);

// The texts of the rows a grid shows, column by column, for sizing its columns without asking
// the grid row by row: each column's distinct shapes, a shape standing for every text that
// differs from it only in its digits (drawn with the font's widest digit, none is wider). Found
// once for the rows; a shape is measured once per font.
class TColumnTexts {
public:
    TColumnTexts() = default;
    explicit TColumnTexts(const std::vector<std::vector<std::string>>& rows);
    // The width the widest text of column `column` takes in `font`; 0 for a column without text.
    int Width(int column, const QFont& font) const;

private:
    std::vector<std::vector<QString>> shapes_;  // per column
};

// Keeps the widths a window's layout gave a grid's columns, then fits them to the grid's fonts.
void KeepLayoutWidths(QTableView* grid, const TColumnTexts& texts);
// Sizes each shown column of a grid to its title and to `texts`, the texts of its rows, in the
// grid's fonts as they are now, never below the width its layout gave it: columns widen as a
// font grows and narrow again as it shrinks.
void FitToFont(QTableView* grid, const TColumnTexts& texts);

// The wait cursor over the program while a command works, once the command has run for DelayMs:
// a cursor that comes and goes within a short command only flickers. The cursor before it comes
// back when the command ends, however it ends. No event loop runs while a command works, so the
// time is read as the command sends events to its widgets and at every Tick.
class TBusyCursor {
public:
    TBusyCursor();
    ~TBusyCursor();
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
    // Shows the wait cursor when a command under a TBusyCursor has run for DelayMs: called from
    // the steps of long computations, which send no events.
    static void Tick();
    static int DelayMs;
};

// The ground of an edit, list or grid, as a Windows colour value (BGR).
void SetBackground(QWidget* w, int bgr);
// The ground (Base) of `w` in `colour`. A scrolled view (a grid, a list) takes it on its viewport
// alone, where only the ground is filled: its titles, frame and scroll bars keep the
// application's palette. Qt's style caches their pixmaps under the palette's key, which a
// palette of the view's own makes new in every window, and its cache keeps every key it held.
void SetGround(QWidget* w, const QColor& colour);
// The ground SetGround gave `w`.
QColor GroundOf(const QWidget* w);
// `from` with `text` as its text colour (and as its selected text's, with `selected`), built once
// per palette and colour and shared. A cell's colours go into its style option this way: the
// style caches what it draws under the palette's key, which a palette changed cell by cell makes
// new at every paint.
const QPalette& SharedTextPalette(const QPalette& from, const QColor& text, bool selected);
// A style for a header whose titles have colours of their own: their sections are drawn with the
// application's palette for the header, their labels in their colours.
QStyle* TitleSectionStyle();
// The text of every cell of `grid` in `colour` (where a style sheet would give the grid a new
// palette at each paint).
void SetCellTextColour(QAbstractItemView* grid, const QColor& colour);
// The titles of `header` in `colour`, their sections drawn as every header's.
void SetTitleTextColour(QHeaderView* header, const QColor& colour);
// A style that draws the controls it is set on (a list's box) navy on light yellow, from one
// palette for the program.
QStyle* NavyOnYellowStyle();
// The same for navy texts on the usual ground (a label's).
QStyle* NavyTextStyle();
