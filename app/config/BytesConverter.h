#pragma once
// The table codec's values: a cursor reader over a table file's bytes and the
// static writers of the same encodings. Numbers are big-endian whatever the
// device; a string is a signed 16-bit byte count and UTF-8; an array is a
// signed 16-bit count and its elements; a count of 0 or less is the empty text
// or no array (none, not an empty one).
//
// The reader works on the caller's bytes in place and never copies or changes
// them. A read that cannot be made ends the reading: the reader remembers the
// first failure ("字节数组不足" when the cursor is already at or past the end, a
// range failure when the value would run past it), answers zero, empty or none
// from then on, and the caller checks Failed() once at the end.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class BytesConverter {
public:
    // The bound-check text of a read that starts at or past the end.
    static constexpr const char* ShortDataText = "字节数组不足";

    BytesConverter(std::span<const std::uint8_t> _arr, int _index);

    std::int32_t PopInt();
    std::int16_t PopShort();
    std::int64_t PopLong();
    float PopFloat();
    double PopDouble();
    std::uint8_t PopByte();
    // Two bytes; true when the second is not zero.
    bool PopBoolean();
    std::string PopString();
    std::optional<std::vector<std::int32_t>> PopIntArr();
    std::optional<std::vector<float>> PopFloatArr();
    std::optional<std::vector<double>> PopDoubleArr();
    std::optional<std::vector<std::string>> PopStringArr();
    std::optional<std::vector<std::uint8_t>> PopByteArr();
    std::optional<std::vector<bool>> PopBooleanArr();

    int StartIndex() const { return startIndex; }
    std::size_t Length() const { return byteArr.size(); }
    bool Failed() const { return !error.empty(); }
    const std::string& Error() const { return error; }

    static std::vector<std::uint8_t> GetBytes(std::int32_t t);
    // One byte: 1 for true, 0 for false.
    static std::vector<std::uint8_t> GetBytes(bool b);
    static std::vector<std::uint8_t> GetBytes(float f);
    static std::vector<std::uint8_t> GeyBytes(std::int64_t l);
    static std::vector<std::uint8_t> GetBytes(double d);
    // The UTF-8 byte count cut to 16 bits, then the bytes.
    static std::vector<std::uint8_t> GetBytes(const std::string& s);
    static std::vector<std::uint8_t> GetBytes(const char* s) { return GetBytes(std::string(s)); }
    static std::vector<std::uint8_t> GetBytes(std::int16_t s);
    // The element count cut to 16 bits, then that many elements (one byte per bool).
    static std::vector<std::uint8_t> GetBytes(const std::vector<std::int32_t>& arr);
    static std::vector<std::uint8_t> GetBytes(const std::vector<bool>& arr);
    static std::vector<std::uint8_t> GetBytes(const std::vector<float>& arr);
    static std::vector<std::uint8_t> GetBytes(const std::vector<double>& arr);
    static std::vector<std::uint8_t> GetBytes(const std::vector<std::string>& arr);
    static std::vector<std::uint8_t> GetBytes(const std::vector<std::int64_t>& arr);
    static std::vector<std::uint8_t> GetBytes(const std::vector<std::int16_t>& arr);
    // No writer for other types (a byte, an unsigned number): a call does not compile.
    template <class T>
    static std::vector<std::uint8_t> GetBytes(T) = delete;

private:
    // The bounds check made before a read; false once the reading has failed.
    bool Judge();
    // Judge, then the range check of a `width`-byte value; the value's first byte.
    const std::uint8_t* Take(std::size_t width);
    std::uint64_t PopBigEndian(std::size_t width);
    template <class Element, class ReadOne>
    std::optional<std::vector<Element>> PopArray(ReadOne readOne);

    std::span<const std::uint8_t> byteArr;
    int startIndex;
    std::string error;
};
