/*
 * Checks how settings are stored as XML, by two routes. Some tests call the static writer and
 * reader on memory buffers and compare bytes or maps. Others save through a manager into a file in
 * a temporary directory and then read that file directly, so that a value held only in memory
 * cannot pass for a stored one. The tables with the suffix _data hold the rules of the format as
 * rows: nesting, escaping, depth and refusal. The remaining tests cover status reports, copies of
 * refused files and many managers in one process.
 */
#include "fnsettingobject.h"
#include "fnsettingsmanagerxml.h"
#include "messagecapture.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using SettingsMap = QSettings::SettingsMap;
Q_DECLARE_METATYPE(SettingsMap)

namespace {

// Gives the whole document as bytes, for exact comparison. The writer is always handed a list for
// the keys it leaves out: the caller's if there is one, otherwise a local list that is dropped
// here.
QByteArray written(const SettingsMap &map, QStringList *unwritten = nullptr)
{
    QStringList left;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    FNSettingsManagerXML::writeXmlFile(buffer, map, unwritten ? unwritten : &left);
    return buffer.data();
}

// Hands the caller's map to the reader as it is, so entries already in it take part in the result.
// Clear the map first when only the document's own entries are wanted.
bool read(const QByteArray &document, SettingsMap &map)
{
    QBuffer buffer;
    buffer.setData(document);
    buffer.open(QIODevice::ReadOnly);
    return FNSettingsManagerXML::readXmlFile(buffer, map);
}

// Reads the file itself: a second manager in this process would get Qt's cached map.
bool readFile(const QString &path, SettingsMap &map)
{
    // If the file cannot be opened, the reader is not called and the map stays as it was.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && FNSettingsManagerXML::readXmlFile(file, map);
}

// A file that cannot be opened gives the same empty array as an empty file, so a comparison with
// non-empty contents fails in both cases.
QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The checks return from this helper only: a failure is recorded, but the calling test runs on.
// The file is closed when the helper ends, so the contents are there for whoever opens the path
// next.
void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(contents), qint64(contents.size()));
}

// Builds a key of the given depth: 3 gives "p/p/p", which takes three nested elements below the
// root.
QString keyOfParts(int count)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << "p";
    return parts.join('/');
}

// Expected at the very start of each written document, line end included, because the format tests
// compare whole documents byte for byte.
const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot ending in _data is no test of
// its own: it fills the table from which the slot of the same name is run once per row. The tests
// that need files make their own temporary directory, so they do not depend on each other's files.
class tst_FNSettingsManagerXML : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writeFormat_data();
    void writeFormat();
    void valueWithSubkeysIsReported();
    void unwrittenKeysReportedUntilStored();
    void readRules_data();
    void readRules();
    void roundTripThroughTheManager();
    void invalidNamesAreEncoded();
    void valuesReadBackEqual_data();
    void valuesReadBackEqual();
    void writableValuesKeepTheirForm_data();
    void writableValuesKeepTheirForm();
    void backslashKeysWithEscapedValues_data();
    void backslashKeysWithEscapedValues();
    void deepNestingIsRefused_data();
    void deepNestingIsRefused();
    void depthLimitOfWriterAndReader_data();
    void depthLimitOfWriterAndReader();
    void refusedFileIsKept_data();
    void refusedFileIsKept();
    void firstReadSynchronises();
    void manyManagersInOneProcess();
};

