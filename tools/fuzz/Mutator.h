#pragma once

#include "base/Json.h"
#include "base/Random.h"

namespace Quorvex::Fuzz {

/// Damages inputs at random. JSON mostly stays well-formed, so that the damage gets past the parser to the code that
/// believes it; JSON that travels inside a string is damaged in the same way.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : _random(seed) {}

    /// A text that means something to the reader, such as an id, to put in the place of others.
    void Learn(std::string word) { _words.push_back(std::move(word)); }

    std::string MutateJson(const std::string& text);
    std::string MutateBytes(std::string bytes);

    Base::Random& Random() { return _random; }
    bool OneIn(int times) { return _random.Range(0, times) == 0; }

private:
    void Mutate(Base::Json& value);
    void MutateList(std::vector<Base::Json>& items);
    Base::Json OddValue(Base::Json::Kind kind);
    int Place(std::size_t size) { return _random.Range(0, static_cast<int>(size)); }

    Base::Random _random;
    std::vector<std::string> _words{"",
                                    " ",
                                    "null",
                                    "[null]",
                                    "../../x",
                                    "'; DROP TABLE players; --",
                                    "<size=1e30>{0}{}%n",
                                    "星\xF0\x9F\x9A\x80",
                                    std::string("a\0b", 3),
                                    "0001-01-01T00:00:00Z",
                                    "9999-12-31T23:59:59Z",
                                    std::string(5000, 'W')};
};

} // namespace Quorvex::Fuzz
