/*
 * Turns one JSON text into a tree of JsonWert values and looks up object members by key.
 * JsonWert::Lesen builds a short-lived reader whose Dokument parses one value and insists that
 * nothing but whitespace follows. Wert picks a method by the next character, and arrays and
 * objects call Wert again for their contents. All of these methods share one read position, and
 * the first error ends the whole parse by exception, so no partial tree is returned.
 */
#include "json_lesen.h"

#include <stdexcept>

// Recursive descent over the text; numbers are integers only, as the state
// log writes them.
class JsonLeser {
public:
    explicit JsonLeser(std::string_view text) : text_(text) {}

    JsonWert Dokument()
    {
        JsonWert wert = Wert();
        Leerraum();
        if (pos_ != text_.size()) Fehler("Zeichen nach dem Ende");
        return wert;
    }

private:
    [[noreturn]] void Fehler(const std::string& was) const
    {
        // The position is a zero-based byte offset. After a character taken with Naechstes it
        // already points one past the offender.
        throw std::runtime_error("JSON: " + was + " an Stelle " + std::to_string(pos_));
    }

    void Leerraum()
    {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' ||
                                       text_[pos_] == '\r'))
            ++pos_;
    }

    char Naechstes()
    {
        if (pos_ >= text_.size()) Fehler("unerwartetes Ende");
        return text_[pos_++];
    }

    void Erwarten(std::string_view wort)
    {
        // substr shortens itself at the end of the text, so a cut-off word such as "tru" compares
        // unequal instead of reading past the end.
        if (text_.substr(pos_, wort.size()) != wort) Fehler("erwartet: " + std::string(wort));
        pos_ += wort.size();
    }

    JsonWert Wert()
    {
        Leerraum();
        if (pos_ >= text_.size()) Fehler("unerwartetes Ende");
        // A new JsonWert holds std::monostate, which is how null is represented; the 'n' case
        // therefore assigns nothing.
        JsonWert ergebnis;
        switch (text_[pos_]) {
        case 'n': Erwarten("null"); break;
        case 't': Erwarten("true"); ergebnis.wert_ = true; break;
        case 'f': Erwarten("false"); ergebnis.wert_ = false; break;
        case '"': ergebnis.wert_ = String(); break;
        // Held by shared_ptr, so copies of a JsonWert share one array or object.
        case '[': ergebnis.wert_ = std::make_shared<JsonWert::Feld>(Feld()); break;
        case '{': ergebnis.wert_ = std::make_shared<JsonWert::Objekt>(Objekt()); break;
        default: ergebnis.wert_ = Zahl(); break;
        }
        return ergebnis;
    }

    std::int64_t Zahl()
    {
        const std::size_t anfang = pos_;
        if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
        const std::size_t ziffern = pos_;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
        if (pos_ == ziffern) Fehler("keine Zahl");
        // The check above guarantees a digit at this index. "0" and "-0" pass, "07" and "-07" do
        // not.
        if (text_[ziffern] == '0' && pos_ - ziffern > 1) Fehler("führende Null");
        // Parsing stops at the first non-digit: "1.5" yields 1 here, and the caller then rejects
        // the "." as neither separator nor end.
        return std::stoll(std::string(text_.substr(anfang, pos_ - anfang)));
    }

    unsigned Hex4()
    {
        unsigned wert = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = Naechstes();
            wert <<= 4;
            if (c >= '0' && c <= '9') wert |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') wert |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') wert |= static_cast<unsigned>(c - 'A' + 10);
            else Fehler("keine Hexziffer");
        }
        return wert;
    }

    // Escapes below U+0800 are all the log writes; larger ones are refused
    // rather than decoded halfway.
    void Escape(std::string& ziel)
    {
        const char c = Naechstes();
        switch (c) {
        case '"': ziel += '"'; return;
        case '\\': ziel += '\\'; return;
        case '/': ziel += '/'; return;
        case 'b': ziel += '\b'; return;
        case 'f': ziel += '\f'; return;
        case 'n': ziel += '\n'; return;
        case 'r': ziel += '\r'; return;
        case 't': ziel += '\t'; return;
        case 'u': break;
        default: Fehler("unbekanntes Escape");
        }
        const unsigned wert = Hex4();
        if (wert < 0x80) {
            ziel += static_cast<char>(wert);
        } else if (wert < 0x800) {
            ziel += static_cast<char>(0xC0 | (wert >> 6));
            ziel += static_cast<char>(0x80 | (wert & 0x3F));
        } else {
            Fehler("Escape über U+07FF");
        }
    }

    std::string String()
    {
        Erwarten("\"");
        std::string ergebnis;
        for (;;) {
            const char c = Naechstes();
            if (c == '"') return ergebnis;
            // Without the cast, bytes from 0x80 up would be negative where char is signed, and
            // UTF-8 text would be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20) Fehler("Steuerzeichen im String");
            if (c == '\\') Escape(ergebnis); else ergebnis += c;
        }
    }

    JsonWert::Feld Feld()
    {
        Erwarten("[");
        JsonWert::Feld ergebnis;
        Leerraum();
        // The empty array needs its own test because Wert refuses "]". For the same reason "[1,]"
        // fails.
        if (pos_ < text_.size() && text_[pos_] == ']') {
            ++pos_;
            return ergebnis;
        }
        for (;;) {
            ergebnis.push_back(Wert());
            Leerraum();
            const char c = Naechstes();
            if (c == ']') return ergebnis;
            if (c != ',') Fehler("',' oder ']' erwartet");
        }
    }

    JsonWert::Objekt Objekt()
    {
        Erwarten("{");
        JsonWert::Objekt ergebnis;
        Leerraum();
        if (pos_ < text_.size() && text_[pos_] == '}') {
            ++pos_;
            return ergebnis;
        }
        for (;;) {
            Leerraum();
            // After a comma a key must follow, so "{"a":1,}" is rejected by the quote String
            // expects.
            std::string schluessel = String();
            Leerraum();
            Erwarten(":");
            // Duplicate keys are all kept, in the order read.
            ergebnis.emplace_back(std::move(schluessel), Wert());
            Leerraum();
            const char c = Naechstes();
            if (c == '}') return ergebnis;
            if (c != ',') Fehler("',' oder '}' erwartet");
        }
    }

    // Only a view: the text must outlive the reader, but the finished values hold their own
    // strings.
    std::string_view text_;
    // Never exceeds text_.size(), which the substr call in Erwarten relies on.
    std::size_t pos_ = 0;
};

JsonWert JsonWert::Lesen(std::string_view text)
{
    return JsonLeser(text).Dokument();
}

// Linear search, so the first of several equal keys wins. On a value that is not an object,
// std::get throws std::bad_variant_access.
const JsonWert& JsonWert::operator[](std::string_view schluessel) const
{
    for (const auto& [name, wert] : Eintraege())
        if (name == schluessel) return wert;
    throw std::out_of_range("JSON: kein Schlüssel " + std::string(schluessel));
}
