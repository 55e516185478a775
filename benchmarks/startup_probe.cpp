// Numoral benchmarks — linked into a program, ends it right after its first window has
// been painted and prints when that was, so that a runner can time start-up from launch
// to the first picture on screen: "first-paint-ns N" on standard output, N read from
// CLOCK_MONOTONIC, the clock the runner reads before it launches the program.
//
// Under valgrind, `--tool=callgrind --dump-before=FirstPaintDone` writes the count of
// instructions up to the first paint to a file of its own (part 1), apart from the
// shutdown that follows (which, closing the window, withdraws the program's fonts).
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <ctime>

// Out of line and with C linkage, so that valgrind's --dump-before finds it by name.
extern "C" __attribute__((noinline)) void FirstPaintDone() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("first-paint-ns %lld\n",
                static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
    std::fflush(stdout);
}

namespace {

class FirstPaint : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // A paint pass draws every dirty widget at once; the timer fires after it.
            QTimer::singleShot(0, [] {
                FirstPaintDone();
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool seen_ = false;
};

void InstallFirstPaintProbe() { QCoreApplication::instance()->installEventFilter(new FirstPaint); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstPaintProbe)
