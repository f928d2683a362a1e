// Splits the text of an HP-GL plot into two-letter commands, their numbers and their labels.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class HpglScanner {
public:
    explicit HpglScanner(std::string_view text) : rest_(text) {}

    // In upper case; numbers in front of it are passed over. Empty at the end.
    std::string befehl();
    // Nothing, and nothing read, if a command or the end comes next.
    std::optional<double> zahl();
    // Raw characters. The terminator is dropped.
    std::optional<char> zeichen();
    std::string_view text_bis(char abschluss);

    std::size_t rest() const { return rest_.size(); }

private:
    void ueberspringe(std::string_view zeichen);
    void ueberspringe_geraetebefehl();

    std::string_view rest_;
};
