// placeholder
#include <QTest>
class TestStoreFaults : public QObject {
    Q_OBJECT
};
QTEST_GUILESS_MAIN(TestStoreFaults)
#include "tst_store_faults.moc"