void tst_FNSettingsManagerXML::writeFormat_data()
{
    // The third column lists the keys that the writer must report as left out. It is empty for
    // rows in which nothing has to be reported.
    QTest::addColumn<SettingsMap>("map");
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("unwritten");

    // Without entries the root is still written as a start and an end tag, with no line break
    // between them.
    QTest::newRow("empty map") << SettingsMap() << QByteArray(kDeclaration + "<settings></settings>\n")
                               << QStringList();
    // The map sorts "a/1" before "b", yet b is written first. The part "1" becomes _1, since an
    // XML name must not start with a digit.
    QTest::newRow("siblings reversed, digit escaped")
        << SettingsMap{{"a/1", "x"}, {"b", 2}}
        << QByteArray(kDeclaration + "<settings>\n\t<b>2</b>\n\t<a>\n\t\t<_1>x</_1>\n\t</a>\n</settings>\n")
        << QStringList();
    // Both keys go into a single a element. The reversed order holds inside it too: y comes before
    // x.
    QTest::newRow("shared prefix")
        << SettingsMap{{"a/x", 1}, {"a/y", 2}}
        << QByteArray(kDeclaration + "<settings>\n\t<a>\n\t\t<y>2</y>\n\t\t<x>1</x>\n\t</a>\n</settings>\n")
        << QStringList();
    // The digit rule works on a part in the middle of a key as well: 10 becomes the element _10
    // with children of its own.
    QTest::newRow("array entry") << SettingsMap{{"list/10/name", "n"}}
                                 << QByteArray(kDeclaration
                                               + "<settings>\n\t<list>\n\t\t<_10>\n\t\t\t<name>n</name>\n"
                                                 "\t\t</_10>\n\t</list>\n</settings>\n")
                                 << QStringList();
    // An element holds text or elements: the value is left out, and said to be.
    QTest::newRow("value that is also a prefix is lost")
        << SettingsMap{{"a", 1}, {"a/b", 2}}
        << QByteArray(kDeclaration + "<settings>\n\t<a>\n\t\t<b>2</b>\n\t</a>\n</settings>\n")
        << QStringList{"a"};
    // Splitting "//k//" at the slashes leaves k as the only part that is not empty. The key "/"
    // has no such part, so its value is neither written nor listed as unwritten.
    QTest::newRow("text escaped, empty parts dropped")
        << SettingsMap{{"//k//", "<&>"}, {"/", "none"}}
        << QByteArray(kDeclaration + "<settings>\n\t<k>&lt;&amp;&gt;</k>\n</settings>\n") << QStringList();
}

void tst_FNSettingsManagerXML::writeFormat()
{
    QFETCH(SettingsMap, map);
    QFETCH(QByteArray, document);
    QFETCH(QStringList, unwritten);
    QStringList left;
    QCOMPARE(written(map, &left), document);
    QCOMPARE(left, unwritten);
}

// The value was left out and the sync said it had saved everything.
void tst_FNSettingsManagerXML::valueWithSubkeysIsReported()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.xml");
    // Created before the manager so that it sees the messages of each sync. It gathers them for
    // the whole test, which is why the count further down goes from 1 to 2.
    MessageCapture capture;
    FNSettingsManagerXML manager(path, false);
    manager.setValue("a", "parent");
    manager.setValue("a/b", "child");
    manager.setValue("c", "kept");
    manager.sync();
    // FormatError does not mean that the save was abandoned: the file read below holds the other
    // two keys.
    QCOMPARE(manager.lastSyncStatus(), QSettings::FormatError);
    QCOMPARE(capture.texts(QtWarningMsg).filter("the key has subkeys: \"a\"").size(), 1);
    SettingsMap map;
    QVERIFY(readFile(path, map));
    QCOMPARE(map, (SettingsMap{{"a/b", "child"}, {"c", "kept"}}));

    // Every save that leaves it out says so.
    manager.setValue("c", "changed");
    // The changed c gives this sync something to write, so the writer meets the clash between a
    // and a/b again and warns a second time.
    manager.sync();
    QCOMPARE(manager.lastSyncStatus(), QSettings::FormatError);
    QCOMPARE(capture.texts(QtWarningMsg).filter("the key has subkeys: \"a\"").size(), 2);
    map.clear();
    QVERIFY(readFile(path, map));
    QCOMPARE(map, (SettingsMap{{"a/b", "child"}, {"c", "changed"}}));
}

