#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace slotserver {

// One prepared SQL statement of either database. Parameters are written ?1,
// ?2, … and numbered from 1, as in SQL; values only ever reach SQL through
// Bind, so no input can change what a statement does.
class Statement {
public:
    virtual ~Statement() = default;

    virtual Statement& Bind(int index, int64_t value) = 0;
    virtual Statement& Bind(int index, std::string_view value) = 0;
    virtual Statement& BindNull(int index) = 0;
    Statement& BindOptional(int index, const std::optional<std::string>& value);

    // Runs the statement the first time, then advances to the next row;
    // false when there is none left.
    virtual bool Step() = 0;
    // Runs a statement whose rows nobody reads. A database may send it on
    // without waiting: its failure then reaches the transaction later.
    virtual void Run();

    virtual int64_t Int(int column) const = 0;
    virtual std::string Text(int column) const = 0;
    virtual bool IsNull(int column) const = 0;
    std::optional<std::string> OptionalText(int column) const;
};

}  // namespace slotserver
