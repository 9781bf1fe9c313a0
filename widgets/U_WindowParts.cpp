#include "widgets/U_WindowParts.h"

#include "widgets/WindowsColor.h"
#include "widgets/U_Glyphs.h"

#include <QAbstractScrollArea>
#include <QAbstractItemView>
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
#include <QPair>
#include <QPalette>
#include <QStyledItemDelegate>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QStyle>
#include <QStyleOptionHeader>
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

void SetBackground(QWidget* w, int bgr) { SetGround(w, WindowsColor(bgr)); }

namespace {

QWidget* GroundWidget(QWidget* w) {
    auto* area = qobject_cast<QAbstractScrollArea*>(w);
    return area ? area->viewport() : w;
}

}  // namespace

void SetGround(QWidget* w, const QColor& colour) {
    QWidget* ground = GroundWidget(w);
    if (ground->palette().color(QPalette::Base) == colour) return;
    QPalette pal = ground->palette();
    pal.setColor(QPalette::Base, colour);
    ground->setPalette(pal);
}

QColor GroundOf(const QWidget* w) { return GroundWidget(const_cast<QWidget*>(w))->palette().color(QPalette::Base); }

const QPalette& SharedTextPalette(const QPalette& from, const QColor& text, bool selected) {
    static QHash<QPair<qint64, QPair<QRgb, bool>>, QPalette> palettes;
    const auto key = qMakePair(from.cacheKey(), qMakePair(text.rgba(), selected));
    auto found = palettes.find(key);
    if (found == palettes.end()) {
        QPalette palette = from;
        palette.setColor(QPalette::Text, text);
        if (selected) palette.setColor(QPalette::HighlightedText, text);
        found = palettes.insert(key, palette);
    }
    return *found;
}

namespace {

// A title in a colour of its own (the model's foreground) gets a palette changed for that title
// at each paint; the style caches the section's pixmap under the palette's key, and Qt's pixmap
// cache keeps every key it held. The section is drawn with the application's palette for the
// header instead; the colour tells the label's text, drawn apart.
class TTitleSectionStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
        if (element == CE_HeaderSection && header && widget) {
            QStyleOptionHeader section = *header;
            section.palette = QApplication::palette(widget);
            QProxyStyle::drawControl(element, &section, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace

QStyle* TitleSectionStyle() {
    // One for the program, gone with the application.
    static QPointer<TTitleSectionStyle> style;
    if (!style) {
        style = new TTitleSectionStyle;
        style->setParent(qApp);
    }
    return style;
}

namespace {

// Cells in one colour of text, from a palette built once (SharedTextPalette).
class TTextColourDelegate : public QStyledItemDelegate {
public:
    TTextColourDelegate(const QColor& colour, QObject* parent) : QStyledItemDelegate(parent), colour_(colour) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->widget) option->palette = SharedTextPalette(option->widget->palette(), colour_, false);
    }

private:
    QColor colour_;
};

}  // namespace

void SetCellTextColour(QAbstractItemView* grid, const QColor& colour) {
    grid->setItemDelegate(new TTextColourDelegate(colour, grid));
}

void SetTitleTextColour(QHeaderView* header, const QColor& colour) {
    header->setStyle(TitleSectionStyle());
    QPalette palette = header->palette();
    palette.setColor(QPalette::ButtonText, colour);
    header->setPalette(palette);
}

namespace {

// Draws every control of the widgets it is set on with one palette, built once: the style caches
// its pixmaps under the palette's key, which a palette set on each new widget would make new in
// every window.
class TSharedPaletteStyle : public QProxyStyle {
public:
    explicit TSharedPaletteStyle(QPalette palette) : palette_(std::move(palette)) {}
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const TWith with(option, palette_);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const TWith with(option, palette_);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const TWith with(option, palette_);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette&, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override {
        // A text without a role of its own is in the controls' text colour.
        QProxyStyle::drawItemText(painter, rect, flags, palette_, enabled, text,
                                  textRole == QPalette::NoRole ? QPalette::ButtonText : textRole);
    }

private:
    // The option drawn with the shared palette, and given its own back.
    class TWith {
    public:
        TWith(const QStyleOption* option, const QPalette& palette)
            : option_(const_cast<QStyleOption*>(option)), saved_(option ? option->palette : QPalette()) {
            if (option_) option_->palette = palette;
        }
        ~TWith() {
            if (option_) option_->palette = saved_;
        }
        TWith(const TWith&) = delete;
        TWith& operator=(const TWith&) = delete;

    private:
        QStyleOption* option_;
        QPalette saved_;
    };
    QPalette palette_;
};

}  // namespace

// The one style of `palette` for the program, built at its first use and gone with the application.
QStyle* SharedStyle(QPointer<TSharedPaletteStyle>& style, QPalette palette, bool yellow) {
    if (!style) {
        for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText})
            palette.setColor(role, QColor(0, 0, 128));
        if (yellow)
            for (QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window})
                palette.setColor(role, QColor(255, 255, 217));
        style = new TSharedPaletteStyle(palette);
        style->setParent(qApp);
    }
    return style;
}

QStyle* NavyOnYellowStyle() {
    static QPointer<TSharedPaletteStyle> style;
    return SharedStyle(style, QApplication::palette("QComboBox"), true);
}

QStyle* NavyTextStyle() {
    static QPointer<TSharedPaletteStyle> style;
    return SharedStyle(style, QApplication::palette("QLabel"), false);
}
