#pragma once

#include <memory>

class QJImage;

/// The watermark of a host that names none, 512 x 102 pixels: a folded map and the word "MAP", in grey.
[[nodiscard]] std::unique_ptr<QJImage> drawDefaultWaterMark();
