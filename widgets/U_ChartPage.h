#pragma once
// Chart parts the windows share: a value axis of whole numbers, and one page of points on a
// line series whose category axis names each point (a drawing label, say).
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetrics>
#include <QImage>
#include <QLineSeries>
#include <QList>
#include <QMargins>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QValueAxis>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <string>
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

// Names every n-th point of the page the axis holds, n as small as lets the names stand upright
// side by side in `width` pixels. The chart gives each name an equal share of its width (one share
// more than there are names) less a padding on both sides, and cuts a name to "..." that does not
// fit its share.
inline void NameCategoryPoints(QChart* chart, QCategoryAxis* axis, qreal width) {
    const QStringList labels = axis->property("pointLabels").toStringList();
    const QVariantList values = axis->property("pointValues").toList();
    const int count = static_cast<int>(labels.size());
    const QFontMetricsF metrics(axis->labelsFont());
    qreal widest = 0;
    for (const QString& label : labels) widest = std::max(widest, metrics.horizontalAdvance(label));
    constexpr qreal kPadding = 4;  // the chart's own, on each side of a name
    // A pixel for the chart's rounding, and a little air between neighbours.
    const qreal needed = std::ceil(widest) + 2 * kPadding + 4;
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

// Gives `chart` a bottom axis that names the points of `series` and a left axis of whole
// numbers; the names are thinned again whenever the plot's width changes.
inline QCategoryAxis* AttachCategoryAxes(QChart* chart, QLineSeries* series) {
    chart->setProperty("designMargins", QVariant::fromValue(chart->margins()));
    auto* axisX = new QCategoryAxis(chart);
    axisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    QFont small = axisX->labelsFont();
    small.setPointSize(7);
    axisX->setLabelsFont(small);
    auto* axisY = new QValueAxis(chart);
    axisY->setLabelFormat("%d");
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(axisX);
    series->attachAxis(axisY);
    ScaleWholeNumberAxis(axisY, 0, 0);
    QObject::connect(chart, &QChart::plotAreaChanged, axisX, [chart, axisX, axisY](const QRectF& area) {
        NameCategoryPoints(chart, axisX, area.width());
        axisY->setProperty("plotHeight", area.height());
        FitWholeNumberTicks(axisY);
    });
    return axisX;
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
