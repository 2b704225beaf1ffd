// Preloaded into a Qt program by bench_startup (LD_PRELOAD), so that the
// program itself stays as it ships: when the first frame has been painted,
// writes one byte to the file descriptor named by TARVELLO_ERSTES_BILD_FD and
// ends the program on the spot. Without that variable it does nothing.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdlib>

#include <unistd.h>

namespace {

constexpr const char* Variable = "TARVELLO_ERSTES_BILD_FD";

[[noreturn]] void Melden()
{
    const int fd = std::atoi(std::getenv(Variable));
    const char bild = '1';
    const ssize_t geschrieben = write(fd, &bild, 1);
    _exit(geschrieben == 1 ? 0 : 1);
}

// A frame is painted as one pass over every control that needs it: the first
// paint event opens that pass, and a zero timer runs once it has finished
// and been flushed.
class ErstesBild : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !gemalt_) {
            gemalt_ = true;
            QTimer::singleShot(0, this, &Melden);
        }
        return QObject::eventFilter(objekt, event);
    }

private:
    bool gemalt_ = false;
};

void Einrichten()
{
    if (std::getenv(Variable) == nullptr) return;
    QCoreApplication::instance()->installEventFilter(new ErstesBild(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Einrichten)
