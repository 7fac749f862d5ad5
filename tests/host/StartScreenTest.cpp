/*
 * Works the start screen as its user does, by clicks and typed text, and checks what is shown, who
 * UserConfig says is signed in, what the encrypted LocalStore keeps and what a server was sent.
 * Whatever a launch should find, such as services with certain accounts, a stored login or a
 * TestServer's answers, is arranged before it. Between steps the tests wait for a text, for
 * replies or for program time, because the screen changes only as those arrive. A check that
 * something is absent therefore follows a wait for something that must appear, or a rest. The
 * tests of sign-in links share free functions that fetch a one-time code from the services and
 * build the link.
 */
#include "StartScreenFixture.h"

#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "core/constants/StageObjectTypes.h"
#include "platform/data/Json.h"
#include "platform/net/HttpTransfer.h"
#include "platform/system/Application.h"
#include "platform/system/Files.h"
#include "platform/system/HostingPage.h"
#include "platform/text/TextField.h"
#include "platform/time/Clock.h"
#include "preloader/view/NewsHolder.h"
#include "preloader/view/TabBar.h"
#include "support/TestDesktop.h"
#include "widgets/ui/info/ZdSimpleMessage.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <httplib.h>

using namespace vistrel;

namespace {

// Carries a Variant into the tests that run on several kinds of device. It is a class of its own
// because the TEST_F cases on StartScreenTest have no parameter to read.
class StartScreenVariantTest : public StartScreenTest, public testing::WithParamInterface<Variant> {};

TEST_P(StartScreenVariantTest, OneUserFollowsAnotherWithoutARestart)
{
    launch({.variant = GetParam()});
    // The launch stands outside the loop, so bob meets the same running program that ann has just
    // left.
    for (const QString name : {"ann", "bob"}) {
        signInAs(name);
        // Signing in leads to the welcome page; the board stays hidden until Start is clicked.
        EXPECT_FALSE(app->visible());
        look("signed-in");
        clickText("Start");
        EXPECT_TRUE(app->visible());
        EXPECT_EQ(UserConfig::email, name + "@school.test");
        app->logoutUser();
        look("login");
    }
}

INSTANTIATE_TEST_SUITE_P(All, StartScreenVariantTest, testing::Values(Variant::Desktop, Variant::Tablet, Variant::Web));

// An instantiation runs every TEST_P of its fixture, so a shorter list of variants, here without
// Web, needs a fixture of its own.
class DocumentAtLaunchTest : public StartScreenTest, public testing::WithParamInterface<Variant> {};

TEST_P(DocumentAtLaunchTest, ALessonNamedAtLaunchOpensOnceTheTeacherIsIn)
{
    // The folder is deleted with this object, so it has to last until the lesson has been read,
    // which happens only after the sign-in.
    const QTemporaryDir folder;
    const QString path = folder.filePath("lesson.vistrel");
    ASSERT_TRUE(Files::write(path, "<xml><pages><page/><page/><page/></pages></xml>"));
    launch({.variant = GetParam(), .launchArguments = {path}});
    startAs("ann");
    // Three pages tell this lesson from a document with another count, and the loading flag must
    // have dropped too before the title is checked.
    EXPECT_TRUE(waitFor([&] {
        return app->currentDocument()->pageManager()->pageCount() == 3 && !app->currentDocument()->isLoading();
    }));
    // The title is the file's name without its folder and extension: lesson.vistrel gives lesson.
    EXPECT_EQ(app->currentDocument()->title(), "lesson");
}

INSTANTIATE_TEST_SUITE_P(DesktopAndTablet, DocumentAtLaunchTest, testing::Values(Variant::Desktop, Variant::Tablet));

TEST_F(StartScreenTest, TheOnScreenKeyboardTypesIntoTheLoginForm)
{
    launch();
    awaitReplies();
    fillIn("Password", "x");
    // The field is taken from the focus before the icon is clicked, so the later checks read the
    // very field that the keys type into.
    const auto field = stage->focus().as<TextField>();
    click(findByName("_kbIcon"));
    look("keyboard");
    clickText("q");
    // The key adds its letter behind what was there: x and then q give xq, which also shows that
    // the click on the icon kept the text.
    EXPECT_EQ(field->text(), "xq");

    // Another language brings its own layouts.
    chooseLanguage(6);
    awaitText("Angemeldet bleiben");
    awaitReplies();
    // The keyboard belongs to a focused field, so the field is clicked again after the change of
    // language. The ß is a key that shows the German layout is up.
    click(field);
    EXPECT_TRUE(awaitText("ß"));
}

TEST_F(StartScreenTest, TheEnterOfTheOnScreenKeyboardSignsIn)
{
    launch();
    fillIn("E-mail address", "ann@school.test");
    fillIn("Password", "ann-secret");
    // The password was filled in without a line break, so nothing has been sent yet and only the
    // keyboard's own Enter can sign in.
    click(findByName("_kbIcon"));
    clickText("Enter");
    awaitText("Welcome, Ann");
}

TEST_F(StartScreenTest, ANewcomerRegistersAndSignsIn)
{
    launch();
    clickText("Register");
    // The form is still empty here, so Continue must mark the fields and stay on the page rather
    // than register.
    clickText("Continue");
    awaitText("Check the marked fields");
    look("register");
    // Each tab moves on to the next field. The double tab leaves the field between first and last
    // name empty; then follow day, month, year, address, password and its repeat.
    fillIn("First name", "Zoe\t\tDijk\t3\t7\t1985\tzoe@school.test\tzoe-secret\tzoe-secret");
    clickText("User type");
    advance(0.5s);
    // The half seconds around this click let the list open and close; a click in between could
    // land on something else.
    click(findAll<ZdComboBox>().front()->items().at(1)->view());
    advance(0.5s);
    click(findByName("terms")->localToGlobal({8, 10}));
    clickText("Continue");
    awaitText("Account created");
    clickText("Sign in");
    signInAs("zoe");
    EXPECT_TRUE(findByText("Welcome, Zoe Dijk"));
}

TEST_F(StartScreenTest, TheRegistrationKeepsTheKeyboardIconOnItsSideOfThePanelAndOffThePasswordHint)
{
    launch();
    // An index of -1 means that the language of the launch stays; the other members are the labels
    // to click in that language.
    struct Language {
        int index;
        const char *tab, *email, *password, *repeat;
    };
    for (const auto& [index, tab, email, password, repeat] :
         {Language{-1, "Register", "E-mail address", "Password", "Repeat password"},
          Language{6, "Registrieren", "E-Mail-Adresse", "Passwort", "Passwort wiederholen"}}) {
        if (index >= 0)
            chooseLanguage(index);
        for (const QSize size : {QSize(1366, 768), QSize(1280, 800)}) {
            resize(size);
            clickText(tab);
            rest();
            // The left edge of the news is the limit for the icon. It is measured again for each
            // size, since the layout moves with it.
            const double edge = find<preloader::NewsHolder>()->getBounds(stage).left();
            for (const char* field : {email, password, repeat}) {
                SCOPED_TRACE(QString("%1 at %2: %3").arg(tab).arg(size.width()).arg(field).toStdString());
                // The label is clicked, which brings the focus to its field and the icon with it.
                click(awaitText(field));
                // The first child is the picture that is seen, so its bounds are measured and not
                // those of the sprite around it. Both rectangles are in the coordinates of the
                // stage, as a comparison needs.
                const QRectF icon = findByName("_kbIcon").as<Sprite>()->getChildAt(0)->getBounds(stage);
                EXPECT_LE(icon.right(), edge) << "the keyboard's icon crosses into the news";
                // The hint stands right of the password column, as ever; the icon leaves it legible.
                if (const auto hint = find<ZdSimpleMessage>()) {
                    const QRectF balloon = hint->getBounds(stage);
                    EXPECT_FALSE(balloon.intersects(icon)) << "the icon covers the password hint";
                }
            }
            look(QString("register-hint-%1-%2").arg(index).arg(size.width()));
            // Without a focused field the next size or language starts with no icon or hint left
            // from this one.
            stage->setFocus({});
        }
    }
}

// A label of a field is as much a part of the form as a box: where every place of the icon covers one of the two, it
// stands on a box, where it hides no typed text, rather than over the label, as the date of birth's in Swedish.
TEST_P(StartScreenVariantTest, TheKeyboardIconOfEveryFieldOfBothFormsLeavesTheLabelsLegibleInEveryLanguage)
{
    launch({.variant = GetParam()});
    awaitText("E-mail address");
    // British English, Dutch, Danish, German, Norwegian and Swedish, in the order of the list.
    const std::vector<std::pair<int, QString>> languages{{1, "en_gb"}, {4, "nl_nl"}, {5, "da_dk"},
                                                         {6, "de_de"}, {7, "nb_no"}, {8, "sv_se"}};
    for (const QSize size : {QSize(1366, 768), QSize(1024, 768)}) {
        resize(size);
        for (const auto& [index, locale] : languages) {
            // The picker is looked up at each use, because a change of language may put another in
            // its place; the wait below allows for a moment with none.
            const auto picker = [this] { return find<preloader::LanguagePicker>(); };
            // The first round starts in British English already and skips the choice. The second
            // size starts in Swedish, the last of the round before, and has to go back.
            if (picker()->locale() != locale) {
                chooseLanguage(index);
                ASSERT_TRUE(waitFor([&] { return picker() && picker()->locale() == locale; })) << locale.toStdString();
            }
            rest();
            for (const auto form : {preloader::TabBar::LOGIN, preloader::TabBar::REGISTER}) {
                // The tab is set by its state and not by a click on its text, which differs from
                // language to language.
                find<preloader::TabBar>()->setState(form);
                rest();
                std::vector<Ref<TextField>> fields, labels;
                // The fields of the form, not the one that a list of choices, as of the language, types its search
                // into.
                const auto inList = [](Ref<DisplayObject> object) {
                    // Climbs from the object through its parents until it meets a list or runs out
                    // of parents.
                    for (; object; object = object->parent()) {
                        if (object.is<ZdComboBox>())
                            return true;
                    }
                    return false;
                };
                // Text that takes no typing counts as a label; the rest are fields, apart from
                // those inside a list.
                for (const auto& text : findAll<TextField>()) {
                    if (!text->acceptsText())
                        labels.push_back(text);
                    else if (!inList(text))
                        fields.push_back(text);
                }
                // A form has two fields at the least. Without this check an empty search would let
                // the loop below pass with nothing tested.
                ASSERT_GE(fields.size(), 2U);
                for (const auto& field : fields) {
                    // Fields have no name to report, so a failure tells which one it was by
                    // language, width, form and position.
                    SCOPED_TRACE(QString("%1 at %2, form %3, field at %4,%5")
                                     .arg(locale)
                                     .arg(size.width())
                                     .arg(form)
                                     .arg(field->getBounds(stage).left())
                                     .arg(field->getBounds(stage).top())
                                     .toStdString());
                    click(field);
                    const auto icon = findByName("_kbIcon").as<Sprite>();
                    if (GetParam() == Variant::Tablet) {
                        EXPECT_FALSE(icon) << "a tablet types with its own keyboard";
                        continue;
                    }
                    ASSERT_TRUE(icon);
                    const QRectF picture = icon->getChildAt(0)->getBounds(stage);
                    for (const auto& label : labels) {
                        QRectF shown = label->getBounds(stage);
                        // A label's box may be far wider than its words, so it is cut to the text
                        // and a gutter on both sides, with the left edge kept. A box 200 wide with
                        // text of 60 counts as 60 and two gutters.
                        shown.setWidth(std::min(shown.width(), label->textWidth() + 2 * TextField::GUTTER));
                        // A label with no words has nothing to cover.
                        if (!label->text().trimmed().isEmpty())
                            EXPECT_FALSE(picture.intersects(shown))
                                << "the icon covers " << label->text().toStdString();
                    }
                }
                // Two sizes, six languages and two forms give 24 pictures for each variant; every
                // one of these values is in the name, so none overwrites another.
                look(QString("keyboard-icon-%1-%2-%3-%4").arg(int(GetParam())).arg(locale).arg(size.width()).arg(form));
                stage->setFocus({});
            }
        }
    }
}

TEST_F(StartScreenTest, ARefusalShowsAndTheLoginIsRememberedOnlyUntilLogout)
{
    launch();
    // The line break is the Enter key. With the password still empty it moves the focus there,
    // which is why the next typing needs no click.
    fillIn("E-mail address", "ann@school.test\n");
    awaitReplies();
    EXPECT_TRUE(findByText("ann@school.test")) << "Enter goes on to the empty password and keeps the address";
    // One letter short of the password, so the services refuse it.
    type("ann-secre");
    // The Enter of the number pad, as some keyboards report it.
    KeyboardEvent enter(KeyboardEvent::KEY_UP, 108);
    stage->dispatchEvent(enter);
    awaitText("Wrong e-mail address or password");
    clickText("Remember me");
    const auto fields = findAll<TextField>();
    // The click on Remember me took the focus away, so the password field is found by its hidden
    // characters and clicked again.
    click(*std::ranges::find_if(fields, [](const auto& field) { return field->displayAsPassword(); }));
    // The refusal keeps what was typed: ann-secre with this t makes ann-secret, and Enter sends
    // it.
    type("t\n");
    awaitText("Start");
    // With Remember me ticked, the key of this very session is stored; signing out must empty the
    // store again.
    EXPECT_EQ(LocalStore::encrypted("zendrik").value("userKey"), UserConfig::userKey);
    clickText("Sign out");
    awaitText("Remember me");
    EXPECT_TRUE(LocalStore::encrypted("zendrik").values().isEmpty());
    signInAs("bob");
    clickText("Start");
    EXPECT_TRUE(app->visible());
    EXPECT_EQ(UserConfig::email, "bob@school.test");
}

TEST_F(StartScreenTest, SigningOutOnTheWelcomePageLeavesTheNextTeacherNothingOfTheFirst)
{
    // The board is built hidden as soon as ann is in, with the tool that the start link names.
    launch({.pageParameters = {{"toolIDtoLoad", "506"}}});
    signInAs("ann");
    // The board finishes building behind the welcome page. Signing out earlier would leave nothing
    // of ann's to look for.
    ASSERT_TRUE(waitFor([&] { return app->appInitFinished; }));
    const auto placed = [&] {
        return app->currentPage()->smartObjectsLayer()->listObjects({StageObjectTypes::EXTERNALAPPLICATION_OBJECT});
    };
    // The tool must be there once before she leaves, or its absence for bob would prove nothing.
    ASSERT_EQ(placed().size(), 1U);
    // Her document, key and the address to check it at are read now, because after the sign-out
    // the program no longer holds them as the current ones.
    const Ref<Document> annsLesson = app->currentDocument();
    const QString verifyAt = Config::dataURL("/user/verify");
    const QJsonObject annsKey{{"id", UserConfig::userID}, {"key", UserConfig::userKey}};

    clickText("Sign out");
    awaitText("Remember me");
    advance(1s);
    // The sign-out has to reach the services before her key is tried, otherwise it could still be
    // accepted.
    awaitReplies();
    const QJsonObject verified = fetch(HttpRequest::post(verifyAt, annsKey));
    EXPECT_EQ(verified["status"], 403) << "the services no longer take her key: " << jsonText(verified).toStdString();

    signInAs("bob");
    clickText("Start");
    EXPECT_TRUE(waitFor([&] { return app->visible() && !app->currentDocument()->isLoading(); }));
    EXPECT_EQ(UserConfig::email, "bob@school.test");
    const auto& lessons = app->myDocumentManager->documents();
    // Her lesson must be gone from the list of open documents, not merely be replaced as the
    // current one.
    EXPECT_EQ(std::ranges::find(lessons, annsLesson), lessons.end());
    EXPECT_THAT(placed(), testing::IsEmpty());
}

/// The password form answers alike for every address, so an inactive account is mailed its activation from there.
TEST_F(StartScreenTest, AnInactiveAccountIsOfferedItsActivationAtLoginAndMailedItAtAReset)
{
    // The password below is the right one, so it is the inactive account and not a wrong password
    // that holds the sign-in up.
    ASSERT_TRUE(services.start(
        R"({"users": [{"email": "off@school.test", "name": "Off", "password": "off-secret", "active": false}]})"));
    launch();
    fillIn("E-mail address", "off@school.test");
    fillIn("Password", "off-secret\n");
    awaitText("Your account is not activated yet");
    look("not-activated");
    // The message has replaced the form, and the icon must have gone with its field.
    EXPECT_FALSE(findByName("_kbIcon")) << "the keyboard's icon of a field that is gone";
    clickText("Back");
    clickText("Forgotten password");
    fillIn("E-mail address", "off@school.test");
    clickText("Continue");
    awaitText("You will get a link for a new password.");
    // The reset shows the same sentence as for any address and does not tell that this account is
    // inactive.
    EXPECT_FALSE(findByText("Your account is not activated yet"));
}

// Wrong passwords that a stranger at the school tries for the teacher's account, from the school's one address, do not
// lock her own board out: it signed in before, and the services know it by the key that they gave it then.
TEST_F(StartScreenTest, AStrangersWrongPasswordsDoNotLockTheTeachersOwnBoardOut)
{
    launch();
    // This first sign-in gives the board the key by which the services know it later; without it
    // the board would be one more stranger.
    signInAs("ann");
    clickText("Sign out");
    awaitText("Remember me");
    httplib::Client stranger(services.origin());
    // Six wrong guesses bring the lock about. The right password that follows is then refused as
    // well, which shows that the lock is at work and not just a wrong guess.
    for (int guess = 0; guess < 6; ++guess)
        stranger.Post("/en_gb/user/login", httplib::Params{{"username", "ann@school.test"}, {"password", "guess"}});
    const auto locked = stranger.Post("/en_gb/user/login",
                                      httplib::Params{{"username", "ann@school.test"}, {"password", "ann-secret"}});
    // A result without a response is false, so this must hold before the body is read. The status
    // 429 is looked for in the reply's text.
    ASSERT_TRUE(locked);
    EXPECT_NE(locked->body.find("429"), std::string::npos) << "the stranger's address is locked out";
    signInAs("ann");
    EXPECT_EQ(UserConfig::email, "ann@school.test");
}

// Services whose configuration names another server for the calls than the one that the board reaches them by, as
// a wrong --public-address does, say which server it names, not only that the board could not be loaded.
TEST_F(StartScreenTest, AConfigurationThatNamesAnotherServerSaysWhich)
{
    startServices("en_GB", {"--public-address", "http://127.0.0.2:4567/"});
    launch();
    // The start screen signs in at the services' own address, and says that it did.
    awaitText("Vistrel did not use the address http://127.0.0.2:4567/: it is not that of your Vistrel services, so "
              "it is sent no password or key.");
    // The message has to be closed before the form can be filled in. The sign-in then succeeds,
    // and it is the board's own loading that stops at the configuration.
    clickText("OK");
    fillIn("E-mail address", "ann@school.test");
    fillIn("Password", "ann-secret\n");
    awaitText("The server's configuration names another server: 127.0.0.2");
    EXPECT_FALSE(findByText("Vistrel could not be loaded."));
}

TEST_F(StartScreenTest, ARememberedLoginSkipsTheForm)
{
    startServices();
    // Signs in without the start screen, only to obtain an id and key that the services accept.
    signIn("bob");
    LocalStore::encrypted("zendrik").setValues({{"userID", UserConfig::userID}, {"userKey", UserConfig::userKey}});
    // The order counts: the login is stored first and cleared from memory afterwards, so the
    // launch can know bob from the store alone.
    UserConfig::clear();
    launch();
    awaitText("Welcome, Bob");
}

TEST_F(StartScreenTest, AWebPageUsesNoRememberedLogin)
{
    startServices();
    signIn("bob");
    LocalStore::encrypted("zendrik").setValues({{"userID", UserConfig::userID}, {"userKey", UserConfig::userKey}});
    UserConfig::clear();
    launch({.variant = Variant::Web});
    // The form is awaited first. Checked at once, the missing welcome would hold for any program
    // that is still starting.
    awaitText("Remember me");
    EXPECT_FALSE(findByText("Welcome, Bob"));
}

TEST_F(StartScreenTest, AWebPageOffersTheClassroomConnectionItsSockets)
{
    launch({.variant = Variant::Web});
    // No socket of that name was opened. What counts is that the call gives a defined result,
    // which it does when the page has such a function.
    EXPECT_FALSE(HostingPage::call("taviroSocketClose", {"none"}).isUndefined());
}

TEST_F(StartScreenTest, AWebPageHandsALoginOverInItsParameters)
{
    startServices();
    signIn("bob");
    // The login is copied out before UserConfig is cleared, with the id as text, so the page's
    // parameters are the one way in that is left.
    const QJsonObject login{{"user_id", QString::number(UserConfig::userID)}, {"user_key", UserConfig::userKey}};
    UserConfig::clear();
    launch({.variant = Variant::Web, .pageParameters = login});
    awaitText("Welcome, Bob");
}

/// The link that the services' own sign-on sends the browser back with, for that account: its user id and code.
QUrlQuery signOnReturn(StageDriver& driver, const test::ServicesProcess& services, const QString& address,
                       const QString& password)
{
    // Empty until the reply arrives. The callback writes to this local variable, so the function
    // waits for it before it returns.
    std::optional<HttpReply> back;
    HttpTransfer::start(HttpRequest::post(QString::fromStdString(services.origin()) + "/sso/provider/classroom",
                                          {{"email", address}, {"password", password}}),
                        {.onDone = {unowned, [&](const HttpReply& reply) { back = reply; }}});
    EXPECT_TRUE(driver.waitFor([&] { return back.has_value(); }));
    // The id and code stand in the query of the address that the reply redirects to. With no reply
    // the query is empty, and so are the values a caller reads from it.
    return QUrlQuery(QUrl(QString::fromUtf8(back ? back->headers["location"] : QByteArray())).query());
}

QString signOnCode(StageDriver& driver, const test::ServicesProcess& services, const QString& address,
                   const QString& password)
{
    // For callers that know the user's id already and need the code alone.
    return signOnReturn(driver, services, address, password).queryItemValue("code");
}

QString signInLink(int userID, const QString& key)
{
    // The userKey parameter takes whatever is passed: the sign-on's code in a link that works, or
    // a lasting key or a guess in one that must be refused.
    return QString("zendrikvistrel://?checkAutoLogin=1&userID=%1&userKey=%2").arg(userID).arg(key);
}

/// A stranger registers under the teacher's own name and mails her a link with a code made for his account. The
/// board names that account by the address that the services verified, says that it is not hers, and a no keeps her.
TEST_F(StartScreenTest, AStrangersSignInLinkIsNamedByItsAddressAndNoKeepsTheTeacherIn)
{
    // Both accounts have the same name, so only the address can tell the teacher which one a link
    // is for.
    ASSERT_TRUE(services.start(R"({"users": [
        {"email": "t@oak.example", "name": "Ann Berg", "password": "teacher-pass"},
        {"email": "stranger@mail.example", "name": "Ann Berg", "password": "stranger-pass"}]})"));
    const QString stranger = "stranger@mail.example";
    launch();
    fillIn("E-mail address", "t@oak.example");
    fillIn("Password", "teacher-pass\n");
    choose(awaitText("Start"));
    const int teacher = UserConfig::userID;

