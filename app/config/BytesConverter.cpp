/*
 * Turns plain values into table bytes and back. Reading goes from the public Pop methods through
 * Take, which asks Judge whether a read may start, checks the width and moves startIndex; numbers
 * are then assembled in PopBigEndian, while strings and arrays first pop their 16-bit count. The
 * first failure is kept in error and blocks later reads, so a caller can pop a whole record and
 * look at Failed() afterwards. Writing is stateless: GetBytes overloads return fresh byte vectors,
 * and WriteArray builds arrays from the overload for one element.
 */
#include "app/config/BytesConverter.h"

#include <bit>
#include <cstring>

namespace {

template <class Unsigned>
void PutBigEndian(std::vector<std::uint8_t>& out, Unsigned value)
{
    // The shift is a signed int so that the loop can end below zero. For the 16-bit value 0x1234
    // the shifts are 8 and 0, which append 0x12 and then 0x34.
    for (int shift = int(sizeof(Unsigned)) * 8 - 8; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(value >> shift));
}

template <class Unsigned>
std::vector<std::uint8_t> BigEndian(Unsigned value)
{
    std::vector<std::uint8_t> out;
    out.reserve(sizeof(Unsigned));
    PutBigEndian(out, value);
    return out;
}

void Append(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& more)
{
    out.insert(out.end(), more.begin(), more.end());
}

// The element count as the 16-bit count written before the elements.
std::int16_t CountOf(std::size_t size) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(size)); }

// How many elements follow the count: a negative count has none.
std::size_t Written(std::size_t size)
{
    // A size above 32767 can turn negative when cut: 40000 becomes -25536, so no elements are
    // written, matching PopArray, which takes a negative count as no array.
    std::int16_t count = CountOf(size);
    return count > 0 ? std::size_t(count) : 0;
}

// Overload choice picks the element encoding, so strings carry their own counts inside the array:
// {"ab", "c"} becomes 00 02, 00 02 61 62, 00 01 63, nine bytes in all.
template <class T>
std::vector<std::uint8_t> WriteArray(const std::vector<T>& arr)
{
    std::vector<std::uint8_t> out = BytesConverter::GetBytes(CountOf(arr.size()));
    for (std::size_t i = 0; i < Written(arr.size()); ++i)
        Append(out, BytesConverter::GetBytes(T(arr[i])));
    return out;
}

} // namespace

// Only a view of the bytes is kept, so the caller's buffer must outlive the reader. The index is
// not checked here; one out of range fails at the first read.
BytesConverter::BytesConverter(std::span<const std::uint8_t> _arr, int _index) : byteArr(_arr), startIndex(_index) {}

bool BytesConverter::Judge()
{
    // Testing for an earlier failure first keeps the original error text from being overwritten.
    if (Failed())
        return false;
    if (startIndex < 0 || std::size_t(startIndex) >= byteArr.size()) {
        error = ShortDataText;
        return false;
    }
    return true;
}

const std::uint8_t* BytesConverter::Take(std::size_t width)
{
    if (!Judge())
        return nullptr;
    // Judge has shown that startIndex lies inside the data, so this unsigned subtraction cannot
    // wrap. With 10 bytes and the cursor at 8, a 4-byte read finds 2 left and fails.
    if (byteArr.size() - std::size_t(startIndex) < width) {
        error = "the read of " + std::to_string(width) + " bytes at " + std::to_string(startIndex) +
                " runs past the end of the " + std::to_string(byteArr.size()) + " bytes";
        return nullptr;
    }
    const std::uint8_t* at = byteArr.data() + startIndex;
    // The cursor moves only after both checks, so after a failure StartIndex() still gives the
    // position of the read that could not be made.
    startIndex += int(width);
    return at;
}

// Folds width bytes, at most 8, into one number, first byte highest: 01 02 gives 1 * 256 + 2 =
// 258. A failed read also gives 0, which only Failed() tells apart from a stored zero.
std::uint64_t BytesConverter::PopBigEndian(std::size_t width)
{
    const std::uint8_t* at = Take(width);
    if (!at)
        return 0;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value = value << 8 | at[i];
    return value;
}

// Narrowing to the unsigned type of the same width before the signed cast restores the sign: FF FF
// FF FE reads as -2.
std::int32_t BytesConverter::PopInt() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(PopBigEndian(4))); }
std::int16_t BytesConverter::PopShort() { return static_cast<std::int16_t>(static_cast<std::uint16_t>(PopBigEndian(2))); }
std::int64_t BytesConverter::PopLong() { return static_cast<std::int64_t>(PopBigEndian(8)); }
// The bits are reinterpreted, not converted as a number, so the writer's bit_cast is undone
// exactly.
float BytesConverter::PopFloat() { return std::bit_cast<float>(static_cast<std::uint32_t>(PopBigEndian(4))); }
double BytesConverter::PopDouble() { return std::bit_cast<double>(PopBigEndian(8)); }
std::uint8_t BytesConverter::PopByte() { return static_cast<std::uint8_t>(PopBigEndian(1)); }

