#pragma once
// Chart parts the windows share: a value axis of whole numbers, one page of points on a line
// series whose category axis names each point (a drawing label, say), and bars named whole.
#include <QAbstractBarSeries>
#include <QAbstractSeries>
#include <QBarCategoryAxis>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetrics>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLineSeries>
#include <QList>
#include <QMargins>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QTransform>
#include <QValueAxis>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Ticks at 1, 2 or 5 times a power of ten over the axis's range, as many as the plot's height
// holds labels: a label without room for its height is shown by the chart as "…".
inline void FitWholeNumberTicks(QValueAxis* axis) {
    const double bottom = axis->min(), upper = axis->max();
    const qreal height = axis->property("plotHeight").toReal();
    int most = 7;
    if (height > 0)
        most = std::clamp(static_cast<int>(height / (QFontMetricsF(axis->labelsFont()).height() + 8)), 2, 7);
    double step = 1;
    for (int i = 0; (upper - bottom) / step > most - 1; ++i) step *= (i % 3 == 1) ? 2.5 : 2;
    if (axis->tickType() == QValueAxis::TicksDynamic && axis->tickInterval() == step) return;
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
}

// From min(0, low) to well above `high`, so the highest point's value label stays inside the
// plot, with whole-number ticks.
inline void ScaleWholeNumberAxis(QValueAxis* axis, long long low, long long high) {
    const double bottom = static_cast<double>(std::min<long long>(0, low));
    const double top = static_cast<double>(high);
    const double upper = top + std::max(1.0, (top - bottom) * 0.3);
    // A wide interval first, so a wide range never meets a narrow interval.
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickInterval(std::max(axis->tickInterval(), upper - bottom));
    axis->setRange(bottom, upper);
    FitWholeNumberTicks(axis);
}

// The size of the largest of `labels` as a chart's axis lays them out: a text item with a margin
// of half a pixel, turned by `angle` degrees.
inline QSizeF LargestAxisLabel(const QFont& font, const QStringList& labels, int angle) {
    QGraphicsTextItem item;
    item.document()->setDocumentMargin(0.5);
    item.setFont(font);
    QSizeF largest(0, 0);
    for (const QString& label : labels) {
        item.setHtml(label);
        const QSizeF size = QTransform().rotate(angle).mapRect(item.boundingRect()).size();
        largest = largest.expandedTo(size);
    }
    return largest;
}

// Names every n-th point of the page the axis holds, n as small as lets the names stand upright
// side by side in `width` pixels. The chart gives each name an equal share of its width (one share
// more than there are names) less a padding on both sides, and cuts a name to "..." that does not
// fit its share.
inline void NameCategoryPoints(QChart* chart, QCategoryAxis* axis, qreal width) {
    const QStringList labels = axis->property("pointLabels").toStringList();
    const QVariantList values = axis->property("pointValues").toList();
    const int count = static_cast<int>(labels.size());
    const qreal widest = LargestAxisLabel(axis->labelsFont(), labels, 0).width();
    constexpr qreal kPadding = 4;  // the chart's own, on each side of a name
    // A pixel for the chart's rounding, and a little air between neighbours.
    const qreal needed = std::ceil(widest) + 2 * kPadding + 3;
    int every = 1;
    while (width > 0 && every < count && width / ((count - 1) / every + 2) < needed) ++every;
    if (axis->property("namedEvery").toInt() != every) {
        axis->setProperty("namedEvery", every);
        for (const QString& label : axis->categoriesLabels()) axis->remove(label);
        // The newest point always keeps its name; the thinning counts back from it.
        for (int i = count > 0 ? (count - 1) % every : 0; i < count; i += every) {
            // Category labels must be unique; equal labels are told apart by an invisible suffix.
            QString label = labels[i];
            while (axis->categoriesLabels().contains(label)) label += QChar(0x200B);
            axis->append(label, values[i].toReal());
        }
        axis->setStartValue(axis->min());
    }
    // The newest and the oldest name stand centred on points half a slot inside the plot: the
    // chart's sides make room for what reaches beyond.
    if (!chart || count == 0 || width <= 0) return;
    const qreal slot = width / count;
    const int first = (count - 1) % every;
    const QRectF plot = chart->plotArea();
    const QMargins design = chart->property("designMargins").value<QMargins>();
    const QMargins now = chart->margins();
    const auto room = [&](qreal reach, qreal free, int margin, int least) {
        // `free`: the room beside the plot now, of which `margin` is the chart's margin.
        return std::max(least, static_cast<int>(std::ceil(reach - (free - margin))) + 2);
    };
    const int left = room(widest / 2 - (first + 0.5) * slot, plot.left(), now.left(), design.left());
    const int right = room(widest / 2 - slot / 2, chart->size().width() - plot.right(), now.right(), design.right());
    if (left != now.left() || right != now.right()) chart->setMargins(QMargins(left, now.top(), right, now.bottom()));
}

