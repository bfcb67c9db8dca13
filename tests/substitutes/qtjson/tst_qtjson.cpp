#include "qtjson.h"

#include <QtTest>

class tst_QtJson : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsesValidText_data();
    void parsesValidText();
    void rejectsMalformedText_data();
    void rejectsMalformedText();
};

void tst_QtJson::parsesValidText_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QVariant>("expected");

    QVariantMap answer;
    answer.insert(QStringLiteral("status"), QStringLiteral("deprecated"));
    answer.insert(QStringLiteral("upgradeLink"), QStringLiteral("https://example.org/x"));
    QTest::newRow("object of texts")
        << QStringLiteral("{\"status\": \"deprecated\", \"upgradeLink\": \"https://example.org/x\"}")
        << QVariant(answer);

    QTest::newRow("empty object") << QStringLiteral(" {} ") << QVariant(QVariantMap());

    QVariantList list{QVariant(1.5), QVariant(QStringLiteral("a\"b")), QVariant(true)};
    QTest::newRow("array of scalars") << QStringLiteral("[1.5, \"a\\\"b\", true]") << QVariant(list);

    QVariantMap inner;
    inner.insert(QStringLiteral("n"), 2.5);
    QVariantMap outer;
    outer.insert(QStringLiteral("list"), QVariantList{QVariant(inner), QVariant(QVariantList())});
    outer.insert(QStringLiteral("text"), QStringLiteral("\u00e9\n"));
    QTest::newRow("nesting") << QStringLiteral("{\"list\": [{\"n\": 2.5}, []], \"text\": \"\\u00e9\\n\"}")
                             << QVariant(outer);
}

void tst_QtJson::parsesValidText()
{
    QFETCH(QString, json);
    QFETCH(QVariant, expected);

    bool success = false;
    const QVariant result = QtJson::parse(json, success);
    QVERIFY(success);
    QCOMPARE(result, expected);
    QCOMPARE(result.type(), expected.type());
}

void tst_QtJson::rejectsMalformedText_data()
{
    QTest::addColumn<QString>("json");

    QTest::newRow("empty") << QString();
    QTest::newRow("not json") << QStringLiteral("<html>500</html>");
    QTest::newRow("unclosed object") << QStringLiteral("{\"status\": \"ok\"");
    QTest::newRow("trailing garbage") << QStringLiteral("{} x");
    QTest::newRow("missing value") << QStringLiteral("{\"status\": }");
    QTest::newRow("bare text") << QStringLiteral("\"deprecated\"");
    QTest::newRow("bare number") << QStringLiteral("42");
}

void tst_QtJson::rejectsMalformedText()
{
    QFETCH(QString, json);

    bool success = true;
    const QVariant result = QtJson::parse(json, success);
    QVERIFY(!success);
    QVERIFY(!result.isValid());
}

QTEST_GUILESS_MAIN(tst_QtJson)
#include "tst_qtjson.moc"
