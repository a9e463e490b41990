/*
 * Asks KWin over D-Bus for one colour and turns the reply into a CompositorColour that holds a
 * colour, a cancellation or a failure. pick() sends the call without waiting and keeps its watcher
 * in call_ and the callback in done_; when the watcher finishes, replied() sorts the reply and
 * hands the result to the callback. Both members are emptied together, by cancel() or by
 * replied().
 */
#include "platform/kwin/kwin_colour_picker.h"
#include "platform/kwin/kwin_capture_p.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace tintora::platform {

namespace {

// The reply is a QColor as KWin marshals it: a structure of one ARGB value.
std::optional<std::uint32_t> argbOf(const QDBusMessage& reply) {
    if (reply.arguments().size() != 1)
        return std::nullopt;
    const QVariant value = reply.arguments().constFirst();
    // QtDBus leaves a structure undecoded in a QDBusArgument, so a bare number fails here.
    if (!value.canConvert<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument argument = value.value<QDBusArgument>();
    // Reading with >> reports no error, so the type has to be settled before the structure is
    // opened.
    if (argument.currentSignature() != QLatin1String("(u)"))
        return std::nullopt;
    uint argb = 0;
    argument.beginStructure();
    argument >> argb;
    argument.endStructure();
    return argb;
}

} // namespace

KWinColourPicker::KWinColourPicker(QDBusConnection bus, int boundMs, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), boundMs_(boundMs) {}

KWinColourPicker::~KWinColourPicker() {
    cancel();
}

void KWinColourPicker::pick(Done done) {
    // A pick begun during another replaces it, and the earlier callback is dropped without being
    // called.
    cancel();
    done_ = std::move(done);
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.KWin"), QStringLiteral("/ColorPicker"),
        QStringLiteral("org.kde.kwin.ColorPicker"), QStringLiteral("pick"));
    call_ = new QDBusPendingCallWatcher(bus_.asyncCall(call, boundMs_), this);
    connect(call_, &QDBusPendingCallWatcher::finished, this, &KWinColourPicker::replied);
}

void KWinColourPicker::cancel() {
    if (call_)
        call_->deleteLater();
    call_.clear();
    done_ = nullptr;
}

void KWinColourPicker::replied(QDBusPendingCallWatcher* call) {
    const QDBusMessage reply = call->reply();
    call_.clear();
    call->deleteLater();
    // The callback is moved out and the members emptied before it runs, so it finds busy() false
    // and can itself start the next pick.
    Done done = std::move(done_);
    done_ = nullptr;
    // An answer of 0xFF3366CC ends as the colour 0x00CC6633: the alpha is masked off, and red
    // (0x33) and blue (0xCC) change places.
    CompositorColour result;
    if (reply.type() == QDBusMessage::ErrorMessage) {
        if (reply.errorName().endsWith(QLatin1String(".Cancelled"))) {
            result.cancelled = true;
        } else {
            result.failure = kwinFailureOf(reply.errorName());
            result.detail =
                (reply.errorName() + QStringLiteral(": ") + reply.errorMessage()).toStdString();
        }
    } else if (const auto argb = argbOf(reply)) {
        // The long colour value keeps red in its low byte.
        result.colour = static_cast<std::int32_t>(((*argb >> 16) & 0xff) | (*argb & 0xff00) |
                                                  ((*argb & 0xff) << 16));
    } else {
        result.failure = CompositorFailure::Unreadable;
        result.detail = "no colour in the answer";
    }
    if (done)
        done(result);
}

} // namespace tintora::platform
