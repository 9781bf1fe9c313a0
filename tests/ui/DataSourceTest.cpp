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

    // The rows a window shows: set, replaced by longer and shorter ones, a row changed in place,
    // emptied; short rows read as empty cells past their end.
    void aWindowsRowsKeepTheModelContract() {
        TRowTableModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTableView view;
        view.setModel(&model);
        using TRows = TRowTableModel::TRows;
        QCOMPARE(model.rowCount(), 0);
        auto rows = std::make_shared<TRows>(TRows{{"a", "1 2 3", "6"}, {"b"}});
        model.SetRows({"Drawing", "Numbers", "Sum"}, rows);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QString("Sum"));
        QCOMPARE(model.index(0, 2).data().toString(), QString("6"));
        QCOMPARE(model.index(1, 1).data().toString(), QString());
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        (*rows)[1] = {"b", "4 5 6", "15"};
        model.RowChanged(1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.index(1, 2).data().toString(), QString("15"));
        model.SetRows({"Value", "Frequency"}, std::make_shared<const TRows>(TRows{{"1", "2"}, {"2", "1"}, {"Total", "3"}}));
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.columnCount(), 2);
        model.Clear();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 2);
        model.RowChanged(0);  // no row: nothing to announce
        QCOMPARE(changed.count(), 1);
    }
};

QTEST_MAIN(DataSourceTest)
#include "DataSourceTest.moc"
