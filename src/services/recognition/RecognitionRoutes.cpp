/*
 * Serves two handwriting endpoints and tells clients through the server configuration where they
 * are. A request's "data" field is size-checked and parsed as JSON, its components become strokes,
 * a recognizer reads them, and the result goes back nested as JSON. Oversized input, bad
 * coordinates and unreadable ink end in exceptions, so the handlers hold the success path alone.
 */
#include "services/recognition/RecognitionRoutes.h"

#include "services/Services.h"
#include "services/recognition/Recognizer.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace vistrel::services {
namespace {

constexpr std::size_t maxRequestBytes = 1 << 20;
constexpr double maxCoordinate = 1e6;

double coordinate(const Json& value)
{
    const auto text = value.is_string() ? value.get<std::string>() : std::to_string(value.get<double>());
    double number = 0;
    // Written as a negated "less than" so that NaN, which from_chars accepts, is refused too: each
    // comparison with NaN is false.
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc{} ||
        !(std::abs(number) < maxCoordinate))
        throw HttpError(400, "A stroke has a coordinate that is no number or too large.");
    return number;
}

std::vector<Stroke> strokesOf(const Json& holder)
{
    std::vector<Stroke> strokes;
    for (const auto& component : holder.at("components")) {
        Stroke stroke;
        // The x list sets the length: a shorter y list makes at() throw, and surplus y values are
        // ignored.
        for (std::size_t i = 0; i < component.at("x").size(); ++i)
            stroke.push_back({coordinate(component.at("x").at(i)), coordinate(component.at("y").at(i))});
        if (!stroke.empty())
            strokes.push_back(std::move(stroke));
    }
    return strokes;
}

Json dataOf(const Request& request)
{
    // Checked before parsing, so the size of the JSON to parse is bounded; exactly 1,048,576 bytes
    // still pass.
    if (request.field("data").size() > maxRequestBytes)
        throw HttpError(413, "There is too much handwriting to read at once.");
    return Json::parse(request.field("data"));
}

std::string legible(const std::optional<std::string>& reading)
{
    if (!reading)
        throw Refusal(422, "The handwriting could not be read.");
    return *reading;
}

Reply readText(const Request& request)
{
    const Json data = dataOf(request);
    // Just the first input unit is read. A missing language becomes the empty text, for which the
    // English model is used.
    const auto label =
        legible(recognizeText(strokesOf(data.at("inputUnits").at(0)), data.at("hwrParameter").value("language", "")));
    Json result;
    result["result"]["textSegmentResult"]["candidates"][0]["label"] = label;
    return Reply::success(result);
}

Reply readFormula(const Request& request)
{
    // Here the components lie at the top level of the data, not inside an input unit as for text.
    const auto formula = legible(recognizeFormula(strokesOf(dataOf(request))));
    Json result;
    result["result"]["results"][0]["value"] = formula;
    return Reply::success(result);
}

} // namespace

void addRecognitionRoutes(Services& services)
{
    services.router.add("/recognition/text", readText);
    services.router.add("/recognition/formula", readFormula);
    services.serverConfiguration.push_back([](Json& configuration, const Request& request) {
        configuration["RECOGNITION"] = {{"TEXTENABLED", true},
                                        {"TEXTURL", request.address("/recognition/text")},
                                        {"MATHENABLED", true},
                                        {"MATHURL", request.address("/recognition/formula")}};
    });
}

} // namespace vistrel::services