// A second sync writes nothing, and said NoError although the file still lacked the value.
void tst_FNSettingsManagerXML::unwrittenKeysReportedUntilStored()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.xml");
    MessageCapture capture;
    FNSettingsManagerXML manager(path, false);
    manager.setValue("a", "parent");
    manager.setValue("a/b", "child");
    manager.setValue("c", "kept");
    manager.sync();
    QCOMPARE(manager.lastSyncStatus(), QSettings::FormatError);
    // Nothing was set since the last sync, so the error cannot come from a new write. It has to
    // come from what is remembered about the file.
    manager.sync();
    QCOMPARE(manager.lastSyncStatus(), QSettings::FormatError);
    // The remembered keys are looked up by file path, not through a manager object.
    QCOMPARE(FNSettingsManagerXML::unwrittenKeys(path), QStringList{"a"});

    // A plain QSettings object on the file sees the same, and its write of the other
    // keys succeeds.
    QSettings plain(path, FNSettingsManagerXML::format());
    plain.setValue("d", "added");
    plain.sync();
    // The plain object reports success although a is still missing from the file. Only the
    // manager's status and the list of unwritten keys tell of it.
    QCOMPARE(plain.status(), QSettings::NoError);
    // Another spelling of the same path has to find the same entry.
    QCOMPARE(FNSettingsManagerXML::unwrittenKeys(dir.path() + "/./settings.xml"), QStringList{"a"});
    SettingsMap map;
    QVERIFY(readFile(path, map));
    QCOMPARE(map, (SettingsMap{{"a/b", "child"}, {"c", "kept"}, {"d", "added"}}));

    // Once the subkey is gone, the next write stores the value and the report ends.
    plain.remove("a/b");
    // With a/b gone, a can hold text again. Its value "parent" was still known in memory, so this
    // write stores it without a new setValue.
    plain.sync();
    QVERIFY(FNSettingsManagerXML::unwrittenKeys(path).isEmpty());
    // The manager did not make the write that cured the clash, yet its next sync must see that the
    // list is now empty.
    manager.sync();
    QCOMPARE(manager.lastSyncStatus(), QSettings::NoError);
    map.clear();
    QVERIFY(readFile(path, map));
    QCOMPARE(map, (SettingsMap{{"a", "parent"}, {"c", "kept"}, {"d", "added"}}));
}

void tst_FNSettingsManagerXML::readRules_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("result");
    // For documents that are accepted, this column names only what the document adds. For refused
    // ones it is the complete expected map, including the entry that was there before.
    QTest::addColumn<SettingsMap>("map");

    QTest::newRow("empty root") << QByteArray(kDeclaration + "<settings/>") << true << SettingsMap();
    // The underscore is taken off only in front of a digit, the reverse of what the writer does:
    // _10 gives "10" and _1 gives "1".
    QTest::newRow("digit escape removed")
        << QByteArray("<settings><list><_10><name>n</name></_10><_1>one</_1></list></settings>") << true
        << SettingsMap{{"list/10/name", "n"}, {"list/1", "one"}};
    QTest::newRow("underscore without digit stays")
        << QByteArray("<settings><_x>1</_x></settings>") << true << SettingsMap{{"_x", "1"}};
    // Text made only of whitespace counts as empty too, as c shows. This is why the writer has to
    // escape values that consist of spaces.
    QTest::newRow("empty value is absent")
        << QByteArray("<settings><a></a><b/><c> \n\t</c></settings>") << true << SettingsMap();
    // The second top-level element would not be well-formed XML, but the reader has finished by
    // then.
    QTest::newRow("reading stops at the end of the root")
        << QByteArray("<settings><a>1</a></settings><b>2</b>") << true << SettingsMap{{"a", "1"}};
    // Text directly below the root has no key part, so it is stored under the empty key.
    QTest::newRow("text inside the root")
        << QByteArray("<settings>top<a>1</a></settings>") << true << SettingsMap{{"", "top"}, {"a", "1"}};
    // The comment splits the text into two pieces. They are not joined to "12": the second one
    // wins.
    QTest::newRow("later text replaces")
        << QByteArray("<settings><a>1<!-- c -->2</a></settings>") << true << SettingsMap{{"a", "2"}};
    // A wrong root is noticed before the map is touched, so the earlier entry survives. The
    // failures below come later and leave the map empty.
    QTest::newRow("other root") << QByteArray("<config><a>1</a></config>") << false
                                << SettingsMap{{"kept", "yes"}};
    // The entry a was complete before the document broke off, but it is dropped all the same: a
    // refused document gives no partial result.
    QTest::newRow("root not closed") << QByteArray("<settings><a>1</a>") << false << SettingsMap();
    QTest::newRow("not well-formed") << QByteArray("<settings><a>1</b></settings>") << false << SettingsMap();
    QTest::newRow("empty file") << QByteArray() << false << SettingsMap();
}

