// A grid's model over a query, and one over a window's own rows, keep Qt's model contract
// through everything done to them.
#include "common/TestAppDir.h"
#include "platform/Dataset.h"
#include "widgets/TDataSource.h"
#include "widgets/U_RowTableModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class DataSourceTest : public QObject {
    Q_OBJECT

private slots:
    // A reset is announced while the model still shows the rows before it, and ends showing the
    // rows after it; the model tester checks the model at both times.
    void resetsAreAnnouncedBeforeTheQueryChanges() {
        TempDir dir;
        CreateDatabaseFromScript(dir / "t.mdb",
                                 "CREATE TABLE Tickets (ID INTEGER, Tickets TEXT, Tag TEXT);"
                                 "CREATE TABLE Other (A TEXT);"
                                 "INSERT INTO Tickets VALUES (1, '1 2 3', ''), (2, '4 5 6', 'x');"
                                 "INSERT INTO Other VALUES ('a');");
        TADOConnection conn;
        conn.Open(dir / "t.mdb");
        {
            TADOQuery query(&conn, "q");
            TDataSource source(&query);
            QAbstractItemModelTester tester(&source, QAbstractItemModelTester::FailureReportingMode::QtTest);
            QTableView view;
            view.setModel(&source);
            const auto shape = [&source] { return QString("%1x%2").arg(source.rowCount()).arg(source.columnCount()); };
            QStringList seen;  // the shape at each announcement, then at each reset
            connect(&source, &QAbstractItemModel::modelAboutToBeReset, this, [&] { seen << "before " + shape(); });
            connect(&source, &QAbstractItemModel::modelReset, this, [&] { seen << "after " + shape(); });

            const std::vector<std::pair<const char*, std::function<void()>>> steps{
                {"open",
                 [&] {
                     query.SetSQL("select * from Tickets");
                     query.Open();
                 }},
                {"refresh", [&] { query.Requery(); }},
                {"append",
                 [&] {
                     query.Append();
                     query.Fields(0).SetAsInteger(3);
                     query.Post();
                 }},
                {"delete",
                 [&] {
                     query.SetRecNo(1);
                     query.Delete();
                 }},
                {"reopen on another table",
                 [&] {
                     query.SetSQL("select * from Other");
                     query.Open();
                 }},
                {"close", [&] { query.Close(); }},
            };
            const std::vector<QStringList> expected{
                {"before 0x0", "after 2x3"},
                {"before 2x3", "after 0x3", "before 0x3", "after 2x3"},
                {"before 2x3", "after 3x3"},
                {"before 3x3", "after 2x3"},
                {"before 2x3", "after 0x3", "before 0x3", "after 1x1"},
                {"before 1x1", "after 0x1"},
            };
            for (size_t i = 0; i < steps.size(); ++i) {
                seen.clear();
                steps[i].second();
                QVERIFY2(seen == expected[i], qPrintable(QString("%1: %2").arg(steps[i].first, seen.join(", "))));
            }
        }
    }

    // The rows a window shows: set, replaced by longer and shorter ones, emptied; short rows
    // read as empty cells past their end.
    void aWindowsRowsKeepTheModelContract() {
        TRowTableModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTableView view;
        view.setModel(&model);
        using TRows = TRowTableModel::TRows;
        QCOMPARE(model.rowCount(), 0);
        model.SetRows({"Drawing", "Numbers", "Sum"}, std::make_shared<const TRows>(TRows{{"a", "1 2 3", "6"}, {"b"}}));
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QString("Sum"));
        QCOMPARE(model.index(0, 2).data().toString(), QString("6"));
        QCOMPARE(model.index(1, 1).data().toString(), QString());
        model.SetRows({"Value", "Frequency"}, std::make_shared<const TRows>(TRows{{"1", "2"}, {"2", "1"}, {"Total", "3"}}));
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.columnCount(), 2);
        model.Clear();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 2);
    }

    // A row the model sets is what its view shows: the view hears of that row, all its cells,
    // and of nothing else. Rows handed over change in place; rows shared with the window that
    // made them stay as that window has them. No such row: nothing changes.
    void aRowTheModelSetsIsShownAndOnlyThere() {
        using TRows = TRowTableModel::TRows;
        const TRows made{{"a", "1 2 3", "6"}, {"Next", "", ""}, {"c", "7 8 9", "24"}};
        const auto shared = std::make_shared<const TRows>(made);
        for (const bool handedOver : {true, false}) {
            const char* way = handedOver ? "handed over" : "shared";
            TRowTableModel model;
            QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
            QTableView view;
            view.setModel(&model);
            if (handedOver)
                model.SetRows({"Drawing", "Numbers", "Sum"}, made);
            else
                model.SetRows({"Drawing", "Numbers", "Sum"}, shared);
            QSignalSpy changed(view.model(), &QAbstractItemModel::dataChanged);
            model.SetRow(1, {"Next", "4 5", "9"});
            QVERIFY2(changed.count() == 1, way);
            QCOMPARE(changed[0][0].value<QModelIndex>(), view.model()->index(1, 0));
            QCOMPARE(changed[0][1].value<QModelIndex>(), view.model()->index(1, 2));
            QStringList shown;
            for (int r = 0; r < view.model()->rowCount(); ++r)
                for (int c = 0; c < view.model()->columnCount(); ++c)
                    shown << view.model()->index(r, c).data().toString();
            QVERIFY2(shown.join('|') == "a|1 2 3|6|Next|4 5|9|c|7 8 9|24", way);
            QVERIFY2(*shared == made, way);

            model.SetRow(-1, {"x"});
            model.SetRow(3, {"x"});
            QVERIFY2(changed.count() == 1, way);
            QVERIFY2(model.rowCount() == 3, way);
        }
    }
};

QTEST_MAIN(DataSourceTest)
#include "DataSourceTest.moc"
