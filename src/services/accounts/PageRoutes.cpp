/*
 * Builds small pages from a title key and a text key, and serves the icons of two sign-on
 * providers. Every handler leaves its Services parameter unnamed, because the request alone
 * decides the reply; the parameter is there so that all handlers fit one route table. A new page
 * needs a handler here and a row in that table.
 */
#include "services/accounts/PageRoutes.h"

#include "services/Services.h"
#include "services/accounts/AccountPages.h"

namespace vistrel::services {
namespace {

Reply terms(Services&, const Request& request)
{
    return page(request, "termsAndConditionsTitle", "<p>" + say(request, "termsText"));
}

Reply privacy(Services&, const Request& request)
{
    return page(request, "termsAndConditionsTitle", "<p>" + say(request, "privacyText"));
}

Reply processing(Services&, const Request& request)
{
    return page(request, "termsAndConditionsTitle", "<p>" + say(request, "processingText"));
}

/// Where the update button of the start screen leads.
Reply update(Services&, const Request& request)
{
    return page(request, "updateNewsTitle", "<p>" + say(request, "updateNewsText"));
}

Reply providerIcon(Services&, const Request& request)
{
    // The name from the address becomes part of a resource name below, so it has to match a known
    // icon first: "classroom" leads to "sso-classroom.svg", and a name off the list ends in a 404.
    if (request.rest != "classroom" && request.rest != "district")
        throw HttpError(404, "There is no such icon.");
    return Reply::bytes(std::string(resource("sso-" + request.rest + ".svg")), "image/svg+xml");
}

Reply help(Services&, const Request& request)
{
    return page(request, "schoolCode", "<p>" + say(request, "schoolCodeText"));
}

} // namespace

void addPageRoutes(Services& services)
{
    services.addRoutes({{"/sso/icon/*", providerIcon},
                        {"/terms", terms},
                        {"/terms/privacy", privacy},
                        {"/terms/processing", processing},
                        {"/schoolCode", help},
                        {"/update", update}});
}

} // namespace vistrel::services
