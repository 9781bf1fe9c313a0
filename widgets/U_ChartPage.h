#pragma once
// Chart parts the windows share: a value axis of whole numbers, and one page of points on a
// line series whose category axis names each point (a drawing label, say).
#include <QCategoryAxis>
#include <QLineSeries>
#include <QList>
#include <QPointF>
#include <QString>
#include <QValueAxis>

#include <algorithm>
#include <string>
#include <vector>

// From min(0, low) to a little above `high`, so the highest point's mark fits, with ticks at
// 1, 2 or 5 times a power of ten, about five of them.
inline void ScaleWholeNumberAxis(QValueAxis* axis, long long low, long long high) {
    const double bottom = static_cast<double>(std::min<long long>(0, low));
    const double top = static_cast<double>(high);
    const double upper = top + std::max(1.0, (top - bottom) * 0.15);
    double step = 1;
    for (int i = 0; (upper - bottom) / step > 6; ++i) step *= (i % 3 == 1) ? 2.5 : 2;
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    // The interval is set before the range, so a wide range never meets a narrow interval.
    axis->setTickInterval(std::max(step, axis->tickInterval()));
    axis->setRange(bottom, upper);
    axis->setTickInterval(step);
}

// Points first..end-1 of `points` (each with X, Y and a text Label) become the series, each
// named on the axis by its label; only that page is laid out.
template <class Point>
void ShowCategoryPoints(QLineSeries* series, QCategoryAxis* axis, const std::vector<Point>& points, int first,
                        int end) {
    QList<QPointF> shown;
    shown.reserve(std::max(0, end - first));
    if (axis)
        for (const QString& label : axis->categoriesLabels()) axis->remove(label);
    for (int i = first; i < end; ++i) {
        const Point& p = points[static_cast<size_t>(i)];
        shown.append(QPointF(p.X, static_cast<double>(p.Y)));
        if (axis) {
            // Category labels must be unique; equal labels are told apart by an invisible suffix.
            QString label = QString::fromStdString(p.Label);
            while (axis->categoriesLabels().contains(label)) label += QChar(0x200B);
            axis->append(label, p.X);
        }
    }
    series->replace(shown);
    if (!axis) return;
    if (first < end)
        axis->setRange(points[static_cast<size_t>(first)].X - 0.5, points[static_cast<size_t>(end - 1)].X + 0.5);
    else
        axis->setRange(0, 1);
    axis->setStartValue(axis->min());
}
