#pragma once

#include <algorithm>
#include <functional>
#include <vector>

// Ordered copies of value lists (the machines' bet ladders): each distinct
// value once. The input is left as it is.
class RandSort {
public:
    template <typename T>
    static std::vector<T> SortList(const std::vector<T>& list) {
        return Distinct(list, std::less<T>{});
    }

    template <typename T>
    static std::vector<T> SortListByDescending(const std::vector<T>& list) {
        return Distinct(list, std::greater<T>{});
    }

private:
    template <typename T, typename Order>
    static std::vector<T> Distinct(std::vector<T> values, Order order) {
        std::sort(values.begin(), values.end(), order);
        values.erase(std::unique(values.begin(), values.end()), values.end());
        return values;
    }
};
