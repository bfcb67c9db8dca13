/*
 * Watches the events of the parent widget through an event filter and turns them into the signals
 * moved, panned and clicked. A press records the position and time and stretches the panner over
 * the parent, so that rect() is the area in which later positions count. A move past a threshold
 * emits moved and makes its position the new reference. The release then emits panned for what is
 * left, or clicked if nothing was moved and the button was held for a fitting time.
 */
#include "qwtpannerbase.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>

class QwtPannerBase::PrivateData
{
public:
    int button = Qt::LeftButton;
    int buttonState = Qt::NoModifier;
    int abortKey = Qt::Key_Escape;
    int abortKeyState = Qt::NoModifier;
    // Reference for the next displacement: the press position at first, then the position of the
    // last moved signal.
    QPoint initialPos;
    // Last position handled; a move that equals it once constrained is skipped.
    QPoint pos;
    bool moved = false;
    // Valid from press to release only, which is how a release without a press is recognised.
    QElapsedTimer pressTime;
    QwtInterval clickDetectInterval{100.0, 1000.0};
    // Null until setCursor() is called; as long as it is, showCursor() leaves the parent alone.
    std::unique_ptr<QCursor> cursor;
    std::unique_ptr<QCursor> restoreCursor;
    bool hasCursor = false;
    bool isEnabled = false;
    bool orientationsEnabled = true;
    Qt::Orientations orientations = Qt::Horizontal | Qt::Vertical;
    quint32 dxSignalThreshold = 0;
    quint32 dySignalThreshold = 0;
};

QwtPannerBase::QwtPannerBase(QWidget *parent)
    : QWidget(parent)
    , d_data(new PrivateData)
{
    // Mouse events go past the panner to the parent, where the event filter picks them up.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // isEnabled starts as false, so this call really installs the filter. Without a parent only
    // the flag is set.
    setEnabled(true);
}

QwtPannerBase::~QwtPannerBase() = default;

void QwtPannerBase::setMouseButton(int button, int modifiers)
{
    d_data->button = button;
    d_data->buttonState = modifiers;
}

void QwtPannerBase::getMouseButton(int &button, int &modifiers) const
{
    button = d_data->button;
    modifiers = d_data->buttonState;
}

void QwtPannerBase::setAbortKey(int key, int modifiers)
{
    d_data->abortKey = key;
    d_data->abortKeyState = modifiers;
}

void QwtPannerBase::getAbortKey(int &key, int &modifiers) const
{
    key = d_data->abortKey;
    modifiers = d_data->abortKeyState;
}

void QwtPannerBase::setCursor(const QCursor &cursor)
{
    d_data->cursor.reset(new QCursor(cursor));
}

const QCursor QwtPannerBase::cursor() const
{
    if (d_data->cursor)
        return *d_data->cursor;
    if (parentWidget())
        return parentWidget()->cursor();
    return QCursor();
}

// Hides QWidget::setEnabled(), which is not virtual: this one switches the event filter and leaves
// the enabled state of the widget as it is.
void QwtPannerBase::setEnabled(bool on)
{
    if (d_data->isEnabled == on)
        return;
    d_data->isEnabled = on;
    QWidget *w = parentWidget();
    if (!w)
        return;
    if (on)
        w->installEventFilter(this);
    else
        w->removeEventFilter(this);
}

bool QwtPannerBase::isEnabled() const
{
    return d_data->isEnabled;
}

void QwtPannerBase::enableOrientations(bool on)
{
    d_data->orientationsEnabled = on;
}

void QwtPannerBase::setOrientations(Qt::Orientations orientations)
{
    d_data->orientations = orientations;
}

Qt::Orientations QwtPannerBase::orientations() const
{
    return d_data->orientations;
}

bool QwtPannerBase::isOrientationEnabled(Qt::Orientation orientation) const
{
    return d_data->orientationsEnabled && (d_data->orientations & orientation);
}

void QwtPannerBase::setDxSignalThreshold(unsigned pixels)
{
    d_data->dxSignalThreshold = pixels;
}

unsigned QwtPannerBase::dxSignalThreshold() const
{
    return d_data->dxSignalThreshold;
}

void QwtPannerBase::setDySignalThreshold(unsigned pixels)
{
    d_data->dySignalThreshold = pixels;
}

unsigned QwtPannerBase::dySignalThreshold() const
{
    return d_data->dySignalThreshold;
}

void QwtPannerBase::setClickDetectInterval(unsigned min, unsigned max)
{
    // Borders given in the wrong order are swapped: 1000 and 100 become 100 to 1000.
    d_data->clickDetectInterval = QwtInterval(min, max).normalized();
}

QwtInterval QwtPannerBase::clickDetectInterval() const
{
    return d_data->clickDetectInterval;
}