bool BytesConverter::PopBoolean()
{
    const std::uint8_t* at = Take(2);
    return at && at[1] != 0;
}

std::string BytesConverter::PopString()
{
    // A count of 0 or less consumes just its own two bytes, leaving the cursor at the next field.
    std::int16_t count = PopShort();
    if (count <= 0 || Failed())
        return {};
    const std::uint8_t* at = Take(std::size_t(count));
    // The text is copied out, so the result does not depend on the caller's buffer.
    return at ? std::string(reinterpret_cast<const char*>(at), std::size_t(count)) : std::string();
}

// Shared by the array readers; readOne pops one element and moves the same cursor.
template <class Element, class ReadOne>
std::optional<std::vector<Element>> BytesConverter::PopArray(ReadOne readOne)
{
    std::int16_t count = PopShort();
    if (count <= 0 || Failed())
        return std::nullopt;
    std::vector<Element> arr;
    // The signed 16-bit count limits this reservation to 32767 elements, even when the data holds
    // fewer.
    arr.reserve(std::size_t(count));
    for (int i = 0; i < count && !Failed(); ++i)
        arr.push_back(readOne());
    // An array cut short is dropped whole, so callers do not receive a partial one.
    if (Failed())
        return std::nullopt;
    return arr;
}

std::optional<std::vector<std::int32_t>> BytesConverter::PopIntArr()
{
    if (!Judge())
        return std::nullopt;
    return PopArray<std::int32_t>([this] { return PopInt(); });
}

std::optional<std::vector<float>> BytesConverter::PopFloatArr()
{
    if (!Judge())
        return std::nullopt;
    return PopArray<float>([this] { return PopFloat(); });
}

std::optional<std::vector<double>> BytesConverter::PopDoubleArr()
{
    if (!Judge())
        return std::nullopt;
    return PopArray<double>([this] { return PopDouble(); });
}

std::optional<std::vector<std::string>> BytesConverter::PopStringArr()
{
    if (!Judge())
        return std::nullopt;
    return PopArray<std::string>([this] { return PopString(); });
}

std::optional<std::vector<std::uint8_t>> BytesConverter::PopByteArr()
{
    if (!Judge())
        return std::nullopt;
    return PopArray<std::uint8_t>([this] { return PopByte(); });
}

std::optional<std::vector<bool>> BytesConverter::PopBooleanArr()
{
    return PopArray<bool>([this] { return PopBoolean(); });
}

std::vector<std::uint8_t> BytesConverter::GetBytes(std::int32_t t) { return BigEndian(static_cast<std::uint32_t>(t)); }
std::vector<std::uint8_t> BytesConverter::GetBytes(bool b) { return {std::uint8_t(b ? 1 : 0)}; }
std::vector<std::uint8_t> BytesConverter::GetBytes(float f) { return BigEndian(std::bit_cast<std::uint32_t>(f)); }
std::vector<std::uint8_t> BytesConverter::GeyBytes(std::int64_t l) { return BigEndian(static_cast<std::uint64_t>(l)); }
std::vector<std::uint8_t> BytesConverter::GetBytes(double d) { return BigEndian(std::bit_cast<std::uint64_t>(d)); }
std::vector<std::uint8_t> BytesConverter::GetBytes(std::int16_t s) { return BigEndian(static_cast<std::uint16_t>(s)); }

// The count is in bytes, not characters: a text of three characters with three bytes each starts
// with 00 09.
std::vector<std::uint8_t> BytesConverter::GetBytes(const std::string& s)
{
    std::vector<std::uint8_t> out = GetBytes(CountOf(s.size()));
    out.insert(out.end(), s.begin(), s.end());
    return out;
}

std::vector<std::uint8_t> BytesConverter::GetBytes(const std::vector<std::int32_t>& arr) { return WriteArray(arr); }
std::vector<std::uint8_t> BytesConverter::GetBytes(const std::vector<float>& arr) { return WriteArray(arr); }
std::vector<std::uint8_t> BytesConverter::GetBytes(const std::vector<double>& arr) { return WriteArray(arr); }
std::vector<std::uint8_t> BytesConverter::GetBytes(const std::vector<std::string>& arr) { return WriteArray(arr); }
std::vector<std::uint8_t> BytesConverter::GetBytes(const std::vector<std::int16_t>& arr) { return WriteArray(arr); }

std::vector<std::uint8_t> BytesConverter::GetBytes(const std::vector<bool>& arr)
{
    std::vector<std::uint8_t> out = GetBytes(CountOf(arr.size()));
    for (std::size_t i = 0; i < Written(arr.size()); ++i)
        out.push_back(arr[i] ? 1 : 0);
    return out;
}

// Has its own loop because the 64-bit writer is named GeyBytes, which the GetBytes call in
// WriteArray would not find.
std::vector<std::uint8_t> BytesConverter::GetBytes(const std::vector<std::int64_t>& arr)
{
    std::vector<std::uint8_t> out = GetBytes(CountOf(arr.size()));
    for (std::size_t i = 0; i < Written(arr.size()); ++i)
        Append(out, GeyBytes(arr[i]));
    return out;
}
