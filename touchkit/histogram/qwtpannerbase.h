#ifndef QWTPANNERBASE_H
#define QWTPANNERBASE_H

#include "qdfenwawidgets_export.h"

#include <qwt_interval.h>

#include <QWidget>

#include <memory>

class QCursor;

// Turns drags on the parent widget into displacement signals and short taps
// into clicks. Unlike Qwt's panner it neither grabs nor paints the parent.
class QD_FENWAWIDGETS_EXPORT QwtPannerBase : public QWidget
{
    Q_OBJECT

public:
    explicit QwtPannerBase(QWidget *parent);
    ~QwtPannerBase() override;

    void setMouseButton(int button, int modifiers = Qt::NoModifier);
    void getMouseButton(int &button, int &modifiers) const;
    void setAbortKey(int key, int modifiers = Qt::NoModifier);
    void getAbortKey(int &key, int &modifiers) const;

    void setCursor(const QCursor &cursor);
    const QCursor cursor() const;

    void setEnabled(bool on);
    bool isEnabled() const;

    void enableOrientations(bool on);
    void setOrientations(Qt::Orientations orientations);
    Qt::Orientations orientations() const;
    bool isOrientationEnabled(Qt::Orientation orientation) const;

    void setDxSignalThreshold(unsigned pixels);
    unsigned dxSignalThreshold() const;
    void setDySignalThreshold(unsigned pixels);
    unsigned dySignalThreshold() const;

    // Press-to-release times in milliseconds that count as a click, both borders included.
    void setClickDetectInterval(unsigned min, unsigned max);
    QwtInterval clickDetectInterval() const;

    bool eventFilter(QObject *object, QEvent *event) override;

Q_SIGNALS:
    void panned(int dx, int dy);
    void moved(int dx, int dy);
    void clicked(QPoint &pos);

protected:
    virtual void widgetMousePressEvent(QMouseEvent *event);
    virtual void widgetMouseReleaseEvent(QMouseEvent *event);
    virtual void widgetMouseMoveEvent(QMouseEvent *event);
    virtual void widgetKeyPressEvent(QKeyEvent *event);
    virtual void widgetKeyReleaseEvent(QKeyEvent *event);

private:
    QPoint constrained(const QPoint &pos) const;
    void showCursor(bool on);

    class PrivateData;
    std::unique_ptr<PrivateData> d_data;
};

#endif // QWTPANNERBASE_H
