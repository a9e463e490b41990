#pragma once

#include <memory>

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>

namespace tintora::platform {

// Reads the read end of a pipe to its end without blocking the event loop.
// It owns the descriptor and closes it when done or when it goes. What is
// read beyond the limit is dropped and counts as a failure, so a writer that
// never stops cannot fill the memory.
class PipeReader : public QObject {
    Q_OBJECT
public:
    PipeReader(int readEnd, qsizetype limit, QObject* parent = nullptr);
    ~PipeReader() override;

    bool atEnd() const { return atEnd_; }
    bool failed() const { return failed_; }
    const QByteArray& data() const { return data_; }

signals:
    // Once: the writer closed its end (or reading failed).
    void finished();

private:
    void readAvailable();
    void closeEnd();

    int fd_;
    qsizetype limit_;
    std::unique_ptr<QSocketNotifier> notifier_;
    QByteArray data_;
    bool atEnd_ = false;
    bool failed_ = false;
};

} // namespace tintora::platform