    const QString question = "A link asks to sign in as " + stranger + ". Sign in?";
    // The refusal comes first, while she is signed in; agreeing ends her session. Each round
    // fetches a new code, since a code serves once.
    for (const bool agree : {false, true}) {
        const QUrlQuery back = signOnReturn(*this, services, stranger, "stranger-pass");
        const QString link = signInLink(back.queryItemValue("userId").toInt(), back.queryItemValue("code"));
        // Hands the link to the program that is already running, as the system does when a link is
        // opened.
        Application::getInstance()->dispatchEvent(InvokeEvent({link}, {}));
        awaitText(question);
        EXPECT_TRUE(findByText("This is not your account, t@oak.example."));
        // The shared name would mislead her here, so it may not appear anywhere while the question
        // is up.
        EXPECT_THAT(shownTexts().filter("Ann Berg"), testing::IsEmpty());
        // No stands first.
        EXPECT_LT(findByText("Cancel")->localToGlobal({}).x(), findByText("Sign in")->localToGlobal({}).x());
        if (!agree) {
            saveScreenshot("start-link-not-yours");
            clickText("Cancel");
            // Gives a wrongly started change of account the time to show before the checks that
            // she is still in.
            rest();
            EXPECT_EQ(UserConfig::userID, teacher);
            EXPECT_EQ(UserConfig::email, "t@oak.example");
            EXPECT_TRUE(app->visible());
            continue;
        }
        clickText("Sign in");
        EXPECT_EQ(UserConfig::userID, teacher) << "the board asks before it logs out";
        // A second confirmation, for leaving the present session. Its label is taken from the
        // loaded language data by its key.
        clickText(Config::text("doorgaan"));
        awaitText("Welcome, Ann Berg");
        EXPECT_EQ(UserConfig::email, stranger);
        // An account that came in by a link is not remembered on this board.
        EXPECT_TRUE(LocalStore::encrypted("zendrik").values().isEmpty());
    }
}

