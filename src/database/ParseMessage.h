#pragma once

// Damage is not reported to callers: a message keeps the fields before it, so a map loses only what cannot be read.

#include <algorithm>
#include <climits>
#include <memory>

#include "database/QJProtobufComplier.h"

/// Whether the protocol-buffer runtime logs the required fields that a message lacks.
enum class MissingFields { kLogged, kIgnored };

/// A new message with whatever the block yields.
template <class Message>
[[nodiscard]] std::unique_ptr<Message> parseMessage(const QJProtobufData& block,
                                                    MissingFields missingFields = MissingFields::kLogged) {
    auto message = std::make_unique<Message>();
    if (block.empty()) return message;

    const int length = static_cast<int>(std::min<unsigned>(block.length, INT_MAX));
    if (missingFields == MissingFields::kLogged) {
        message->ParseFromArray(block.data, length);
    } else {
        message->ParsePartialFromArray(block.data, length);
    }
    return message;
}