void tst_FNSettingsManagerXML::readRules()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, result);
    QFETCH(SettingsMap, map);
    // The reader adds to the map it is given; a failure at the end empties it.
    SettingsMap readBack{{"kept", "yes"}};
    // Adds the earlier entry to the expectation for accepted documents only; the rows for refused
    // ones already say whether it survives.
    if (result)
        map.insert("kept", "yes");
    QCOMPARE(read(document, readBack), result);
    QCOMPARE(readBack, map);
}

void tst_FNSettingsManagerXML::roundTripThroughTheManager()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.xml");
    {
        // The inner block ends this manager's life before the file is examined, which is what gets
        // the values written without a call of sync.
        FNSettingsManagerXML manager(path, false);
        manager.setValue("device/name", "Kessa");
        manager.setValue("device/serial", 1234);
        manager.setValue("ratio", 0.25);
        manager.beginWriteArray("sensors");
        // Twelve entries take the index to two digits, so the order of the keys as text differs
        // from the order of the numbers.
        for (int i = 0; i < 12; ++i) {
            manager.setArrayIndex(i);
            manager.setValue("id", QString("s%1").arg(i));
        }
        manager.endArray();
    }
    QVERIFY(QFile(path).size() > 0);

    FNSettingsManagerXML manager(path, false);
    QCOMPARE(manager.value("device/name"), QVariant("Kessa"));
    // Values come back as text; the typed reads convert them.
    QCOMPARE(manager.value("device/serial"), QVariant("1234"));
    // Starts with a value that is not the expected one, so a getValue that leaves it alone would
    // fail the comparison.
    int serial = 0;
    QVERIFY(manager.getValue("device/serial", serial));
    QCOMPARE(serial, 1234);
    double ratio = 0;
    QVERIFY(manager.getValue("ratio", ratio));
    QCOMPARE(ratio, 0.25);
    // The array was begun without a size, so the 12 has to come from what writing it stored.
    QCOMPARE(manager.beginReadArray("sensors"), 12);
    for (int i = 0; i < 12; ++i) {
        manager.setArrayIndex(i);
        QCOMPARE(manager.getValue("id"), QString("s%1").arg(i));
    }
    manager.endArray();
}

void tst_FNSettingsManagerXML::invalidNamesAreEncoded()
{
    // Parts that are no XML names used to make a file the reader rejects, losing all.
    const SettingsMap map{{"my key/x", "1"}, {"-dash", "2"}, {".dot", "3"}, {"ns:name", "4"},
                          {"1 a", "5"}, {"a<b>&c", "6"}, {"plain", "7"}, {"m\u00fcller", "8"},
                          {"9", "9"}};
    // Checks the form first: names that XML allows stay element names, a leading digit gets its
    // underscore, and a name such as "my key" moves into the key attribute of an element called _.
    const QByteArray document = written(map);
    QVERIFY2(document.contains("<plain>7</plain>"), document.constData());
    QVERIFY2(document.contains("<_9>9</_9>"), document.constData());
    // The umlaut is legal in an XML name, so it appears as its two UTF-8 bytes and not in a key
    // attribute.
    QVERIFY2(document.contains("<m\xc3\xbcller>8</m\xc3\xbcller>"), document.constData());
    QVERIFY2(document.contains("<_ key=\"my key\">"), document.constData());
    SettingsMap readBack;
    QVERIFY2(read(document, readBack), document.constData());
    QCOMPARE(readBack, map);

    // Characters that no attribute holds are escaped like values.
    const SettingsMap unwritable{{QString("a") + QChar(0x1) + "b/c", "1"},
                                 {QString("x/") + QChar(0xD800), QString("2") + QChar(0x2)},
                                 {QString("cr\r/lf\n/ /y"), "3"}};
    // Covers a control character in a key, a lone surrogate in a key whose value needs escaping
    // too, and line breaks and a single space as key parts. An XML parser turns a raw line break
    // in an attribute into a space, so these must not be written as they are.
    const QByteArray escaped = written(unwritable);
    // The reader adds to the map, so the entries of the first document would otherwise spoil the
    // comparison.
    readBack.clear();
    QVERIFY2(read(escaped, readBack), escaped.constData());
    QCOMPARE(readBack, unwritable);
}

