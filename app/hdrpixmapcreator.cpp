#include "hdrpixmapcreator.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

namespace {

// Hand-over state: one pending creator at a time, served by the GUI thread.
QMutex s_HandOverLock; // keeps other threads out until one conversion is finished
QMutex s_Mutex;
QWaitCondition s_Done;
HDRPixmapCreator* s_pPending = nullptr;
bool s_bDone = false;

void convert(HDRPixmapCreator* creator) {
    creator->m_Pixmap = creator->m_pImage ? QPixmap::fromImage(*creator->m_pImage) : QPixmap();
}

void serve() {
    HDRPixmapCreator* creator = nullptr;
    {
        QMutexLocker lock(&s_Mutex);
        creator = s_pPending;
    }
    if (creator)
        convert(creator);
    QMutexLocker lock(&s_Mutex);
    s_bDone = true;
    s_Done.wakeAll();
}

} // namespace

void HDRPixmapCreator::Create(QImage* image) {
    m_pImage = image;
    CreatePixmapThreadSafe(this);
}

void HDRPixmapCreator::CreatePixmapThreadSafe(HDRPixmapCreator* creator) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!creator || !app)
        return;
    if (QThread::currentThread() == app->thread()) {
        convert(creator);
        return;
    }
    QMutexLocker handOver(&s_HandOverLock);
    {
        QMutexLocker lock(&s_Mutex);
        s_pPending = creator;
        s_bDone = false;
    }
    QMetaObject::invokeMethod(app, &serve, Qt::QueuedConnection);
    QMutexLocker lock(&s_Mutex);
    // The bound makes the thread look at the flag again even if a wake-up is missed.
    while (!s_bDone)
        s_Done.wait(&s_Mutex, 5);
    s_pPending = nullptr;
}
