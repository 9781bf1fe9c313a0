#include "widgets/U_WindowParts.h"

#include "widgets/WindowsColor.h"
#include "widgets/U_Glyphs.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTableView>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <unordered_set>
#include <utility>

void SetHint(QWidget* control, const QString& hint) {
    const bool changed = control->statusTip() != hint;
    control->setToolTip(hint);
    control->setStatusTip(hint);
    // The control under the pointer holds the program's current hint: its change shows at once,
    // not only when the pointer next enters or leaves it.
    if (changed && control->underMouse()) {
        QStatusTipEvent tip(hint);
        QCoreApplication::sendEvent(control, &tip);
    }
}

namespace {

// Refits the columns of its grid whenever the grid's viewport changes size. A hidden grid (the
// filter pages not on display) is fitted when it is shown: measuring every row's texts is
// a large part of a refill.
class TColumnFitter : public QObject {
public:
    TColumnFitter(QTableView* grid) : QObject(grid), grid_(grid) {
        setObjectName("ColumnFitter");
        grid->viewport()->installEventFilter(this);
        grid->installEventFilter(this);
    }
    int Stretch = 0;
    int Whole = -1;
    QList<int> MinimumWidths;
    int Widest = 200;

    void Fit() {
        unfitted_ = !grid_->isVisible();
        if (unfitted_) return;
        QHeaderView* header = grid_->horizontalHeader();
        header->setStretchLastSection(false);
        auto content = [&](int c) {
            // Public on the base class only.
            const QAbstractItemView* view = grid_;
            int w = std::max(header->sectionSizeHint(c), view->sizeHintForColumn(c));
            if (c < MinimumWidths.size()) w = std::max(w, MinimumWidths[c]);
            return w;
        };
        // A title is never cut: only the rows' texts are held to `Widest`.
        auto capped = [&](int c) {
            const int cap = std::max(Widest, c < MinimumWidths.size() ? MinimumWidths[c] : 0);
            return std::max(header->sectionSizeHint(c), std::min(content(c), cap));
        };
        int used = 0;
        for (int c = 0; c < header->count(); ++c) {
            if (c == Stretch || grid_->isColumnHidden(c)) continue;
            const int w = c == Whole ? content(c) : capped(c);
            grid_->setColumnWidth(c, w);
            used += w;
        }
        if (Stretch < header->count() && !grid_->isColumnHidden(Stretch)) {
            const int least = Whole >= 0 ? capped(Stretch) : content(Stretch);
            grid_->setColumnWidth(Stretch, std::max(least, grid_->viewport()->width() - used));
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == grid_ ? event->type() == QEvent::Show && unfitted_ : event->type() == QEvent::Resize) Fit();
        return false;
    }

private:
    QTableView* grid_;
    bool unfitted_ = false;
};

}  // namespace

void FitColumns(QTableView* grid, int stretch, const QList<int>& minimumWidths, int widest, int whole) {
    auto* fitter = grid->findChild<TColumnFitter*>("ColumnFitter", Qt::FindDirectChildrenOnly);
    if (!fitter) fitter = new TColumnFitter(grid);
    fitter->Stretch = stretch;
    fitter->Whole = whole;
    fitter->MinimumWidths = minimumWidths;
    fitter->Widest = widest;
    fitter->Fit();
}

void WidenToTitles(QTableView* grid) {
    QHeaderView* header = grid->horizontalHeader();
    for (int c = 0; c < header->count(); ++c)
        if (!header->isSectionHidden(c) && header->sectionSize(c) < header->sectionSizeHint(c))
            header->resizeSection(c, header->sectionSizeHint(c));
}

