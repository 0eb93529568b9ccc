#pragma once

#include <cstddef>

/// Whether an encoded picture from outside may be handed to stb_image: it is not empty, its size fits an `int`, it is
/// not in one of the rare formats whose decoders crash or hang on a crafted file, it claims no more pixels than
/// 8192 x 8192, or than a file of its size can hold, and no chunk of a PNG claims more bytes than follow it.
[[nodiscard]] bool isSafeToDecode(const unsigned char* bytes, size_t size);
