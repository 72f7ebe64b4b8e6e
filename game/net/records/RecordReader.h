#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonDocument.h"
#include "engine/log/Log.h"

// Reads a server answer as a record. Text that is not such a record gives
// none and the debug error "Error : <record> can't read from Json" with the
// first failure; the caller then ends its step.
class RecordReader {
public:
    template <class T>
    static std::optional<T> Read(std::string_view text) {
        return ReadNamed<T>(text, T::RECORD_NAME);
    }

    // A JSON array of records, such as the shop assortment.
    template <class T>
    static std::optional<std::vector<T>> ReadList(std::string_view text) {
        return ReadNamed<std::vector<T>>(text, T::RECORD_NAME);
    }

    // Any readable type, reported under `name` when it fails.
    template <class T>
    static std::optional<T> ReadNamed(std::string_view text, std::string_view name) {
        std::string error;
        std::optional<T> record = engine::JsonDocument::ReadAs<T>(text, &error);
        if (!record) ReportFailure(name, error);
        return record;
    }

private:
    static void ReportFailure(std::string_view name, const std::string& error);
};
