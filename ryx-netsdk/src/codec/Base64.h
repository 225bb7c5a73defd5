// Base64 without line breaks, for the opaque payloads that travel inside XML attributes.
#pragma once

#include <string>
#include <string_view>

/// The text for `data`.
std::string kpl_client_wrapper_baseencode(std::string_view data);

/// The bytes of `text`, up to its padding or the first character outside the alphabet.
std::string kpl_client_wrapper_basedecode(std::string_view text);
