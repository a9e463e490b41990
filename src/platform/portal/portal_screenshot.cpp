/*
 * Asks the portal for a screenshot or a colour and turns its answer into a result that callers can
 * use. Both requests follow one path: cancel the pending one, start a PortalRequest, and in its
 * callback clear pending_, classify the answer with answerOf, read the payload if granted, and
 * call done last. An answer that was granted but holds nothing usable is turned into Failed. A
 * screenshot also gets a cause from screenshotFailure, and its file is read and then removed by
 * loadPicture.
 */
#include "platform/portal/portal_screenshot.h"
#include "platform/portal/portal_request_p.h"
#include "platform/portal/screenshot_failure_p.h"

#include "platform/portal/portal_colour.h"
#include "platform/portal/portal_picture_file.h"
#include "platform/session/running_session.h"

#include <QDBusArgument>
#include <QImageReader>
#include <QUrl>
#include <QWindow>

namespace tintora::platform {

namespace {

const QString kScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");

PortalAnswer answerOf(const PortalResponse& response) {
    switch (response.kind) {
    case PortalResponse::Kind::Absent:
        return PortalAnswer::Absent;
    case PortalResponse::Kind::Refused:
        return PortalAnswer::Refused;
    case PortalResponse::Kind::Answered:
        break;
    }
    // An Answered response is a grant only with code 0; a cancel (1) and another ending (2) both
    // become Refused.
    return response.code == 0 ? PortalAnswer::Granted : PortalAnswer::Refused;
}

QString refusalDetail(const PortalResponse& response) {
    // An error name is there only when the call itself failed; otherwise the response code has to
    // tell.
    if (!response.error.isEmpty())
        return response.error;
    return response.code == 1 ? QStringLiteral("cancelled") : QStringLiteral("refused");
}

// Loads the picture the portal saved for a request that began at `since`,
// then removes its file: the portal saves every screenshot (into the
// Pictures folder, the home or the temporary folder) and leaves it to the
// caller. Only local files are read: a sandboxed caller gets a path into the
// document portal, which is local too.
QImage loadPicture(const QString& uri, timespec since, QString& detail) {
    const QUrl url(uri);
    if (!url.isLocalFile()) {
        detail = QStringLiteral("not a local file: %1").arg(uri);
        return {};
    }
    QImageReader reader(url.toLocalFile());
    // The pixels are decoded into memory here, so the picture no longer depends on the file that
    // is removed next, whether or not decoding worked.
    QImage image = reader.read();
    // A file that cannot be removed leaves the picture as good as it was.
    removePortalPicture(url.toLocalFile().toStdString(), since, pictureRemovalFolders());
    if (image.isNull()) {
        detail = reader.errorString();
        return {};
    }
    // One pixel format for every source, so reading a pixel costs the same.
    return image.convertToFormat(QImage::Format_RGB32);
}

bool readColour(const QVariant& value, double& red, double& green, double& blue) {
    if (!value.canConvert<QDBusArgument>())
        return false;
    const QDBusArgument argument = value.value<QDBusArgument>();
    // The signature is checked before extraction, since reading doubles from an argument of
    // another shape would not give valid components. The colour must be one structure of three
    // doubles.
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return false;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    return true;
}

} // namespace

PortalScreenshot::PortalScreenshot(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {}

PortalScreenshot::~PortalScreenshot() {
    // The callbacks capture this, so a pending request must be closed before the object goes;
    // after close its callback does not run.
    cancel();
}

void PortalScreenshot::cancel() {
    if (pending_)
        pending_->close();
    // close deletes the request only later, from the event loop, so the pointer is cleared by hand
    // for busy to be false at once.
    pending_.clear();
}

void PortalScreenshot::takeScreenshot(const QString& parentWindow, const QRect& desktop,
                                      ScreenshotDone done) {
    cancel();
    QVariantMap options;
    options.insert(QStringLiteral("interactive"), false);
    options.insert(QStringLiteral("modal"), true);
    // Taken before the request is sent, so the portal's file cannot carry an earlier time by this
    // clock; a picture modified before this moment is not removed.
    const timespec since = fileClockNow();
    pending_ = PortalRequest::start(
        bus_, kScreenshotInterface, QStringLiteral("Screenshot"), parentWindow, options,
        [this, desktop, since, done = std::move(done)](const PortalResponse& response) {
            // The finished request lives on until the event loop deletes it; clearing first lets
            // done see busy as false and start a new request.
            pending_.clear();
            PortalScreenshotResult result;
            result.answer = answerOf(response);
            if (result.answer != PortalAnswer::Granted) {
                result.detail = refusalDetail(response);
                // For a response code other than 0 and 1 this asks the permission store and can
                // block for up to its timeout.
                result.failure = screenshotFailure(response, bus_);
            } else {
                const QString uri = response.results.value(QStringLiteral("uri")).toString();
                result.screen.image = loadPicture(uri, since, result.detail);
                result.screen.desktopGeometry = desktop;
                // True for an empty desktop rectangle as well as for an unreadable image. In the
                // first case loadPicture leaves detail empty, so a text is filled in below.
                if (result.screen.isNull()) {
                    result.answer = PortalAnswer::Failed;
                    result.failure = {CaptureCause::PictureUnreadable, {}};
                    // Drops the rectangle, and an image if there was one, so a failed result
                    // carries no half-filled screen.
                    result.screen = {};
                    if (result.detail.isEmpty())
                        result.detail = QStringLiteral("no picture");
                }
            }
            done(result);
        },
        this);
}

void PortalScreenshot::pickColour(const QString& parentWindow, ColourDone done) {
    cancel();
    pending_ = PortalRequest::start(
        bus_, kScreenshotInterface, QStringLiteral("PickColor"), parentWindow, {},
        [this, done = std::move(done)](const PortalResponse& response) {
            pending_.clear();
            PortalColourResult result;
            result.answer = answerOf(response);
            if (result.answer != PortalAnswer::Granted) {
                result.detail = refusalDetail(response);
            } else {
                double red = 0, green = 0, blue = 0;
                if (readColour(response.results.value(QStringLiteral("color")), red, green, blue)) {
                    result.colour = portalColour(red, green, blue);
                } else {
                    // The portal granted the pick, but the colour is absent or of another type, so
                    // the Granted from answerOf is replaced.
                    result.answer = PortalAnswer::Failed;
                    result.detail = QStringLiteral("no colour in the answer");
                }
            }
            done(result);
        },
        this);
}

QString portalParentWindow(const QWindow* window) {
    // An empty string tells the portal that there is no parent window. A window id means something
    // to it only under X11, so other platforms take this way out.
    if (window == nullptr || runningSessionFacts().qtPlatform != QtPlatform::X11)
        return {};
    // The id is written in hex without a 0x prefix: window 60817415 gives x11:3a00007.
    return QStringLiteral("x11:%1").arg(static_cast<qulonglong>(window->winId()), 0, 16);
}

} // namespace tintora::platform
