#pragma once

#include <array>
#include <vector>

namespace engine {

/// A list that is cheap to return by value: it only allocates beyond `Inline` elements.
template <class T, size_t Inline>
class SmallList {
public:
    void push_back(const T& value) {
        if (count < Inline) {
            near[count] = value;
        } else {
            if (count == Inline) far.assign(near.begin(), near.end());
            far.push_back(value);
        }
        ++count;
    }
    void clear() { count = 0; }

    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    const T* data() const { return count <= Inline ? near.data() : far.data(); }
    const T* begin() const { return data(); }
    const T* end() const { return data() + count; }
    const T& operator[](size_t index) const { return data()[index]; }

private:
    std::array<T, Inline> near{};
    std::vector<T> far;
    size_t count = 0;
};

}  // namespace engine
