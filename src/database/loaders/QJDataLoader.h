#pragma once

#include <memory>
#include <string>
#include <vector>

#include "database/MapFormat.h"

class QJData;
class QJDataConverter;
struct QJProtobufData;
struct QJProtobufParas;

/// Turns a map file into the data tree, through the converter of its data version. Loads must not run concurrently.
///
/// A tree is returned as its `QJScene`, not yet referenced: give it to a node or a `QJDataRef`.
class QJDataLoader {
public:
    static QJDataLoader* instance();

    /// Starts with the converters of both data formats.
    QJDataLoader();
    virtual ~QJDataLoader();

    /// Null when the file cannot be read, has no scene, or no converter accepts the `file_ver` of its scene. Versions
    /// above the newest count as the newest.
    [[nodiscard]] QJData* dataLoad(const char* path);
    /// A tree with empty layers from a serialised `Scene`. Null for an empty block, or when no converter accepts the
    /// exact version in `paras`.
    [[nodiscard]] QJData* sceneLoad(const QJProtobufData& block, const QJProtobufParas& paras);
    /// Floors cannot be loaded from loose blocks: changes nothing and answers false.
    bool layerGroupLoad(const std::vector<QJProtobufData>& blocks, const std::vector<QJProtobufParas>& paras,
                        QJData* scene, QJData* floor);

    /// Converters are tried in the order they were added. Null is ignored.
    void addConverter(std::unique_ptr<QJDataConverter> converter);
    void deleteConverters();
    /// Makes the first converter that accepts the data version current; without one the current converter stays.
    void setupCurrentConverter();

    /// What the last load used.
    [[nodiscard]] const std::string& mapPath() const { return mapPath_; }
    [[nodiscard]] int dataVersion() const { return dataVersion_; }

private:
    /// Null when none fits, whatever an earlier load chose.
    const QJDataConverter* chooseConverter(int version);

    std::string mapPath_;
    std::vector<std::unique_ptr<QJDataConverter>> converters_;
    const QJDataConverter* currentConverter_ = nullptr;
    int dataVersion_ = kNoDataVersion;
};

/// `dataLoad` of the process-wide loader.
[[nodiscard]] QJData* QJLoadData(const char* path);
