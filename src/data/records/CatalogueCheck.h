#pragma once

#include <string_view>

namespace Quorvex {

class Catalogue;
class ContentReader;

/// The catalogue's files, within the content folder.
namespace CatalogueFile {
inline constexpr std::string_view Hulls = "catalogue/hulls.json";
inline constexpr std::string_view Components = "catalogue/components.json";
inline constexpr std::string_view Rules = "catalogue/rules.json";
inline constexpr std::string_view Tables = "catalogue/tables.json";
} // namespace CatalogueFile

/// Reports whatever breaks the rules that the game relies on; docs/content.md lists them.
void CheckCatalogue(const Catalogue& catalogue, ContentReader& content);
/// The share of `CheckCatalogue` that concerns the tables.
void CheckTables(const Catalogue& catalogue, ContentReader& content);

} // namespace Quorvex