TEST_F(StartScreenTest, ASignInLinkWithTheSignOnsCodeNamesTheAccountFirstAndServesOnce)
{
    startServices();
    signIn("bob");
    // The id is noted before the clearing, which would lose it. The session itself is dropped so
    // that the program starts with nobody signed in.
    const int bob = UserConfig::userID;
    UserConfig::clear();
    const QString code = signOnCode(*this, services, "bob@school.test", "bob-secret");
    // An empty code would make a link that is refused for another reason than the one tested, so
    // the test stops here.
    ASSERT_FALSE(code.isEmpty());
    launch({.launchArguments = {signInLink(bob, code)}});
    awaitText("A link asks to sign in as bob@school.test. Sign in?");
    saveScreenshot("start-link-sign-in");
    EXPECT_THAT(shownTexts().filter("not your account"), testing::IsEmpty()) << "nobody is signed in";
    // The account is named before anything is done: until the answer, nobody is signed in.
    EXPECT_FALSE(UserConfig::loggedIn);
    clickText("Sign in");
    awaitText("Welcome, Bob");
    EXPECT_TRUE(LocalStore::encrypted("zendrik").values().isEmpty());

    clickText("Sign out");
    awaitText("Remember me");
    // The same link once more, now to the running program. The code was used up by the first
    // sign-in, so not even the question may appear.
    Application::getInstance()->dispatchEvent(InvokeEvent({signInLink(bob, code)}, {}));
    rest();
    EXPECT_FALSE(UserConfig::loggedIn) << "the code served once";
    EXPECT_THAT(shownTexts().filter("A link asks"), testing::IsEmpty());
}

