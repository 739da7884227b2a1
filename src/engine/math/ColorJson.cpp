/*
 * Stores a colour in JSON as its hex text and reads it back through the same parser.
 */
#include "engine/math/ColorJson.h"

namespace Base {

Json JsonCodec<Engine::Color>::Write(const Engine::Color& color, const JsonOptions&) {
    return color.ToHex();
}

void JsonCodec<Engine::Color>::Read(const Json& json, Engine::Color& color, const JsonOptions&) {
    // Null leaves the colour as it was.
    if (json.IsNull()) {
        return;
    }
    const std::optional<Engine::Color> parsed = Engine::Color::Parse(json.AsString());
    if (!parsed) {
        RefuseJson("expected a colour such as \"#38D6FF\"");
    }
    color = *parsed;
}

} // namespace Base
