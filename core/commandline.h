#ifndef COMMANDLINE_H
#define COMMANDLINE_H

#include "qdfenwacore_export.h"

#include <QHash>
#include <QString>
#include <QStringList>

// Parses a program's arguments against the options (flags) and arguments (a name
// followed by a value) it registered. Names match exactly, dashes included.
class QD_FENWACORE_EXPORT CommandLine
{
public:
    CommandLine();
    virtual ~CommandLine();

    void registerOption(const QString &name);
    void registerOption(const QString &name, const QString &alternative, const QString &description);
    void registerArgument(const QString &name, const QString &description);

    // Adds to what earlier calls found; the program path counts like any entry.
    void parse(const QStringList &arguments);

    bool hasOption(const QString &name) const;
    bool hasArgument(const QString &name) const;
    QString getArgument(const QString &name) const;
    bool empty() const;

    void showHelp();

private:
    QStringList takeOptions(const QStringList &arguments);
    void pairArguments(const QStringList &entries);
    QString descriptionOf(const QString &name) const;

    QHash<QString, QString> m_options;
    QHash<QString, QString> m_alternatives;
    QHash<QString, QString> m_arguments;
    QHash<QString, QString> m_descriptions;
    QHash<QString, bool> m_optionsFound;
    QHash<QString, QString> m_argumentsFound;
};

#endif // COMMANDLINE_H
