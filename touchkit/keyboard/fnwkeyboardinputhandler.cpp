#include "fnwkeyboardinputhandler.h"

FNWKeyboardInputHandler::FNWKeyboardInputHandler(QObject *parent)
    : QObject(parent)
{
}

FNWKeyboardInputHandler::~FNWKeyboardInputHandler() = default;

void FNWKeyboardInputHandler::emitSelect()
{
    emit sigSelect();
}

void FNWKeyboardInputHandler::emitCancel()
{
    emit sigCancel();
}

void FNWKeyboardInputHandler::emitSearch()
{
    emit sigSearch();
}

void FNWKeyboardInputHandler::emitTextEdited(const QString &text)
{
    emit sigTextEdited(text);
}