// A line of values: the series' colour, a square mark on each point and the value above it.
inline void MarkLinePoints(QLineSeries* series, const QColor& colour) {
    series->setColor(colour);
    constexpr int kMark = 7;
    QImage marker(kMark, kMark, QImage::Format_ARGB32);
    marker.fill(colour);
    series->setMarkerSize(kMark);
    series->setLightMarker(marker);
    // Qt 6.4 draws a line's marks only where its points are shown; the image takes their place.
    series->setPointsVisible(true);
    series->setPointLabelsVisible(true);
    series->setPointLabelsFormat("@yPoint");
    series->setPointLabelsClipping(true);
}

// Gives `chart` the title `title`, broken into lines where it is wider than the chart, so that no
// part of it is cut; the lines are laid out again as the chart is resized.
inline void SetWholeTitle(QChart* chart, const QString& title) {
    chart->setProperty("wholeTitle", title);
    const auto fit = [chart] {
        const QString whole = chart->property("wholeTitle").toString();
        const QFontMetricsF metrics(chart->titleFont());
        // The plot's width: the title's own room, less what the chart's layout keeps beside it.
        const qreal width = chart->plotArea().width();
        if (width <= 0 || metrics.horizontalAdvance(whole) <= width) {
            if (chart->title() != whole) chart->setTitle(whole);
            return;
        }
        QStringList lines{QString()};
        for (const QString& word : whole.split(' ')) {
            const QString longer = lines.back().isEmpty() ? word : lines.back() + ' ' + word;
            if (!lines.back().isEmpty() && metrics.horizontalAdvance(longer) > width)
                lines << word;
            else
                lines.back() = longer;
        }
        for (QString& line : lines) line = line.toHtmlEscaped();
        const QString broken = lines.join("<br>");
        if (chart->title() != broken) chart->setTitle(broken);
    };
    if (!chart->property("titleFitted").toBool()) {
        chart->setProperty("titleFitted", true);
        QObject::connect(chart, &QGraphicsWidget::geometryChanged, chart, fit);
    }
    fit();
}

// Gives `chart` a left axis of whole numbers for `series`, its ticks spaced anew whenever the
// plot's height changes.
inline QValueAxis* AttachWholeNumberAxis(QChart* chart, QAbstractSeries* series) {
    auto* axisY = new QValueAxis(chart);
    axisY->setLabelFormat("%d");
    chart->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(axisY);
    ScaleWholeNumberAxis(axisY, 0, 0);
    QObject::connect(chart, &QChart::plotAreaChanged, axisY, [axisY](const QRectF& area) {
        axisY->setProperty("plotHeight", area.height());
        FitWholeNumberTicks(axisY);
    });
    return axisY;
}

// The point size of names set small so that more of them stand whole side by side.
constexpr int kSmallAxisLabelPoints = 7;

// Gives `chart` a bottom axis that names the points of `series` and a left axis of whole
// numbers; the names are thinned again whenever the plot's width changes.
inline QCategoryAxis* AttachCategoryAxes(QChart* chart, QLineSeries* series) {
    chart->setProperty("designMargins", QVariant::fromValue(chart->margins()));
    auto* axisX = new QCategoryAxis(chart);
    axisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    QFont small = axisX->labelsFont();
    small.setPointSize(kSmallAxisLabelPoints);
    axisX->setLabelsFont(small);
    chart->addAxis(axisX, Qt::AlignBottom);
    series->attachAxis(axisX);
    QObject::connect(chart, &QChart::plotAreaChanged, axisX,
                     [chart, axisX](const QRectF& area) { NameCategoryPoints(chart, axisX, area.width()); });
    AttachWholeNumberAxis(chart, series);
    return axisX;
}

// Which of `count` bars `slot` pixels wide are named when the widest name is `wide` pixels along
// the axis: every k-th from the first bar to the last, k as small as keeps the names apart. The
// axis hides a name at either end that is wider than its bar: the names then run between the
// nearest bars whose names lie within the plot.
inline std::vector<bool> NamedBars(int count, qreal slot, qreal wide) {
    std::vector<bool> named(static_cast<size_t>(std::max(0, count)), slot <= 0);
    if (slot <= 0) return named;
    constexpr qreal kAir = 4;  // between neighbours, and for the chart's rounding
    const int every = std::max(1, static_cast<int>(std::ceil((wide + kAir) / slot)));
    const int first = std::max(0, static_cast<int>(std::ceil((wide + 1) / (2 * slot) - 0.5)));
    const int last = count - 1 - first;
    int at = -1;
    for (int i = first; i <= last; i += every) named[static_cast<size_t>(at = i)] = true;
    // The last keeps its name in place of the one fewer than k bars before it.
    if (at > first && at != last) {
        named[static_cast<size_t>(at)] = false;
        named[static_cast<size_t>(last)] = true;
    }
    return named;
}