void tst_FNSettingsManagerXML::valuesReadBackEqual_data()
{
    QTest::addColumn<QString>("value");
    // Together the two halves form one character, U+1F600. Alone or in the wrong order they are no
    // character and have no valid UTF-8 form.
    const QChar high(0xD83D);
    const QChar low(0xDE00);
    QTest::newRow("cut surrogate pair") << QString("ab") + high;
    QTest::newRow("lone low surrogate") << QString(low) + "x";
    QTest::newRow("reversed pair") << QString(low) + high;
    QTest::newRow("U+0001") << QString("a") + QChar(0x1) + "b";
    QTest::newRow("escape character") << QString(QChar(0x1b)) + "[0m";
    QTest::newRow("U+FFFE") << QString(QChar(0xFFFE));
    QTest::newRow("U+FFFF and NUL") << QString(QChar(0xFFFF)) + QChar(0) + "z";
    // XML parsers turn a raw CR, and the pair CR LF, into a single LF. Only an escaped CR comes
    // back unchanged.
    QTest::newRow("CR") << QString("line\r");
    QTest::newRow("CR LF") << QString("one\r\ntwo");
    // Written as it is, this would be read as an empty value and the key would vanish.
    QTest::newRow("space only") << QString(" ");
    QTest::newRow("whitespace only") << QString("\t\n  ");
    QTest::newRow("backslash with unwritable") << QString("C:\\u0041\\") + QChar(0x7);
    QTest::newRow("escape lookalike with CR") << QString("\\u00zz\\\\\r");
    // Escaping one character must not tear apart a valid pair that stands next to it.
    QTest::newRow("pair kept beside unwritable") << QString(high) + low + QChar(0x2);
}

// A value that XML text cannot hold used to break the file or lose characters;
// read back from the file, each is the same.
void tst_FNSettingsManagerXML::valuesReadBackEqual()
{
    QFETCH(QString, value);
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.xml");
    {
        FNSettingsManagerXML manager(path, false);
        manager.setValue("other", "kept");
        manager.setValue("group/value", value);
    }
    // The second key is part of the check: a difficult value must not harm its neighbours in the
    // file.
    SettingsMap map;
    QVERIFY(readFile(path, map));
    QCOMPARE(map, (SettingsMap{{"group/value", value}, {"other", "kept"}}));
}

void tst_FNSettingsManagerXML::writableValuesKeepTheirForm_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("plain") << QString("abc") << QByteArray("<k>abc</k>");
    QTest::newRow("markup") << QString("a<b&c>") << QByteArray("<k>a&lt;b&amp;c&gt;</k>");
    QTest::newRow("backslashes") << QString("C:\\dir\\u0041") << QByteArray("<k>C:\\dir\\u0041</k>");
    QTest::newRow("lines and tabs") << QString("a\n\tb") << QByteArray("<k>a\n\tb</k>");
    // Spaces around other text need no escape, since the value as a whole is not blank.
    QTest::newRow("padded") << QString("  x  ") << QByteArray("<k>  x  </k>");
    QTest::newRow("pair") << QString::fromUtf8("\xF0\x9F\x98\x80") << QByteArray("<k>\xF0\x9F\x98\x80</k>");
    QTest::newRow("empty") << QString("") << QByteArray("<k></k>");
    QTest::newRow("unwritable is marked") << QString("a") + QChar(0x1) + "\\"
                                          << QByteArray("<k escaped=\"true\">a\\u0001\\\\</k>");
}

// The box reads these files with the same library: what wrote well stays as it was.
void tst_FNSettingsManagerXML::writableValuesKeepTheirForm()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, text);
    const QByteArray document = written(SettingsMap{{"k", value}});
    QCOMPARE(document, QByteArray(kDeclaration + "<settings>\n\t" + text + "\n</settings>\n"));
}

