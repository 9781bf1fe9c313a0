/*
 * Opens the editor of the current row of the filters query. The row's Condition_Type decides
 * between the base filter editor and an advanced one, and the kind found from Condition_Tag picks
 * which advanced editor. Each editor is built with `owner` as parent, published in its global
 * QPointer while it runs modally, filled before it is shown, and destroyed on return, which also
 * nulls that global. StatisticOpener is defined here empty, for the main window to fill.
 */
#include "conditions/ui/U_ConditionEditors.h"

#include "conditions/ui/U_Adv3Form.h"
#include "conditions/ui/U_BaseFilters.h"
#include "conditions/ui/U_ConditionEditorParts.h"
#include "conditions/ui/U_adv1filtersForm.h"
#include "conditions/ui/U_adv2Form.h"
#include "evaluation/FilterKinds.h"
#include "platform/Dataset.h"
#include "lottery/LotterySettings.h"
#include "lottery/U_DataMod.h"

#include <QLineEdit>
#include <QWidget>

#include <charconv>
#include <memory>

// Empty until the main window assigns it; callers must test it before calling.
TStatisticOpener StatisticOpener;

namespace {

// The kind of the row's tag text; null when it is no integer or no kind.
const TFilterKind* KindOfTagText(const std::string& text) {
    int tag = 0;
    // from_chars skips no spaces and accepts no sign but '-', so " 12" and "+12" give no kind,
    // just as "12a" does.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), tag);
    // The result counts only when the whole text was read: "12" gives tag 12, while "12a" leaves
    // ptr at 'a' and gives null.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return nullptr;
    return FindFilterKind(tag);
}

QString KindName(const TFilterKind& kind) {
    // The caption bytes are read as UTF-8 with their explicit length, so a caption need not end in
    // a zero byte.
    return QString::fromUtf8(kind.Caption.data(), static_cast<int>(kind.Caption.size()));
}

// Creates the editor with the main window as owner, keeps it in its global while it is shown
// modally, and frees it.
template <class Form, class Fill>
void ShowEditor(QWidget* owner, QPointer<Form>& global, const QString& caption, Fill fill) {
    // The unique_ptr deletes the form when this function returns, after exec has ended, and the
    // QPointer global then reads null again.
    std::unique_ptr<Form> form = std::make_unique<Form>(owner);
    global = form.get();
    form->setWindowTitle(caption);
    // Fill runs before exec, so the controls and memo are in place when the first showEvent runs
    // the form's FormShow.
    fill(*form);
    form->exec();
}

bool OpenBaseEditor(QWidget* owner, const TFilterKind* kind) {
    // Kind may be null here, since a base row is opened even when its tag names no kind; only a
    // Position1Number row of a three-digit lottery is refused.
    if (kind && kind->Tag == TConditionTag::Position1Number && Lottery().DigitCount == 3) return false;
    ShowEditor(owner, basefiltersForm,
               "Base Filters: " + QString::fromStdString(CurrentFilterField("Condition_Name")),
               [kind](TbasefiltersForm& form) {
                   // A kind whose positions are locked keeps its positions list but greys it out.
                   if (kind && kind->PositionsLocked) form.seposCheckList->setEnabled(false);
                   form.filterEdit->setText(QString::fromStdString(CurrentFilterField("Condition")));
               });
    return true;
}

}  // namespace

bool OpenConditionEditor(QWidget* owner) {
    if (!DataMod) return false;
    TADOQuery& filters = DataMod->QueFilters;
    // Without an open query or a current row there are no fields to read, so nothing opens.
    if (!filters.Active() || filters.IsEmpty()) return false;
    const TFilterKind* kind = KindOfTagText(CurrentFilterField("Condition_Tag"));
    // Type "1" is tested before the kind, so an unknown tag still reaches the base editor.
    if (CurrentFilterField("Condition_Type") == "1") return OpenBaseEditor(owner, kind);
    if (!kind || kind->Type == TConditionType::Base) return false;
    const QString caption = KindName(*kind);
    // Read once; the lambdas hold it by reference, which holds because exec finishes before this
    // function leaves.
    const std::string memo = CurrentFilterField("Condition_Memo");
    switch (kind->Editor) {
    case TConditionEditor::Adv1:
        ShowEditor(owner, adv1Form, caption, [&memo, kind](Tadv1Form& form) {
            form.PrepareForKind(*kind);
            form.ShowMemo(memo);
        });
        break;
    case TConditionEditor::Adv2:
        ShowEditor(owner, adv2Form, caption, [&memo, kind](Tadv2Form& form) {
            form.PrepareForKind(*kind);
            form.ShowMemo(memo);
        });
        break;
    case TConditionEditor::Adv3:
        ShowEditor(owner, adv3Form, caption, [&memo, kind](Tadv3Form& form) {
            form.PrepareForKind(*kind);
            form.ShowMemo(memo);
        });
        break;
    case TConditionEditor::BaseFilters:
        break;
    }
    // Advanced editors return false even after being shown; only the base editor's path returns
    // true.
    return false;
}
