#pragma once
// Pieces the condition editors share: the positions check list, the count presets of a
// condition edit, the condition list box, the .Ffl file dialogs and the current filter row.
#include <QListWidget>
#include <QMenu>
#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The positions 1..N of a line in one row of check boxes.
class TPositionsCheckList : public QListWidget {
    Q_OBJECT
public:
    explicit TPositionsCheckList(QWidget* parent = nullptr);
    // Items "1".."count", all unchecked.
    void SetItems(int count);
    // Checks from a stored position text (CheckedPositionItems); throws EConvertError when the
    // text is no number list.
    void ShowStoredPositions(const std::string& text, int digitCount);
    void SetChecks(const std::vector<bool>& checks);
    void SetChecked(int position, bool checked);  // 1-based; a position without an item is passed over
    void CheckAll(bool checked);
    bool IsChecked(int position) const;
    std::vector<bool> Checks() const;
    std::vector<int> CheckedPositions() const;  // 1-based, in list order

signals:
    void Toggled();  // the player checked or unchecked an item

private:
    bool setting_ = false;
};

// The context menu of a condition edit: "Copy", "Past", then the count ranges j-k for k from
// DigitCount down to 1, rebuilt each time it opens.
class TCountPresetMenu : public QMenu {
    Q_OBJECT
public:
    TCountPresetMenu(QLineEdit* edit, QWidget* parent);

public slots:
    void conditionsPopupMenuPopup();
    void conditionsTMenuItem();

private:
    QLineEdit* edit_;
};

// A button of an editor (Enter in an edit never presses it) and a label, by object name.
QPushButton* EditorButton(const char* name, const QString& caption, const QString& hint = QString());
QLabel* EditorLabel(const char* name, const QString& caption);
// The top of a condition-list editor's page: the video button, the positions and their
// "Sel All" and "Clear" buttons.
QVBoxLayout* PositionsColumn(QPushButton* video, QWidget* positions, QPushButton* selAll, QPushButton* clear);
// True the first time the window is shown: the editors complete their set-up then.
bool FirstShow(QWidget* window);

// Lines of a condition list box.
std::vector<std::string> ListLines(const QListWidget* list);
void SetListLines(QListWidget* list, const std::vector<std::string>& lines);
// "Total: " and the number of lines.
void ShowTotal(QLabel* total, const QListWidget* list);
// Removes the selected line and selects the line that now has its index (none after the last).
void DeleteSelectedLine(QListWidget* list);
// "Edit": the lines in the condition text editor; on its Ok they replace the list. True then.
bool EditLinesAsText(QWidget* owner, QListWidget* list);

// The name chosen in a save or open dialog with the name filter; nullopt when cancelled. The
// save dialog asks no replace question.
std::optional<std::string> ChooseFileName(QWidget* owner, bool save, const QString& nameFilter);
// The name chosen in the .Ffl save or open dialog; nullopt when cancelled. Save appends
// ".Ffl" as the files are named.
std::optional<std::string> ChooseFflFile(QWidget* owner, bool save);

// The current row of the filters query: a field as text, and fields written in one post.
std::string CurrentFilterField(const std::string& name);
void WriteCurrentFilterRow(const std::vector<std::pair<std::string, std::string>>& fields);

// The simple message box of the editors: the application's title, the text, an OK button.
void ShowEditorMessage(QWidget* owner, const QString& text);
// Hands the video tutorial address (key WatchVideoTutorialurl of the lottery's settings) to the desktop.
void OpenVideoTutorial();