/// A mail or a browser's history would keep a lasting key, so a link signs in with a sign-on's code only.
TEST_F(StartScreenTest, ALinkWithAKeyInPlaceOfACodeIsRefusedAndAsksNothing)
{
    startServices();
    signIn("bob");
    const QString lasting = signInLink(UserConfig::userID, UserConfig::userKey);
    UserConfig::clear();
    // One link holds a key that does work for bob, the other a mere guess. Both must get the same
    // message, so it does not tell which key was real.
    for (const QString& link : {lasting, signInLink(1, "guessed")}) {
        launch({.launchArguments = {link}});
        awaitText("This sign-in link cannot be used: it has expired, or it does not come from the sign-on.");
        rest();
        EXPECT_THAT(shownTexts().filter("A link asks"), testing::IsEmpty());
        EXPECT_FALSE(UserConfig::loggedIn);
        clickText("OK");
        // After the message the ordinary form is there, so a refused link does not keep anyone
        // from signing in.
        EXPECT_TRUE(findByText("Remember me"));
    }
}

TEST_F(StartScreenTest, ARefusedRememberedLoginIsForgotten)
{
    // A stored login that the services do not accept. It has to be removed as well as refused, or
    // every launch would try it again.
    LocalStore::encrypted("zendrik").setValues({{"userID", 1}, {"userKey", "revoked"}});
    launch();
    awaitText("Remember me");
    EXPECT_TRUE(LocalStore::encrypted("zendrik").values().isEmpty());
}

