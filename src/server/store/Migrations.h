#pragma once

namespace Quorvex::Server {

class Database;

/// Brings a new or older database up to this version's tables. Throws for one that a newer version has written.
void Migrate(Database& database);

} // namespace Quorvex::Server