void ShowFields(QTableView* grid, const TFieldList& fields) {
    QHeaderView* header = grid->horizontalHeader();
    for (int c = 0; c < header->count() && c < static_cast<int>(fields.Fields.size()); ++c) {
        const TGridField& field = fields.Fields[static_cast<size_t>(c)];
        grid->setColumnHidden(c, field.Hidden);
        grid->setColumnWidth(c, field.Width > 0 ? field.Width : header->defaultSectionSize());
    }
    WidenToTitles(grid);
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether `text` differs from `shape` only in its digits (a shape holds "0" for each digit).
bool HasShape(const std::string& text, const std::string& shape) {
    if (text.size() != shape.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (IsDigit(text[i]) ? shape[i] != '0' : text[i] != shape[i]) return false;
    return true;
}

std::string ShapeOf(std::string text) {
    for (char& c : text)
        if (IsDigit(c)) c = '0';
    return text;
}

// The widths of shapes in one font, each measured once.
class TShapeWidths {
public:
    explicit TShapeWidths(const QFont& font) : metrics_(font) {
        for (char d = '0'; d <= '9'; ++d)
            if (metrics_.horizontalAdvance(QChar(d)) > metrics_.horizontalAdvance(widest_)) widest_ = QChar(d);
    }
    int Width(const QString& shape) {
        auto known = widths_.find(shape);
        if (known != widths_.end()) return known.value();
        QString text = shape;
        text.replace(QChar('0'), widest_);
        return widths_[shape] = static_cast<int>(std::ceil(metrics_.horizontalAdvance(text)));
    }

private:
    QFontMetricsF metrics_;
    QChar widest_{'0'};
    QHash<QString, int> widths_;
};

TShapeWidths& ShapeWidthsIn(const QFont& font) {
    static std::map<QString, std::unique_ptr<TShapeWidths>> fonts;
    std::unique_ptr<TShapeWidths>& widths = fonts[font.key()];
    if (!widths) widths = std::make_unique<TShapeWidths>(font);
    return *widths;
}

}  // namespace

TColumnTexts::TColumnTexts(const std::vector<std::vector<std::string>>& rows) {
    // Most columns hold a few shapes; a column of many looks them up by hash.
    constexpr size_t kFew = 16;
    std::vector<std::vector<std::string>> few;
    std::vector<std::unordered_set<std::string>> many;
    for (const auto& row : rows) {
        if (row.size() > few.size()) {
            few.resize(row.size());
            many.resize(row.size());
        }
        for (size_t c = 0; c < row.size(); ++c) {
            const std::string& text = row[c];
            if (text.empty()) continue;
            std::vector<std::string>& shapes = few[c];
            if (std::any_of(shapes.begin(), shapes.end(), [&](const std::string& s) { return HasShape(text, s); }))
                continue;
            if (shapes.size() < kFew)
                shapes.push_back(ShapeOf(text));
            else
                many[c].insert(ShapeOf(text));
        }
    }
    shapes_.resize(few.size());
    for (size_t c = 0; c < few.size(); ++c) {
        for (const std::string& shape : few[c]) shapes_[c].push_back(QString::fromStdString(shape));
        for (const std::string& shape : many[c]) shapes_[c].push_back(QString::fromStdString(shape));
    }
}

int TColumnTexts::Width(int column, const QFont& font) const {
    if (column < 0 || static_cast<size_t>(column) >= shapes_.size()) return 0;
    const std::vector<QString>& shapes = shapes_[static_cast<size_t>(column)];
    if (shapes.empty()) return 0;
    TShapeWidths& widths = ShapeWidthsIn(font);
    int widest = 0;
    for (const QString& shape : shapes) widest = std::max(widest, widths.Width(shape));
    return widest;
}

void KeepLayoutWidths(QTableView* grid, const TColumnTexts& texts) {
    QList<int> widths;
    for (int c = 0; c < grid->horizontalHeader()->count(); ++c) widths << grid->columnWidth(c);
    grid->setProperty("layoutWidths", QVariant::fromValue(widths));
    FitToFont(grid, texts);
}

void FitToFont(QTableView* grid, const TColumnTexts& texts) {
    const QList<int> least = grid->property("layoutWidths").value<QList<int>>();
    QHeaderView* header = grid->horizontalHeader();
    // A cell draws its text inside the style's margins, beside the grid's line.
    const int margins =
        2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + (grid->showGrid() ? 1 : 0);
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c)) continue;
        const int text = texts.Width(c, grid->font());
        const int width = std::max({c < least.size() ? least[c] : header->defaultSectionSize(),
                                    header->sectionSizeHint(c), text > 0 ? text + margins : 0});
        if (header->sectionSize(c) != width) header->resizeSection(c, width);
    }
}

int TBusyCursor::DelayMs = 100;

namespace {
// The commands under way (one may run inside another) and when the outermost began.
struct TBusyState {
    int depth = 0;
    bool shown = false;
    QElapsedTimer clock;
};
TBusyState busyState;

// Reads the clock at the events a command sends its widgets (fonts, layouts, paints).
class TBusyClock final : public QObject {
protected:
    bool eventFilter(QObject*, QEvent*) override {
        TBusyCursor::Tick();
        return false;
    }
};
TBusyClock* busyClock = nullptr;
}  // namespace

TBusyCursor::TBusyCursor() {
    if (busyState.depth++ > 0) return;
    busyState.clock.start();
    if (!busyClock && qApp) {
        busyClock = new TBusyClock;
        qApp->installEventFilter(busyClock);
    }
    Tick();
}

TBusyCursor::~TBusyCursor() {
    if (--busyState.depth > 0) return;
    delete busyClock;
    busyClock = nullptr;
    if (std::exchange(busyState.shown, false)) QApplication::restoreOverrideCursor();
}

void TBusyCursor::Tick() {
    if (busyState.depth == 0 || busyState.shown || busyState.clock.elapsed() < DelayMs) return;
    busyState.shown = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

int Tag(const QObject* component) { return component ? component->property("Tag").toInt() : 0; }

void SetTag(QObject* component, int tag) { component->setProperty("Tag", tag); }

void SetItemIndex(QComboBox* list, int index) { list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1); }

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    if (!hint.isEmpty()) SetHint(b, hint);
    return b;
}

QPushButton* MakeImageButton(QWidget* parent, const char* name, TGlyph image, const QString& hint) {
    auto* b = MakeButton(parent, name, QString(), hint);
    b->setIcon(GlyphIcon(image));
    b->setFixedSize(26, 24);
    return b;
}

QComboBox* MakeList(QWidget* parent, const char* name, const QStringList& items, int selected) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(items);
    c->setCurrentIndex(selected);
    return c;
}

QFrame* MakePanel(QWidget* parent, const char* name) {
    auto* p = new QFrame(parent);
    p->setObjectName(name);
    return p;
}

void SetBackground(QWidget* w, int bgr) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, WindowsColor(bgr));
    w->setPalette(pal);
}