TEST_F(StartScreenTest, NewTermsAreAcceptedForTheAccountThatWasAsked)
{
    launchForASchool();
    // Ann signs in and out first, so the check at the end can tell whether the acceptance went to
    // the newcomer or to the account before her.
    signInAs("ann");
    clickText("Sign out");
    fillIn("E-mail address", "new@school.test");
    fillIn("Password", "new-secret\n");
    // This first click comes before the box is ticked and must leave the terms open, because the
    // picture and the next two clicks need them.
    clickText("Accept");
    look("terms");
    clickText("I accept the terms");
    clickText("Accept");
    awaitText("Start");
    EXPECT_EQ(UserConfig::fullName, "Nora New");
}

TEST_F(StartScreenTest, EachLanguageShowsItsOwnSignOnButtonsInARow)
{
    // Collects the horizontal place of each sign-on button, in the order in which they are found.
    // The places are relative to the parent, so the first is 0.
    const auto buttonsAt = [&] {
        std::vector<double> x;
        for (const auto& button : findAll<DisplayObject>()) {
            if (button->name() == "singleSignOn")
                x.push_back(button->x());
        }
        return x;
    };
    launchForASchool();
    awaitText("Or sign in with");
    EXPECT_EQ(buttonsAt(), (std::vector<double>{0}));
    chooseLanguage(8);
    awaitText("Eller logga in med");
    // Swedish adds the second provider, 37 further on in the same row.
    EXPECT_EQ(buttonsAt(), (std::vector<double>{0, 37}));
}

