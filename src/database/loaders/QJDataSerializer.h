#pragma once

#include <memory>

class QJData;

/// Stores a data tree in some format other than the map file's. The engine has no such format.
class QJDataSerializer {
public:
    virtual ~QJDataSerializer() = default;

    [[nodiscard]] virtual QJData* read(const char* path) = 0;
    virtual bool write(const QJData& root, const char* path) = 0;
};

class QJDataSerializerCreator {
public:
    static QJDataSerializerCreator* instance() {
        static QJDataSerializerCreator creator;
        return &creator;
    }

    /// Null for every kind.
    [[nodiscard]] std::unique_ptr<QJDataSerializer> createSerialzer(long /*kind*/) const { return nullptr; }
};

[[nodiscard]] inline std::unique_ptr<QJDataSerializer> QJCreateSerialzer(long kind) {
    return QJDataSerializerCreator::instance()->createSerialzer(kind);
}
