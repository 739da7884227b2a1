#include "base/Gzip.h"

#define ZLIB_CONST
#include <fmt/format.h>
#include <zlib.h>

#include <array>
#include <memory>
#include <new>

namespace Base::Gzip {
namespace {

/// The largest window, plus the flag that asks for a gzip header.
constexpr int WindowBits = MAX_WBITS + 16;
constexpr int MemoryLevel = 8;

z_stream StreamOver(std::string_view input) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

} // namespace

std::string Compress(std::string_view bytes) {
    z_stream stream = StreamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBits, MemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> closer(&stream, &deflateEnd);
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    return packed;
}

Result<std::string> Decompress(std::string_view packed, std::size_t sizeLimit) {
    z_stream stream = StreamOver(packed);
    if (inflateInit2(&stream, WindowBits) != Z_OK) {
        throw std::bad_alloc();
    }
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, &inflateEnd);
    std::string bytes;
    std::array<char, 1 << 16> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            return Error{"The compressed data is damaged or cut short"};
        }
        if (stream.total_out > sizeLimit) {
            return Error{fmt::format("The compressed data holds more than {} bytes", sizeLimit)};
        }
        bytes.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    return bytes;
}

} // namespace Base::Gzip