TEST_F(StartScreenTest, AnUpdateOnOfferIsPassedBeforeAndAfterSigningIn)
{
    // An update of type 1 may be put off: the form is reached by Continue, and the update comes by
    // once more after the sign-in.
    ASSERT_TRUE(services.start(R"({"users": [{"email": "ann@school.test", "name": "Ann", "password": "ann-secret"}],
                                   "update": {"type": 1}})"));
    launch();
    awaitText("What is new");
    look("update");
    EXPECT_FALSE(findByText("Register"));
    clickText("Continue");
    fillIn("E-mail address", "ann@school.test");
    fillIn("Password", "ann-secret\n");
    clickText("Continue");
    awaitText("Start");
}

TEST_F(StartScreenTest, ARequiredUpdateOffersNoWayIn)
{
    // An update of type 2 blocks the start. The loop below goes through the texts that would lead
    // past it, and the picker must still work meanwhile.
    ASSERT_TRUE(services.start(R"({"update": {"type": 2}})"));
    launch();
    awaitText("A new version is available");
    look("required-update");
    for (const char* way : {"Continue", "Sign in", "Register", "Or sign in with", "What is new"})
        EXPECT_FALSE(findByText(way)) << way;
    chooseLanguage(4);
    awaitText("Er is een nieuwe versie");
}

