/*
 * Defines the calls through which a page fills its header: texts, action buttons, page position
 * and application buttons. It is a plain abstract class, not a QObject, so a widget can take it as
 * a second base.
 */
#ifndef FNWPAGEHEADERINTERFACE_H
#define FNWPAGEHEADERINTERFACE_H

#include "qdfenwawidgets_export.h"

#include <QObject>
#include <QString>

class QStackedWidget;
class QWidget;

// What a page needs of its header, without knowing the widget.
class QD_FENWAWIDGETS_EXPORT FNWPageHeaderInterface
{
public:
    virtual void setTitle(const QString &title) = 0;
    virtual void setSubtitle(const QString &subtitle) = 0;
    virtual void setActionButton(QStackedWidget *widget) = 0;
    virtual void enableActionButton(bool enable) = 0;
    virtual void setActionButton2(QWidget *widget) = 0;
    virtual void enableActionButton2(bool enable) = 0;
    virtual void setNrOfPages(int pages) = 0;
    // Pages count from 0 in FNWPageIndicator.
    virtual void setCurrentPage(int page) = 0;
    virtual void addButton(QWidget *widget) = 0;
    virtual void removeAllButtons() = 0;

protected:
    // Never deleted through the interface.
    ~FNWPageHeaderInterface() = default;
};

// Gives the interface an identifier, so qobject_cast can find it on an object whose class lists it
// in Q_INTERFACES.
Q_DECLARE_INTERFACE(FNWPageHeaderInterface, "FNWPageHeaderInterface")

#endif // FNWPAGEHEADERINTERFACE_H