// Names the bars on `axis` by its `barLabels`, one per bar, each name shown whole under its bar
// and clear of its neighbours: all of them upright in the axis's own font when they fit, else in
// a smaller font, upright or, where the chart is high enough, turned; else every k-th of them in
// the one of these that names the first and the last bar and, next, the most bars.
inline void NameBars(QChart* chart, QBarCategoryAxis* axis) {
    const QStringList labels = axis->property("barLabels").toStringList();
    const int count = static_cast<int>(labels.size());
    const qreal slot = count > 0 && chart ? chart->plotArea().width() / count : 0;
    const QFont own = axis->property("ownFont").value<QFont>();
    QFont small = own;
    if (own.pointSize() > kSmallAxisLabelPoints) small.setPointSize(kSmallAxisLabelPoints);
    struct Way {
        QFont font;
        int angle = 0;
        std::vector<bool> named;
        std::pair<bool, long> Reads() const {
            return {!named.empty() && named.front() && named.back(), std::count(named.begin(), named.end(), true)};
        }
    };
    std::optional<Way> best;
    for (const auto& [font, angle] : {std::pair{own, 0}, std::pair{small, 0}, std::pair{small, -90}}) {
        const QSizeF largest = LargestAxisLabel(font, labels, angle);
        // A turned name stands as high as it is long.
        if (angle != 0 && largest.height() > chart->size().height() / 5) continue;
        Way way{font, angle, NamedBars(count, slot, largest.width())};
        if (!best || way.Reads() > best->Reads()) best = way;
        if (way.Reads().second == count) break;
    }
    QStringList names;
    for (int i = 0; i < count; ++i) {
        // The axis takes each name once: an unnamed bar's is as many invisible spaces as it needs.
        QString name = best->named[static_cast<size_t>(i)] ? labels[i] : QString(i + 1, QChar(0x200B));
        while (names.contains(name)) name += QChar(0x200B);
        names << name;
    }
    if (axis->labelsFont() != best->font) axis->setLabelsFont(best->font);
    if (axis->labelsAngle() != best->angle) axis->setLabelsAngle(best->angle);
    if (axis->categories() != names) {
        axis->clear();
        axis->append(names);
    }
}

// Gives `chart` a bottom axis that names the bars of `series` and a left axis of whole numbers;
// the names are laid out again whenever the plot's size changes.
inline QBarCategoryAxis* AttachBarAxes(QChart* chart, QAbstractBarSeries* series) {
    auto* axisX = new QBarCategoryAxis(chart);
    // The axis cuts a name to "..." that is wider than the chart's width over two more than there
    // are bars, unnamed bars included, so no thinning would give a name more room: NameBars keeps
    // the names whole and apart instead.
    axisX->setTruncateLabels(false);
    chart->addAxis(axisX, Qt::AlignBottom);
    axisX->setProperty("ownFont", axisX->labelsFont());
    series->attachAxis(axisX);
    QObject::connect(chart, &QChart::plotAreaChanged, axisX, [chart, axisX] { NameBars(chart, axisX); });
    AttachWholeNumberAxis(chart, series);
    return axisX;
}

// `labels`, one per bar of `chart`, become the names under its bars.
inline void ShowBarNames(QChart* chart, QBarCategoryAxis* axis, const QStringList& labels) {
    axis->setProperty("barLabels", labels);
    NameBars(chart, axis);
}

// Points first..end-1 of `points` (each with X, Y and a text Label) become the series, named
// on the axis by their labels; only that page is laid out.
template <class Point>
void ShowCategoryPoints(QLineSeries* series, QCategoryAxis* axis, const std::vector<Point>& points, int first,
                        int end) {
    QList<QPointF> shown;
    QStringList labels;
    QVariantList values;
    shown.reserve(std::max(0, end - first));
    for (int i = first; i < end; ++i) {
        const Point& p = points[static_cast<size_t>(i)];
        shown.append(QPointF(p.X, static_cast<double>(p.Y)));
        labels.append(QString::fromStdString(p.Label));
        values.append(static_cast<qreal>(p.X));
    }
    series->replace(shown);
    // A point's value label stands above it, outside the area the series says it paints, so
    // the view would leave the old labels on screen: the whole chart is painted again.
    if (series->chart()) series->chart()->update();
    if (!axis) return;
    if (first < end)
        axis->setRange(points[static_cast<size_t>(first)].X - 0.5, points[static_cast<size_t>(end - 1)].X + 0.5);
    else
        axis->setRange(0, 1);
    axis->setProperty("pointLabels", labels);
    axis->setProperty("pointValues", values);
    axis->setProperty("namedEvery", 0);
    NameCategoryPoints(series->chart(), axis, series->chart() ? series->chart()->plotArea().width() : 0);
}