TEST_F(StartScreenTest, ARegistrationPostsTheBirthDateWholeAndShowsATakenAddress)
{
    TestServer server;
    // Holds only the texts that the test looks for, and one user type whose id, 4, should come
    // back in the posted form.
    const QJsonObject language{{"userTypes", QJsonArray{QJsonObject{{"id", 4},
                                                                    {"type", "TEACHER"},
                                                                    {"targetgroup", "EDUP"},
                                                                    {"type_title", "Teacher"},
                                                                    {"targetgroup_title", "Primary"}}}},
                               {"tabRegister", "Register"},
                               {"inputFirstname", "First name"},
                               {"inputUsertype", "User type"},
                               {"btnContinue", "Continue"},
                               {"emailExists", "Taken"}};
    // This reply to the registration stands for an address that is in use; the form answers it
    // with the text under emailExists.
    launchOn(server, language, {}, {{"/register", QJsonObject{{"success", false}, {"status", 409}}}});
    clickText("Register");
    fillIn("First name", "Zoe\t\tDijk\t3\t7\t85\tzoe@school.test\tzoe-secret\tzoe-secret");
    clickText("User type");
    advance(0.5s);
    clickText("Primary");
    advance(0.5s);
    click(findByName("terms")->localToGlobal({8, 10}));
    clickText("Continue");
    awaitText("Taken");
    // The server also records the requests for the configuration and language, so the registration
    // is picked out as the first POST.
    const auto posted = std::ranges::find_if(server.requests, [](const auto& each) { return each.method == "POST"; });
    ASSERT_NE(posted, server.requests.end());
    EXPECT_TRUE(posted->target.endsWith("/en_gb/register")) << posted->target.toStdString();
    // The fields held 3, 7 and 85. They are posted as year, month and day, with month and day
    // filled up to two digits and the year as typed.
    EXPECT_THAT(posted->body.toStdString(), testing::HasSubstr("birthdate=85-07-03"));
    EXPECT_THAT(posted->body.toStdString(), testing::HasSubstr("targettype_id=4"));
    // The field left empty between the names is not sent at all, rather than sent without a value.
    EXPECT_THAT(posted->body.toStdString(), testing::Not(testing::HasSubstr("insertion")));
}

TEST_F(StartScreenTest, WithoutItsDefaultLanguageOnOfferTheServiceIsAskedForTheFirstOffered)
{
    TestServer server;
    // Neither the default, fr_FR, nor the saved en_gb is among the locales offered, so the first
    // of the list, sv_SE, has to serve.
    const QJsonObject configuration{{"baseDataURL", server.address()},
                                    {"preloaderLanguageCall", "/lang"},
                                    {"LOCALES", QJsonArray{QJsonObject{{"code", "sv_SE"}, {"title", "Svenska"}},
                                                           QJsonObject{{"code", "da_DK"}, {"title", "Dansk"}}}},
                                    {"defaultLanguage", "fr_FR"}};
    launchOn(server, {}, {}, {{"/preloader/", QJsonObject{{"success", true}, {"result", configuration}}}});
    awaitText("Svenska");
    awaitReplies();
    ASSERT_FALSE(server.requests.empty());
    // The last request is the one for the language data, and its path has the locale in lower
    // case.
    EXPECT_TRUE(server.requests.back().target.startsWith("/sv_se/lang")) << server.requests.back().target.toStdString();
}

TEST_F(StartScreenTest, ACallAddressOfAnotherServerIsNamedAndThePasswordGoesOnlyToTheServices)
{
    TestServer server, elsewhere;
    // The configuration comes from one server and names the other for the calls. The program must
    // point this out and go on with the first.
    const QJsonObject configuration{{"baseDataURL", elsewhere.address()},
                                    {"preloaderLanguageCall", "/lang"},
                                    {"loginCall", "/user/login"},
                                    {"LOCALES", QJsonArray{QJsonObject{{"code", "en_GB"}, {"title", "English"}}}},
                                    {"defaultLanguage", "en_GB"}};
    const QJsonObject language{{"addressRefused", "Not used: %1"},
                               {"btnOK", "OK"},
                               {"inputUsername", "E-mail address"},
                               {"inputPassword", "Password"}};
    launchOn(server, language, {}, {{"/preloader/", QJsonObject{{"success", true}, {"result", configuration}}}});
    awaitText("Not used: " + elsewhere.address());
    clickText("OK");
    fillIn("E-mail address", "ann@school.test");
    fillIn("Password", "ann-secret\n");
    awaitReplies();
    // Both checks are needed: that the other server got nothing would also hold if no password had
    // been sent anywhere.
    EXPECT_TRUE(elsewhere.requests.empty());
    EXPECT_TRUE(std::ranges::any_of(server.requests, [](const auto& each) {
        return each.target.endsWith("/user/login") && each.body.contains("ann-secret");
    }));
}