void tst_FNSettingsManagerXML::backslashKeysWithEscapedValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("text");
    // The mark that an escaped value needs covers the key attribute too.
    QTest::newRow("escape lookalike") << QString("path\\u0041 x") << QString(" ")
                                      << QByteArray("<_ key=\"path\\\\u0041 x\" escaped=\"true\">\\u0020</_>");
    // The key holds two backslashes and is written with four, because the reader would turn an
    // unchanged pair into one.
    QTest::newRow("doubled backslash") << QString("a\\\\b") << QString("v") + QChar(0x1)
                                       << QByteArray("<_ key=\"a\\\\\\\\b\" escaped=\"true\">v\\u0001</_>");
    // Keys that the mark leaves as they are keep the form they always had.
    QTest::newRow("lone backslash") << QString("a\\b c") << QString(" ")
                                    << QByteArray("<_ key=\"a\\b c\" escaped=\"true\">\\u0020</_>");
    // The backslash stands right before the closing quote, which is harmless because a backslash
    // means nothing to XML itself.
    QTest::newRow("trailing backslash") << QString("dir\\") << QString("\t")
                                        << QByteArray("<_ key=\"dir\\\" escaped=\"true\">\\u0009</_>");
    QTest::newRow("no backslash") << QString("a b") << QString(" ")
                                  << QByteArray("<_ key=\"a b\" escaped=\"true\">\\u0020</_>");
    // The same key as in the first row, but its value needs no mark, so the backslash stays
    // single.
    QTest::newRow("plain value") << QString("path\\u0041 x") << QString("1")
                                 << QByteArray("<_ key=\"path\\u0041 x\">1</_>");
}

// A key part with a backslash used to read back unescaped when its value was escaped.
void tst_FNSettingsManagerXML::backslashKeysWithEscapedValues()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, text);
    // Uses the key at the top level and inside a group, so that both depths have to read back.
    const SettingsMap map{{key, value}, {"group/" + key, value}};
    const QByteArray document = written(map);
    // The tab and the line end tie the match to a complete line, so additional attributes or text
    // would make it fail.
    QVERIFY2(document.contains("\t" + text + "\n"), document.constData());
    SettingsMap readBack;
    QVERIFY2(read(document, readBack), document.constData());
    QCOMPARE(readBack, map);
}

void tst_FNSettingsManagerXML::deepNestingIsRefused_data()
{
    QTest::addColumn<QByteArray>("document");
    QByteArray open;
    QByteArray close;
    // Far beyond the 1000 levels that are accepted, so a reader that builds or frees its tree by
    // recursion would show it here.
    for (int i = 0; i < 50000; ++i) {
        open += "<a>";
        close += "</a>";
    }
    QTest::newRow("closed") << QByteArray("<settings>" + open + "x" + close + "</settings>");
    // No end tag ever follows, so the refusal has to work on the way down.
    QTest::newRow("never closed") << QByteArray("<settings>" + open + "x");
}

// Fifty thousand nested elements used to overflow the stack when the tree was freed.
void tst_FNSettingsManagerXML::deepNestingIsRefused()
{
    QFETCH(QByteArray, document);
    // Starts with an entry so that the empty map afterwards proves that the reader cleared it.
    SettingsMap map{{"kept", "no"}};
    QVERIFY(!read(document, map));
    QVERIFY(map.isEmpty());

    QTemporaryDir dir;
    const QString path = dir.filePath("deep.xml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(document);
    file.close();
    // The same document now comes in through a file: constructing the manager has to survive it
    // and simply finds no keys.
    FNSettingsManagerXML manager(path, false);
    QVERIFY(manager.allKeys().isEmpty());
}

void tst_FNSettingsManagerXML::depthLimitOfWriterAndReader_data()
{
    QTest::addColumn<int>("parts");
    QTest::addColumn<bool>("kept");
    // The rows sit on both sides of the limit: 1000 parts are the most that is kept. The root
    // element is not counted as a part.
    QTest::newRow("999 parts") << 999 << true;
    QTest::newRow("1000 parts") << 1000 << true;
    QTest::newRow("1001 parts") << 1001 << false;
}

// The reader took one level more than the writer wrote: such a key read well and
// was dropped without a word at the next save.
void tst_FNSettingsManagerXML::depthLimitOfWriterAndReader()
{
    QFETCH(int, parts);
    QFETCH(bool, kept);
    const QString key = keyOfParts(parts);
    MessageCapture capture;
    QStringList unwritten;
    // First half, the writer. The flat key beside the deep one shows that only the offending key
    // is dropped, with a warning and an entry in the list.
    const QByteArray document = written(SettingsMap{{key, "1"}, {"flat", "2"}}, &unwritten);
    QCOMPARE(capture.texts().join('\n').contains("key too deep"), !kept);
    QCOMPARE(unwritten, kept ? QStringList() : QStringList{key});
    SettingsMap map;
    // Reading succeeds in all rows, since a key that is too deep is not in the document at all.
    QVERIFY(read(document, map));
    const SettingsMap both{{key, "1"}, {"flat", "2"}};
    const SettingsMap flat{{"flat", "2"}};
    QCOMPARE(map, kept ? both : flat);

    // Second half, the reader. The document is built by hand because the writer would not produce
    // 1001 levels. Here the whole document is refused, so even flat is lost. Both limits must be
    // changed together.
    QByteArray nested = "<settings><flat>2</flat>";
    for (int i = 0; i < parts; ++i)
        nested += "<p>";
    nested += "1";
    for (int i = 0; i < parts; ++i)
        nested += "</p>";
    nested += "</settings>";
    map.clear();
    QCOMPARE(read(nested, map), kept);
    QCOMPARE(map, kept ? both : SettingsMap());
}

void tst_FNSettingsManagerXML::refusedFileIsKept_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::newRow("not well-formed") << QByteArray("<settings><a>1</b></settings>");
    QTest::newRow("other root") << QByteArray("<config><a>1</a></config>");
    QByteArray deep = "<settings>";
    // One level more than the reader accepts.
    for (int i = 0; i < 1001; ++i)
        deep += "<a>";
    QTest::newRow("too deep") << deep;
}

