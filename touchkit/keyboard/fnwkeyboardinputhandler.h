#ifndef FNWKEYBOARDINPUTHANDLER_H
#define FNWKEYBOARDINPUTHANDLER_H

#include "qdfenwawidgets_export.h"

#include <QObject>

// What a caller of a shared input page listens to; the page relays its outcome here.
class QD_FENWAWIDGETS_EXPORT FNWKeyboardInputHandler : public QObject
{
    Q_OBJECT

public:
    explicit FNWKeyboardInputHandler(QObject *parent = nullptr);
    ~FNWKeyboardInputHandler() override;

    void emitSelect();
    void emitCancel();
    void emitSearch();
    void emitTextEdited(const QString &text);

Q_SIGNALS:
    void sigSelect();
    void sigCancel();
    void sigSearch();
    void sigTextEdited(QString text);
};

#endif // FNWKEYBOARDINPUTHANDLER_H
