#include "qtui/qt_services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace vantrel {

void QtMessageService::show(const std::string& text)
{
    QWidget* parent = parent_ ? parent_.data() : QApplication::activeWindow();
    QMessageBox box(parent);
    box.setWindowTitle(QApplication::applicationName());
    box.setIcon(QMessageBox::NoIcon);
    // Messages may carry texts from outside (a server's reply): never markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

bool QtBrowserService::acceptable(const std::string& address)
{
    const QUrl url(QString::fromStdString(address).trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

void QtBrowserService::open(const std::string& address)
{
    if (!acceptable(address)) {
        if (messages_)
            messages_->show("Unable to open the address \"" + address + "\".");
        return;
    }
    const QUrl url(QString::fromStdString(address).trimmed(), QUrl::StrictMode);
    if (!QDesktopServices::openUrl(url) && messages_)
        messages_->show("Unable to open the address \"" + address + "\".");
}

} // namespace vantrel