// A refused file used to be replaced by the next save: it stays beside the new one,
// each refused content once, and no copy replaces an earlier one.
void tst_FNSettingsManagerXML::refusedFileIsKept()
{
    QFETCH(QByteArray, document);
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.xml");
    // The added comment makes the bytes different while the document is still refused for the same
    // reason.
    const QByteArray second = document + "<!-- later -->";
    // Rounds 0 and 1 bring new contents and each leaves a copy, .refused and then .refused.2.
    // Round 2 repeats the contents of round 1, so it makes no third copy and gives no message.
    const QList<QByteArray> planted{document, second, second};
    for (int round = 0; round < planted.size(); ++round) {
        writeFile(path, planted.at(round));
        // Has to exist before the manager, since the file may be read and refused as early as in
        // its constructor.
        MessageCapture capture;
        FNSettingsManagerXML manager(path, false);
        manager.setValue("round", round);
        manager.sync();
        // Refusing the old contents is no error of the save: the new file is written and holds
        // only the new key.
        QCOMPARE(manager.lastSyncStatus(), QSettings::NoError);
        SettingsMap map;
        QVERIFY(readFile(path, map));
        QCOMPARE(map, (SettingsMap{{"round", QString::number(round)}}));
        QCOMPARE(capture.texts(QtWarningMsg).join('\n').contains("refused, kept as"), round < 2);
    }
    QCOMPARE(fileContents(path + ".refused"), document);
    QCOMPARE(fileContents(path + ".refused.2"), second);
    QVERIFY(!QFile::exists(path + ".refused.3"));
}

void tst_FNSettingsManagerXML::firstReadSynchronises()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.xml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<settings><k>1</k></settings>");
    file.close();

    FNSettingsManagerXML manager(path, false);
    // Changed after the settings object has read the file, before the first read.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The new value is one character longer, so the file differs in size even if its time stamp
    // does not change.
    file.write("<settings><k>22</k></settings>");
    file.close();
    // No sync is called here: the first read itself has to notice the changed file and give 22
    // instead of 1.
    QCOMPARE(manager.getValue("k"), QString("22"));
}

void tst_FNSettingsManagerXML::manyManagersInOneProcess()
{
    // Qt allows 16 custom formats per process; the format is registered once.
    QTemporaryDir dir;
    // Twenty managers exceed the limit of 16, so a registration for each manager would fail before
    // the loop ends.
    for (int i = 0; i < 20; ++i) {
        const QString path = dir.filePath(QString("s%1.xml").arg(i));
        {
            FNSettingsManagerXML manager(path, false);
            manager.setValue("index", i);
        }
        // Looks at the raw bytes, so a file written in some other format would not pass.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.readAll().contains(QString("<index>%1</index>").arg(i).toLatin1()), qPrintable(path));
    }
}

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_FNSettingsManagerXML)
#include "tst_fnsettingsmanagerxml.moc"