TEST_F(StartScreenTest, AnOversizedStartUpConfigurationIsCutShortAndAskedForLessAndLessOften)
{
    TestServer server;
    // When the program asked for its configuration, on its own clock.
    std::vector<std::int64_t> asked;
    // Only the requests for the configuration are timed. The program also sends probes in between,
    // and counting those would make the gaps look too short.
    server.answer = [&asked](const TestServer::Request& request) {
        if (request.method == "GET" && request.target.startsWith("/preloader/"))
            asked.push_back(Clock::millis());
        // A body of 1,048,576 spaces, more than the program accepts for a configuration.
        return TestServer::Reply{QByteArray(1 << 20, ' ')};
    };
    launch({.services = server.address("/preloader/desktop/")});
    // Five requests have four gaps of at least 1, 2, 4 and 8 seconds, 15 in all, so the limit
    // leaves ample room. For the third gap the shift below gives 1000 << 2, or 4000 milliseconds.
    ASSERT_TRUE(waitFor([&] { return asked.size() >= 5; }, 120s));
    // Again after at least one, two, four and eight seconds, whatever the probes between take.
    for (std::size_t again = 1; again < asked.size(); ++again)
        EXPECT_GE(asked[again] - asked[again - 1], 1000 << (again - 1)) << "before asking again #" << again;
    // A configuration too large to take is the server's, not a lost network.
    EXPECT_TRUE(findByText("The server's configuration is too large: 127.0.0.1"));
}

/// A TLS server whose certificate, signed by itself, names one host.
class SelfSignedServer {
public:
    explicit SelfSignedServer(const QString& name)
    {
        const QString key = _folder.filePath("key.pem"), certificate = _folder.filePath("certificate.pem");
        // Waits until the tool has ended, so both files are complete when they are read. The key
        // is written without a passphrase, since none is given when it is loaded.
        QProcess::execute("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                                      "-nodes", "-keyout", key, "-out", certificate, "-days", "2", "-subj",
                                      "/CN=" + name, "-addext", "subjectAltName=DNS:" + name});
        QFile keyFile(key), certificateFile(certificate);
        EXPECT_TRUE(keyFile.open(QIODevice::ReadOnly) && certificateFile.open(QIODevice::ReadOnly));
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(QSslCertificate(certificateFile.readAll()));
        configuration.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Ec));
        // The certificate must be set before the server listens, so that the first connection
        // already gets it.
        _server.setSslConfiguration(configuration);
        // No port is given, so the system picks a free one, which prefix reads back.
        EXPECT_TRUE(_server.listen(QHostAddress::LocalHost));
    }
    // The host is always localhost, whatever name the certificate bears; that difference is what
    // the test of another name relies on.
    QString prefix() const { return QString("https://localhost:%1/preloader/desktop/").arg(_server.serverPort()); }

private:
    QTemporaryDir _folder;
    QSslServer _server;
};

TEST_F(StartScreenTest, AServicesCertificateThatIsNotTrustedIsNamedWithTheHost)
{
    // The name fits the host, so the one thing left to object to is that the certificate is signed
    // by itself.
    const SelfSignedServer server("localhost");
    launch({.services = server.prefix()});
    awaitText("The server's certificate is not trusted: localhost");
    saveScreenshot("start-certificate");
}

TEST_F(StartScreenTest, AServicesCertificateForAnotherNameIsNamedWithTheHost)
{
    // This certificate is signed by itself too, yet the message must be about the name, so the
    // wrong name goes before the unknown signer.
    const SelfSignedServer server("other.test");
    launch({.services = server.prefix()});
    awaitText("The server's certificate is for another name: localhost");
}

TEST_F(StartScreenTest, ANewsLinkOpensOnlyAWebAddress)
{
    TestServer server;
    // Four kinds of link: a file, a web page, an event that is not for the web, and a web event
    // with no address.
    launchOn(server, {{"news", QJsonObject{{"text", "<a href='event:Web!file:///etc/passwd'>A</a> "
                                                    "<a href='event:WebSameWindow!https://example.test/x'>B</a> "
                                                    "<a href='event:Tool!289'>C</a> <a href='event:Web'>D</a>"}}}});
    const auto text = awaitText("A B C D").as<TextField>();
    // The shown text is A B C D, so the letters stand at 0, 2, 4 and 6 with spaces between. Each
    // is clicked at the middle of its character.
    for (const int link : {0, 2, 4, 6})
        click(text->localToGlobal(text->getCharBoundaries(link)->center()));
    // Compares the whole list, so a second opened address fails the test as surely as a missing
    // one.
    EXPECT_EQ(testDesktop().openedAddresses, QStringList{"https://example.test/x"});
}

TEST_F(StartScreenTest, WaitsForTheServicesAndFollowsTheLanguagePicker)
{
    // The services run briefly so that they have an address; then they are stopped, and the
    // program is launched at an address where nothing answers.
    startServices();
    const QString address = QString::fromStdString(services.prefix());
    services.kill();
    launch({.services = address});
    ASSERT_TRUE(waitFor([&] { return bool(find<preloader::LanguagePicker>()); }));
    // The picker has to work without the services, so the German message about the connection
    // cannot depend on their language data.
    chooseLanguage(6);
    EXPECT_TRUE(shownTexts().join(' ').contains("Keine Internetverbindung"));
    look("offline");
    // The program keeps running while the services come back and must find them by itself; no
    // second launch helps it.
    ASSERT_TRUE(services.start());
    awaitText("Remember me");
    chooseLanguage(8);
    awaitText("Logga in");
}

} // namespace
