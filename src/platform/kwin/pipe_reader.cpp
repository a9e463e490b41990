/*
 * Gathers a pipe's content in data_ piece by piece, whenever the event loop finds the descriptor
 * readable. End of file, a read error or passing the limit closes the descriptor and emits
 * finished().
 */
#include "platform/kwin/pipe_reader_p.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tintora::platform {

PipeReader::PipeReader(int readEnd, qsizetype limit, QObject* parent)
    : QObject(parent), fd_(readEnd), limit_(limit) {
    const int flags = fcntl(fd_, F_GETFL);
    if (flags < 0 || fcntl(fd_, F_SETFL, flags | O_NONBLOCK) < 0) {
        // No signal is emitted here, since nobody can be connected yet; the creator has to ask
        // atEnd().
        failed_ = atEnd_ = true;
        closeEnd();
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &PipeReader::readAvailable);
}

PipeReader::~PipeReader() {
    closeEnd();
}

void PipeReader::readAvailable() {
    char chunk[65536];
    for (;;) {
        const ssize_t got = read(fd_, chunk, sizeof chunk);
        if (got > 0) {
            if (data_.size() + got > limit_) {
                failed_ = true;
                break;
            }
            data_.append(chunk, got);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // The pipe is empty but still open, so the notifier will call again.
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        // A read of 0 bytes is the writer's regular end, not a failure.
        failed_ = got < 0;
        break;
    }
    atEnd_ = true;
    closeEnd();
    emit finished();
}

void PipeReader::closeEnd() {
    notifier_.reset();
    if (fd_ >= 0)
        close(fd_);
    // The destructor calls this again, and -1 keeps it from closing a number that may have been
    // reused.
    fd_ = -1;
}

} // namespace tintora::platform
