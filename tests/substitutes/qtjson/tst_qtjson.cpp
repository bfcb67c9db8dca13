/*
 * Feeds JSON texts to QtJson::parse() and checks both of its answers, the returned QVariant and
 * the success flag passed by reference. Valid texts must give the expected tree of maps, lists and
 * scalars; malformed ones must clear the flag and give an invalid QVariant. Each test first sets
 * the flag to the opposite of what it expects, so a parse that left it alone would be noticed.
 */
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

    // The spaces around the braces are part of the case: blanks outside the value are allowed,
    // unlike the "x" in the row for trailing garbage.
    QTest::newRow("empty object") << QStringLiteral(" {} ") << QVariant(QVariantMap());

    QVariantList list{QVariant(1.5), QVariant(QStringLiteral("a\"b")), QVariant(true)};
    QTest::newRow("array of scalars") << QStringLiteral("[1.5, \"a\\\"b\", true]") << QVariant(list);

    QVariantMap inner;
    inner.insert(QStringLiteral("n"), 2.5);
    QVariantMap outer;
    outer.insert(QStringLiteral("list"), QVariantList{QVariant(inner), QVariant(QVariantList())});
    // Here stand the real character and a real line feed, while the JSON text in the row "nesting"
    // holds their escapes, so the parser has to decode them.
    outer.insert(QStringLiteral("text"), QStringLiteral("\u00e9\n"));
    // The key "a" occurs four times in this text but no more than once in any one object, so the
    // refusal of duplicate keys must not strike here. Whole numbers are expected as doubles.
    QVariantMap sameKeysApart;
    sameKeysApart.insert(QStringLiteral("a"), QVariantMap{{QStringLiteral("a"), 1.0}});
    sameKeysApart.insert(QStringLiteral("b"), QVariantList{QVariant(QVariantMap{{QStringLiteral("a"), 2.0}}),
                                                          QVariant(QVariantMap{{QStringLiteral("a"), 3.0}})});
    QTest::newRow("one key in different objects")
        << QStringLiteral("{\"a\": {\"a\": 1}, \"b\": [{\"a\": 2}, {\"a\": 3}]}") << QVariant(sameKeysApart);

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
    // Two QVariants of different types can compare equal after a conversion, so the type is
    // checked separately.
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
    // A text or a number is refused as the outermost value, though both are accepted inside an
    // array or object.
    QTest::newRow("bare text") << QStringLiteral("\"deprecated\"");
    QTest::newRow("bare number") << QStringLiteral("42");
    // Qt's parser leaks the first value of a duplicate key that is an object or an array.
    QTest::newRow("duplicate key, first value an object") << QStringLiteral("{\"W\":{\"u\":2},\"W\":\"\"}");
    QTest::newRow("duplicate key, first value an array") << QStringLiteral("{\"W\":[1],\"W\":1}");
    // Duplicates are refused whatever their values are, not only when the first is an object or
    // array.
    QTest::newRow("duplicate key of texts") << QStringLiteral("{\"status\": \"a\", \"status\": \"b\"}");
    // The repeated "b" sits in an object within an object within an array, so the search for
    // duplicates has to reach every depth.
    QTest::newRow("duplicate key nested in an array")
        << QStringLiteral("[1, {\"a\": {\"b\": 1, \"c\": [], \"b\": 2}}]");
    QTest::newRow("duplicate key written with an escape") << QStringLiteral("{\"W\": [], \"\\u0057\": 1}");
}

void tst_QtJson::rejectsMalformedText()
{
    QFETCH(QString, json);

    bool success = true;
    const QVariant result = QtJson::parse(json, success);
    QVERIFY(!success);
    // An invalid QVariant differs from an empty map, which is what the valid text "{}" gives.
    QVERIFY(!result.isValid());
}

QTEST_GUILESS_MAIN(tst_QtJson)
#include "tst_qtjson.moc"
