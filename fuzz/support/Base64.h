/*
 * Declares the Base64 encoder, which returns its result as a new string.
 */
#pragma once

#include <string>
#include <string_view>

[[nodiscard]] std::string toBase64(std::string_view bytes);
