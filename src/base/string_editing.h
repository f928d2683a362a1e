// Replacing, deleting and trimming within a string. Inserted text is never searched again.
#pragma once

#include <string>
#include <string_view>

void subst_c1_durch_c2(std::string& text, char alt, char neu);
void ersetze_c1_durch_c2_wenn_alles_c1(std::string& text, char alt, char neu);
void subst_c_durch_string(std::string& text, char alt, std::string_view neu);
void subst_string_durch_string(std::string& text, std::string_view alt, std::string_view neu);

// Also deletes the occurrences that a deletion forms.
void loesche_teilstring(std::string& text, std::string_view teil);
void loesche_zeichen(std::string& text, char zeichen);
void delete_leading_zeichen(std::string& text, char zeichen);
void delete_closing_zeichen(std::string& text, char zeichen);

// Removes leading blanks, leading tabs, all soft hyphens, trailing blanks and trailing tabs, in this order.
void entferne_schlabber(std::string& text);
