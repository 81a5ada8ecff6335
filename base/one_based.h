#pragma once
// A fixed table indexed 1..N, as the game's tables are written (deals 1..28,
// seats 1..4, slots 1..13). Every access is checked: an index outside the
// table throws instead of reading or writing beside it.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

template <typename T, std::size_t N>
class OneBased {
public:
    static constexpr int size() { return static_cast<int>(N); }

    T& operator[](long long i) { return items_[offset(i)]; }
    const T& operator[](long long i) const { return items_[offset(i)]; }

    void fill(const T& value) { items_.fill(value); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const OneBased&) const = default;

private:
    static std::size_t offset(long long i)
    {
        if (i < 1 || i > static_cast<long long>(N))
            throw std::out_of_range("index " + std::to_string(i) + " outside 1.." + std::to_string(N));
        return static_cast<std::size_t>(i - 1);
    }
    std::array<T, N> items_{};
};