bool QwtPannerBase::eventFilter(QObject *object, QEvent *event)
{
    if (object == nullptr || object != parentWidget())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        widgetMousePressEvent(static_cast<QMouseEvent *>(event));
        break;
    case QEvent::MouseMove:
        widgetMouseMoveEvent(static_cast<QMouseEvent *>(event));
        break;
    case QEvent::MouseButtonRelease:
        widgetMouseReleaseEvent(static_cast<QMouseEvent *>(event));
        break;
    case QEvent::KeyPress:
        widgetKeyPressEvent(static_cast<QKeyEvent *>(event));
        break;
    case QEvent::KeyRelease:
        widgetKeyReleaseEvent(static_cast<QKeyEvent *>(event));
        break;
    default:
        break;
    }
    // The parent still gets its events, as nothing is filtered out.
    return false;
}

void QwtPannerBase::widgetMousePressEvent(QMouseEvent *event)
{
    QWidget *w = parentWidget();
    if (int(event->button()) != d_data->button || !w)
        return;
    // The modifiers must match exactly: with the default of none, a press with Ctrl held starts no
    // drag.
    if ((event->modifiers() & Qt::KeyboardModifierMask)
        != (d_data->buttonState & Qt::KeyboardModifierMask))
        return;
    showCursor(true);
    d_data->initialPos = d_data->pos = event->pos();
    d_data->moved = false;
    d_data->pressTime.start();
    // Placed at 0,0 in the size of the parent, so event positions, which are in parent
    // coordinates, can be tested against rect().
    setGeometry(0, 0, w->width(), w->height());
}

// Gives a disabled orientation the coordinate of the reference, so that its displacement is 0.
QPoint QwtPannerBase::constrained(const QPoint &pos) const
{
    QPoint p = pos;
    if (!isOrientationEnabled(Qt::Horizontal))
        p.setX(d_data->initialPos.x());
    if (!isOrientationEnabled(Qt::Vertical))
        p.setY(d_data->initialPos.y());
    return p;
}

void QwtPannerBase::widgetMouseMoveEvent(QMouseEvent *event)
{
    if (!rect().contains(event->pos()))
        return;
    const QPoint p = constrained(event->pos());
    if (p == d_data->pos)
        return;
    const int dx = p.x() - d_data->initialPos.x();
    const int dy = p.y() - d_data->initialPos.y();
    d_data->pos = p;
    // One axis over its threshold is enough to report both. With thresholds of 5 and a press at x
    // = 100, x = 104 emits nothing but keeps the reference, so small moves add up; x = 106 emits
    // moved(6, 0) and counts on from 106.
    if (quint32(qAbs(dx)) > d_data->dxSignalThreshold
        || quint32(qAbs(dy)) > d_data->dySignalThreshold) {
        d_data->initialPos = p;
        d_data->moved = true;
        Q_EMIT moved(dx, dy);
    }
}

void QwtPannerBase::widgetMouseReleaseEvent(QMouseEvent *event)
{
    // The cursor, the moved flag and the press time are reset before the position is tested, so a
    // release outside the parent ends the drag as well.
    showCursor(false);
    const bool wasMoved = d_data->moved;
    d_data->moved = false;
    const bool pressed = d_data->pressTime.isValid();
    const qint64 heldMs = pressed ? d_data->pressTime.elapsed() : -1;
    d_data->pressTime.invalidate();
    QPoint p = event->pos();
    if (!rect().contains(p))
        return;
    if (!wasMoved) {
        // A release without a press has no press time and is no click.
        if (pressed && d_data->clickDetectInterval.contains(double(heldMs)))
            Q_EMIT clicked(p);
        return;
    }
    p = constrained(p);
    d_data->pos = p;
    // Only the rest since the last moved signal: with that at x = 106, a release at 108 gives
    // panned(2, 0).
    if (p != d_data->initialPos)
        Q_EMIT panned(p.x() - d_data->initialPos.x(), p.y() - d_data->initialPos.y());
}

void QwtPannerBase::widgetKeyPressEvent(QKeyEvent *event)
{
    if (event->key() == d_data->abortKey
        && (event->modifiers() & Qt::KeyboardModifierMask)
               == (d_data->abortKeyState & Qt::KeyboardModifierMask))
        showCursor(false);
}

void QwtPannerBase::widgetKeyReleaseEvent(QKeyEvent *)
{
}

void QwtPannerBase::showCursor(bool on)
{
    QWidget *w = parentWidget();
    // A repeated call must stop here: a second showCursor(true) would save the drag cursor as the
    // one to restore.
    if (on == d_data->hasCursor || !w || !d_data->cursor)
        return;
    d_data->hasCursor = on;
    if (on) {
        // The attribute is set only if the parent has a cursor of its own. If not, nothing is
        // saved and unsetCursor() later lets it inherit again.
        if (w->testAttribute(Qt::WA_SetCursor))
            d_data->restoreCursor.reset(new QCursor(w->cursor()));
        w->setCursor(*d_data->cursor);
    } else if (d_data->restoreCursor) {
        w->setCursor(*d_data->restoreCursor);
        d_data->restoreCursor.reset();
    } else {
        w->unsetCursor();
    }
}
