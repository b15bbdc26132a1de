// placeholder
#include <QTest>
class TestStoreKills : public QObject {
    Q_OBJECT
};
QTEST_GUILESS_MAIN(TestStoreKills)
#include "tst_store_kills.moc"
