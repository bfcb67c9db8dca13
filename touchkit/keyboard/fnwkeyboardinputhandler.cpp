/*
 * Turns each emit call straight into its signal and stores nothing, so a call made while no
 * receiver is connected is lost.
 */
#include "fnwkeyboardinputhandler.h"

FNWKeyboardInputHandler::FNWKeyboardInputHandler(QObject *parent)
    : QObject(parent)
{
}

FNWKeyboardInputHandler::~FNWKeyboardInputHandler() = default;

void FNWKeyboardInputHandler::emitSelect()
{
    Q_EMIT sigSelect();
}

void FNWKeyboardInputHandler::emitCancel()
{
    Q_EMIT sigCancel();
}

void FNWKeyboardInputHandler::emitSearch()
{
    Q_EMIT sigSearch();
}

void FNWKeyboardInputHandler::emitTextEdited(const QString &text)
{
    Q_EMIT sigTextEdited(text);
}
