#include <QtTest>

class TstDialoge : public QObject {
    Q_OBJECT
};

QTEST_MAIN(TstDialoge)
#include "tst_dialoge.moc"
