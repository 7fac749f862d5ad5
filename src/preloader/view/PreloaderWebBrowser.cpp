/*
 * Lays a web page over the start screen, below a bar with one button, for single sign-on and for
 * ordinary links. open() puts this sprite on the stage and makes the web view, so it has to run
 * before a page is loaded; close() takes both away and can be called with nothing open. A sign-on
 * page ends at the return path, whose query holds either a user's id and key or a code to be
 * traded for them. Both ways lead to verifyLoginAfterInvoke.
 */
#include "preloader/view/PreloaderWebBrowser.h"

#include "core/loaders/LoaderPool.h"
#include "core/util/display/DestroyUtil.h"
#include "platform/data/Xml.h"
#include "platform/net/HttpRequest.h"
#include "platform/system/Desktop.h"
#include "platform/system/HostingPage.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel::preloader {

namespace {

// returned() splits the address at the tail of this path, "hop?", so the two have to change
// together.
constexpr auto RETURN_PATH = "/sso/saml/hop";

/// A page that posts the provider's data at once.
QString postingPage(const SingleSignOnModel& provider)
{
    QString inputs;
    // Name and value go into a single arg() call, which fills both places in one pass; a "%2"
    // inside a name is then left as it is. Escaping keeps a quote in a value from ending its
    // attribute.
    for (const QString& name : provider.data.keys())
        inputs += QString(R"(<input type="hidden" name="%1" value="%2">)")
                      .arg(Xml::escaped(name), Xml::escaped(toText(provider.data[name])));
    // Calls submit through the prototype because a field named "submit" would hide the form's own
    // method.
    return QString(R"(<form id="sso" action="%1" enctype="application/x-www-form-urlencoded" method="post">%2</form>)"
                   R"(<script>HTMLFormElement.prototype.submit.call(document.forms[0])</script>)")
        .arg(Xml::escaped(provider.url), inputs);
}

} // namespace

void PreloaderWebBrowser::browseSSOMode(const SingleSignOnModel& provider)
{
    if (!Desktop::isWebAddress(provider.url))
        return;
    open("btnCancel");
    // Set before the page loads, so that even an immediate redirect to the return path is caught.
    _webView->stopAt(RETURN_PATH, {this, &PreloaderWebBrowser::returned});
    provider.action == "POST" ? _webView->loadHtml(postingPage(provider)) : _webView->loadUrl(provider.url);
}

void PreloaderWebBrowser::browse(const QString& url)
{
    // On a hosting page the address is handed to Desktop and this view stays shut.
    if (HostingPage::available()) {
        Desktop::openWebAddress(url);
    } else if (Desktop::isWebAddress(url)) {
        open("btnBack");
        _webView->loadUrl(url);
    }
}

// Turns href="x" into href="event:x", so that a click raises a LINK event with the address instead
// of opening it. The text is taken by value because replace() edits it in place.
void PreloaderWebBrowser::showLinksOf(TextField& field, QString html)
{
    field.setHtmlText(html.replace("href=\"", "href=\"event:"));
    field.addEventListener(TextEvent::LINK, {this, &PreloaderWebBrowser::linkClicked});
}

void PreloaderWebBrowser::open(const QString& buttonKey)
{
    close();
    // Kept because this sprite goes straight onto the stage and does not inherit the start
    // screen's scale. The lines after the next need stage(), which is set only once the sprite has
    // been added.
    _barScale = _view->scaleY();
    _view->stage()->addChild(this);
    stage()->setFocus(nullptr);
    stage()->addEventListener(Event::RESIZE, {this, &PreloaderWebBrowser::layOut});
    const auto button =
        addChild(make<ZdButton>({.label = _shared->text(buttonKey), .onClick = {this, &PreloaderWebBrowser::close}}));
    button->setScale(_barScale);
    button->setPosition(4 * _barScale, 4 * _barScale);
    _webView = make<WebView>(stage());
    // The pages speak the start screen's language, as a browser set to it would ask them.
    const QString locale = _shared->locale();
    // The locale "nl_be" gives "nl-be, nl": the exact language first, then the language without
    // its region.
    _webView->setLanguages(QString(locale).replace('_', '-') + ", " + locale.section('_', 0, 0));
    layOut();
}

void PreloaderWebBrowser::close()
{
    // Has to come before removeFromParent(), after which stage() no longer leads to the listeners.
    if (stage())
        stage()->removeEventListeners(this);
    destroyAndReset(_webView);
    DestroyUtil::destroyChildren(*this);
    removeFromParent();
}

void PreloaderWebBrowser::layOut()
{
    const QRectF whole(0, 0, stage()->stageWidth(), stage()->stageHeight());
    // At scale 1.5 the bar is 54 high, its line lies at 53 and the page starts at 54.
    const double barHeight = std::round(36 * _barScale);
    graphics().clear();
    graphics().fillRect(whole, BaseStyles::colorWhite);
    graphics().fillRect({0, barHeight - 1, whole.width(), 1}, BaseStyles::colorBlue);
    _webView->setViewPort(whole.adjusted(0, barHeight, 0, 0).toRect());
}

void PreloaderWebBrowser::returned(const QString& address)
{
    // For an address ending in "hop?userId=7&code=x" this decodes "userId=7&code=x". Without
    // "hop?" there are no fields, and nothing below applies.
    const QJsonObject query = HttpRequest::decodeForm(address.section("hop?", 1));
    if (query.contains("userId") && query.contains("code")) {
        // Our own sign-on pages return a code that serves once, so that no key stays in the page's history; it is
        // traded for the key.
        close();
        LoaderPool::getInstance()->uploadData(
            HttpRequest::post(_shared->address("/user/exchangeCode"), {{"code", query["code"]}}), LoaderPool::JSON,
            {this, &PreloaderWebBrowser::exchanged});
        return;
    }
    // Without both fields nobody is signed in and the browser stays open, with its button as the
    // way out.
    if (!query.contains("userId") || !query.contains("userKey"))
        return;
    // The fields were decoded into query beforehand, so they outlast the web view that close()
    // destroys.
    close();
    _shared->verifyLoginAfterInvoke(toInt(query["userId"]), toText(query["userKey"]));
}

// The reply calls the pair id and key, where the return address has userId and userKey. Without
// success no login is tried.
void PreloaderWebBrowser::exchanged(const QJsonValue& reply)
{
    if (toBool(reply["success"]))
        _shared->verifyLoginAfterInvoke(toInt(reply["result"]["id"]), toText(reply["result"]["key"]));
}

} // namespace vistrel::preloader
