#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// A small, strict JSON reader for the tests: enough to read the replay
// tool's state log back and to notice when it is not valid JSON.
class JsonWert {
public:
    using Feld = std::vector<JsonWert>;
    using Objekt = std::vector<std::pair<std::string, JsonWert>>;  // in the order written

    // Reads one complete JSON text; throws std::runtime_error on anything
    // malformed, trailing characters included.
    static JsonWert Lesen(std::string_view text);

    bool IstNull() const { return std::holds_alternative<std::monostate>(wert_); }
    bool Bool() const { return std::get<bool>(wert_); }
    std::int64_t Zahl() const { return std::get<std::int64_t>(wert_); }
    const std::string& Text() const { return std::get<std::string>(wert_); }
    const Feld& Elemente() const { return *std::get<std::shared_ptr<Feld>>(wert_); }
    const Objekt& Eintraege() const { return *std::get<std::shared_ptr<Objekt>>(wert_); }

    // The member of an object by its key; throws std::out_of_range if absent.
    const JsonWert& operator[](std::string_view schluessel) const;
    const JsonWert& operator[](std::size_t index) const { return Elemente().at(index); }

private:
    friend class JsonLeser;
    using Inhalt = std::variant<std::monostate, bool, std::int64_t, std::string, std::shared_ptr<Feld>,
                                std::shared_ptr<Objekt>>;
    Inhalt wert_;
};
