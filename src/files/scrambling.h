// The scramblers behind the document password. They keep casual readers out and no more.
// Their constants are part of the file format.
#pragma once

#include "platform/integers.h"

#include <string>
#include <string_view>

u16 ermittle_kryptsumme(std::string_view kennwort);

// For the text of a paragraph or one chunk of a graphic, in place.
void crypt_para(std::span<u8> bytes, u16 schluessel);
void uncrypt_para(std::span<u8> bytes, u16 schluessel);

// For the password in the file header.
std::string crypt_string(std::string_view text);
std::string uncrypt_string(std::string_view text);
