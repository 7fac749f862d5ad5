#include "preloader/forms/FormLogin.h"
#include "preloader/PreloaderSharedConfig.h"
#include "support/ControlsTest.h"

using namespace vistrel;
using preloader::FormLogin;

namespace {

using FormLoginTest = ControlsTest;

TEST_F(FormLoginTest, ASignInTryThatRunsSaysNothingOfTheOneBeforeThatFoundNoOne)
{
    const auto shared = make<preloader::PreloaderSharedConfig>();
    shared->setLang({{"titleLogin", "Sign in"},
                     {"btnLogin", "Go"},
                     {"inputUsername", "E-mail"},
                     {"inputPassword", "Password"},
                     {"loginError", "Wrong password"},
                     {"connectionError", "Cannot be reached"}});
    int tries = 0;
    shared->loginClickedCallback = {unowned, [&](const QString&, const QString&, bool) { ++tries; }};
    const auto form = show(make<FormLogin>(shared, Callback<void()>()), {100, 100});
    form->setVisible(true);
    form->updateLang();
    form->activate();
    click(findByText("E-mail"));
    type("ann@school.test");
    click(findByText("Password"));
    type("secret");
    const auto button = findByName("login").as<ZdButton>();

    click(button);
    form->processResult({});
    EXPECT_TRUE(findByText("Cannot be reached"));
    EXPECT_TRUE(button->buttonEnabled());

    click(button);
    EXPECT_EQ(tries, 2);
    EXPECT_FALSE(findByText("Cannot be reached"));
    EXPECT_FALSE(button->buttonEnabled());
    EXPECT_TRUE(findByText("ann@school.test"));
    saveScreenshot("sign-in-try-under-way");

    // A refusal is still shown until the next answer, with the marks on the fields.
    form->processResult({{"success", false}});
    click(button);
    EXPECT_TRUE(findByText("Wrong password"));
    EXPECT_FALSE(button->buttonEnabled());
}

} // namespace
