/*
 * Sorts a list of command-line entries into flags and name-value pairs. Registration fills lookup
 * tables; parse() first takes the flags out and then pairs up what is left, and the queries read
 * only the results. So register before parsing: an entry unknown at that time is dropped without a
 * message.
 */
#include "commandline.h"

#include "fncorelogging_p.h"

CommandLine::CommandLine() = default;

CommandLine::~CommandLine() = default;

void CommandLine::registerOption(const QString &name)
{
    m_options.insert(name, QString());
}

void CommandLine::registerOption(const QString &name, const QString &alternative, const QString &description)
{
    m_options.insert(name, alternative);
    m_alternatives.insert(alternative, name);
    if (!description.isEmpty())
        m_descriptions.insert(name, description);
}

void CommandLine::registerArgument(const QString &name, const QString &description)
{
    m_arguments.insert(name, QString());
    if (!description.isEmpty())
        m_descriptions.insert(name, description);
}

void CommandLine::parse(const QStringList &arguments)
{
    // Options come out first, so an option never serves as an argument's value.
    pairArguments(takeOptions(arguments));
}

// An alternative is recorded under the option's main name, so hasOption() has to be asked for that
// one. The other entries are returned in their order.
QStringList CommandLine::takeOptions(const QStringList &arguments)
{
    QStringList rest;
    for (const QString &entry : arguments) {
        QString found;
        // An empty entry would stand for the option with an empty alternative name.
        if (!entry.isEmpty() && m_options.contains(entry))
            found = entry;
        else if (!entry.isEmpty() && m_alternatives.contains(entry))
            found = m_alternatives.value(entry);
        if (found.isEmpty())
            rest << entry;
        else
            m_optionsFound.insert(found, true);
    }
    return rest;
}

// With -o and -n registered, "-o -n x" gives -o the value "-n" and ignores x, because a consumed
// value is not looked at as a name. A name in last place has no value and is not recorded; of a
// repeated name the last value stays.
void CommandLine::pairArguments(const QStringList &entries)
{
    for (int i = 0; i < entries.size(); ++i) {
        if (m_arguments.contains(entries.at(i)) && i + 1 < entries.size()) {
            m_argumentsFound.insert(entries.at(i), entries.at(i + 1));
            ++i;
        }
    }
}

bool CommandLine::hasOption(const QString &name) const
{
    return m_optionsFound.contains(name);
}

bool CommandLine::hasArgument(const QString &name) const
{
    return m_argumentsFound.contains(name);
}

// Empty for an argument not found; hasArgument() tells that from an empty value.
QString CommandLine::getArgument(const QString &name) const
{
    return m_argumentsFound.value(name);
}

bool CommandLine::empty() const
{
    return m_optionsFound.isEmpty() && m_argumentsFound.isEmpty();
}

QString CommandLine::descriptionOf(const QString &name) const
{
    return m_descriptions.value(name, QStringLiteral("<no description>"));
}

// QHash has no fixed order, so the lines need not come out as registered.
void CommandLine::showHelp()
{
    qCDebug(lcCore) << "Help:";
    qCDebug(lcCore) << "-----";
    qCDebug(lcCore);
    qCDebug(lcCore) << "Available options:";
    for (auto it = m_options.constBegin(); it != m_options.constEnd(); ++it)
        qCDebug(lcCore) << it.key() << "or" << it.value() << descriptionOf(it.key());
    qCDebug(lcCore);
    qCDebug(lcCore) << "Available arguments:";
    for (auto it = m_arguments.constBegin(); it != m_arguments.constEnd(); ++it)
        qCDebug(lcCore) << it.key() << descriptionOf(it.key());
    qCDebug(lcCore);
}
