/*
 * Checks how a command line is split into registered options and arguments with values.
 * registerAll gives the parsing tests one common set of names; parse_data supplies lists of
 * entries with the names and values expected from them, and parse asks for the registered names
 * one by one. Two further tests cover repeated parsing and the printed help.
 */
#include "commandline.h"
#include "messagecapture.h"

#include <QtTest>

class tst_CommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void secondParseAdds();
    void showHelp();
};

namespace {

// The options o (alternative a), -v and -q (an empty alternative) and the arguments f and g.
void registerAll(CommandLine &line)
{
    line.registerOption("o", "a", "the option");
    line.registerOption("-v");
    line.registerOption("-q", QString(), "quiet");
    line.registerArgument("f", "the file");
    line.registerArgument("g", QString());
}

} // namespace

// found and values are parallel: the value at an index belongs to the argument name at the same
// index. An alternative counts under the option's first name, so the entry a is expected as o.
void tst_CommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QStringList>("values");

    QTest::newRow("alternative name") << QStringList{"program", "a"} << QStringList("o") << QStringList()
                                      << QStringList();
    QTest::newRow("argument with value") << QStringList{"program", "f", "data"} << QStringList()
                                         << QStringList("f") << QStringList("data");
    // The argument name is the last entry, so there is no value to take and f counts as absent.
    QTest::newRow("argument without value") << QStringList{"program", "f"} << QStringList() << QStringList()
                                            << QStringList();
    // The option o is removed before arguments are matched. That leaves f at the end without a
    // value, so o must not become its value.
    QTest::newRow("options taken out first") << QStringList{"program", "f", "o"} << QStringList("o")
                                             << QStringList() << QStringList();
    // f takes the next entry, g, as its value. That uses g up, so x is not assigned to it.
    QTest::newRow("argument name as value") << QStringList{"f", "g", "x"} << QStringList() << QStringList("f")
                                            << QStringList("g");
    QTest::newRow("dashes matched exactly") << QStringList{"program", "--v", "v", "-v"} << QStringList("-v")
                                            << QStringList() << QStringList();
    QTest::newRow("nothing matches") << QStringList{"program", "x", "--f"} << QStringList() << QStringList()
                                     << QStringList();
    // An empty entry used to stand for the option registered with an empty alternative.
    QTest::newRow("empty entry matches no option") << QStringList{"program", ""} << QStringList()
                                                   << QStringList() << QStringList();
    QTest::newRow("empty entry as a value") << QStringList{"program", "f", ""} << QStringList()
                                            << QStringList("f") << QStringList("");
    QTest::newRow("later value replaces") << QStringList{"f", "1", "o", "f", "2"} << QStringList("o")
                                          << QStringList("f") << QStringList("2");
}

void tst_CommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, options);
    QFETCH(QStringList, found);
    QFETCH(QStringList, values);
    CommandLine line;
    registerAll(line);
    line.parse(arguments);

    // The list includes a and --v, which no row expects: hasOption does not answer to an
    // alternative name, even when that name was on the line.
    for (const QString &name : QStringList{"o", "a", "-v", "--v", "-q"})
        QCOMPARE(line.hasOption(name), options.contains(name));
    for (const QString &name : QStringList{"f", "g"}) {
        const int index = found.indexOf(name);
        QCOMPARE(line.hasArgument(name), index >= 0);
        QCOMPARE(line.getArgument(name), index >= 0 ? values.at(index) : QString());
    }
    QCOMPARE(line.empty(), options.isEmpty() && found.isEmpty());
}

void tst_CommandLine::secondParseAdds()
{
    // parse adds to what earlier calls found: o from the first call must survive the second.
    CommandLine line;
    registerAll(line);
    line.parse({"program", "o"});
    line.parse({"program", "g", "value"});
    QVERIFY(line.hasOption("o"));
    QCOMPARE(line.getArgument("g"), QString("value"));
}

void tst_CommandLine::showHelp()
{
    CommandLine line;
    line.registerOption("o", "a", "the option");
    line.registerArgument("f", QString());
    MessageCapture capture;
    line.showHelp();
    // The null description of f is printed as <no description>.
    QCOMPARE(capture.texts(QtDebugMsg),
             QStringList({"Help:", "-----", "", "Available options:", "\"o\" or \"a\" \"the option\"", "",
                          "Available arguments:", "\"f\" \"<no description>\"", ""}));
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
