/*
 * Splits the text into lines, drops the empty ones and logs the rest as JSON.
 */
#include "tools/authoring/components/TextToJson.h"

#include "base/JsonFields.h"
#include "base/Log.h"
#include "base/Text.h"

namespace Quorvex::Authoring {

void TextToJson::OnStart() {
    // A "\r\n" ending turns into two breaks, and the empty name between them is erased below.
    std::vector<std::string> names = Base::Text::Split(Base::Text::Replace(ShipNamesFile, "\r", "\n"), '\n');
    std::erase(names, "");
    Base::Log::Info("{}", Base::ToJsonText(names));
}

} // namespace Quorvex::Authoring
