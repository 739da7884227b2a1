/*
 * Turns sound inputs into damaged ones. JSON is parsed, changed in one to three places and written
 * out again, while other text is changed byte by byte. Each change to a document starts at its
 * root and walks down at random: Mutate and MutateList call each other until one of them replaces,
 * drops or copies something. All choices come from the one random generator, so their order is
 * part of what a seed reproduces.
 */
#include "tools/fuzz/Mutator.h"

#include <climits>

namespace Quorvex::Fuzz {
namespace {

using Base::Json;
using Kind = Json::Kind;

constexpr int MostChanges = 3;
constexpr int MostCopies = 40;

template <class T>
using Limits = std::numeric_limits<T>;

// The largest unsigned value and the 64-bit limits do not fit an int, so a reader that narrows
// them gets another number.
constexpr std::array<std::int64_t, 14> OddIntegers{0,
                                                   1,
                                                   -1,
                                                   2,
                                                   -2,
                                                   7,
                                                   101,
                                                   1000,
                                                   1 << 30,
                                                   Limits<int>::max(),
                                                   Limits<int>::min(),
                                                   Limits<unsigned>::max(),
                                                   Limits<std::int64_t>::max(),
                                                   Limits<std::int64_t>::min()};
// As a float, 1e300 is out of range and 1e-40 falls below the smallest normal value; 3e38 still
// fits, but twice that does not.
constexpr std::array OddReals{0.0, -0.5, 1e-40, 9999.0, -9999.0, 3e9, 3e38, -3e38, 1e300};

} // namespace

std::string Mutator::MutateJson(const std::string& text) {
    constexpr int Malformed = 10;
    Base::Result<Json> document = Json::Parse(text);
    // Text that does not parse can only be damaged as bytes. One in ten sound documents goes the
    // same way, so that the parser gets its share too.
    if (!document || OneIn(Malformed)) {
        return MutateBytes(text);
    }
    for (int changes = _random.Range(1, MostChanges + 1); changes > 0; --changes) {
        Mutate(*document);
    }
    return document->Dump();
}

std::string Mutator::MutateBytes(std::string bytes) {
    enum Change { FlipBit, Cut, Erase, Repeat, Insert, Changes };
    // A cut at position 0 leaves nothing, and Place needs at least one position to choose from,
    // hence the test for empty in each round.
    for (int changes = _random.Range(1, MostChanges + 1); changes > 0 && !bytes.empty(); --changes) {
        const std::size_t at = Place(bytes.size());
        // Stays within the text: with 10 bytes and a start at 7, the length is 1 to 3.
        const std::size_t length = 1 + Place(bytes.size() - at);
        switch (_random.Range(0, Changes)) {
        case FlipBit:
            bytes[at] = static_cast<char>(bytes[at] ^ (1 << Place(CHAR_BIT)));
            break;
        case Cut:
            bytes.resize(at);
            break;
        case Erase:
            bytes.erase(at, length);
            break;
        case Repeat:
            bytes.insert(at, bytes.substr(at, length));
            break;
        default:
            bytes.insert(at, _random.Pick(_words));
        }
    }
    return bytes;
}

// Damages one spot at or below this value. At each level there is a chance of one in 16 that the
// whole value gives way to one of a random kind; otherwise an object or a list passes the change
// on to one of its parts, and a scalar becomes an odd value of its own kind. An empty object has
// no member to choose, so it must not reach the member branch.
void Mutator::Mutate(Json& value) {
    constexpr int Seldom = 16;
    if (OneIn(Seldom)) {
        value = OddValue(static_cast<Kind>(_random.Range(0, static_cast<int>(Kind::Object) + 1)));
    } else if (value.IsObject() && value.Size() > 0) {
        auto& members = value.EditMembers();
        const auto member = members.begin() + Place(members.size());
        if (OneIn(Seldom)) {
            members.erase(member);
        } else {
            Mutate(member->Value);
        }
    } else if (value.IsArray()) {
        MutateList(value.EditItems());
    } else if (value.AsString().starts_with('{') || value.AsString().starts_with('[')) {
        // The inner text starts afresh, with its own one to three changes and its own chance of
        // damage to the bytes.
        value = MutateJson(value.AsString());
    } else {
        value = OddValue(value.GetKind());
    }
}

void Mutator::MutateList(std::vector<Json>& items) {
    constexpr int Sometimes = 8;
    if (items.empty()) {
        // An empty list has no item to pick, so it gets a first one.
        items.push_back(OddValue(OneIn(2) ? Kind::Null : Kind::Object));
        return;
    }
    const auto item = items.begin() + Place(items.size());
    if (OneIn(Sometimes)) {
        // Drops either this item or the whole tail that begins with it.
        items.erase(item, OneIn(2) ? item + 1 : items.end());
    } else if (OneIn(Sometimes)) {
        items.insert(item, OneIn(2) ? 1 : MostCopies, Json(*item));
    } else {
        Mutate(*item);
    }
}

Json Mutator::OddValue(Kind kind) {
    switch (kind) {
    case Kind::Bool:
        return OneIn(2);
    case Kind::Integer:
        return _random.Pick(OddIntegers);
    case Kind::Real:
        return _random.Pick(OddReals);
    case Kind::String:
        return _random.Pick(_words);
    case Kind::Array:
        return Json::Array();
    case Kind::Object:
        return Json::Object();
    case Kind::Null:
        break;
    }
    return nullptr;
}

} // namespace Quorvex::Fuzz
