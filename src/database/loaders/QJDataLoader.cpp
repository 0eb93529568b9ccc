/*
 * Opens a map database, reads the version from its scene header and hands the scene message to the
 * first registered converter that accepts that version. `dataLoad` clamps the version first, while
 * `sceneLoad` takes it as given; both then go through `chooseConverter`. The version and the
 * chosen converter stay in the loader, so each load overwrites what the one before it left.
 */
#include "database/loaders/QJDataLoader.h"

#include "QJDataBase/quojin.scene.pb.h"
#include "database/QJDataBaseComplier.h"
#include "database/data/QJScene.h"
#include "database/loaders/QJLayerLoader0.h"
#include "database/loaders/QJLayerLoader1.h"

QJDataLoader* QJDataLoader::instance() {
    static QJDataLoader loader;
    return &loader;
}

QJDataLoader::QJDataLoader() {
    addConverter(std::make_unique<QJDataConverter0>());
    addConverter(std::make_unique<QJDataConverter1>());
}

QJDataLoader::~QJDataLoader() = default;

QJData* QJDataLoader::dataLoad(const char* path) {
    if (!path) return nullptr;
    // Set before the file is opened, so a failed load still replaces the previous path; a null
    // path leaves it alone.
    mapPath_ = path;

    QJDataBaseComplier database;
    QJSSceneConfig header;
    if (!database.init(path) || !database.querySceneDataConfig(header)) return nullptr;

    const QJDataConverter* converter = chooseConverter(clampDataVersion(header.file_ver));
    // `database` is destroyed on return, so nothing in the returned tree may point into its
    // messages.
    return converter ? converter->convert(database.queryScene(), &database).release() : nullptr;
}

QJData* QJDataLoader::sceneLoad(const QJProtobufData& block, const QJProtobufParas& paras) {
    const QJDataConverter* converter = chooseConverter(paras.file_ver);
    if (!converter) return nullptr;
    return converter->convertScene(QJProtobufComplier::loadProtoScene(block).get()).release();
}

bool QJDataLoader::layerGroupLoad(const std::vector<QJProtobufData>& /*blocks*/,
                                  const std::vector<QJProtobufParas>& /*paras*/, QJData* /*scene*/, QJData* /*floor*/) {
    return false;
}

void QJDataLoader::addConverter(std::unique_ptr<QJDataConverter> converter) {
    if (converter) converters_.push_back(std::move(converter));
}

void QJDataLoader::deleteConverters() {
    // Cleared because it points into the list that is emptied next.
    currentConverter_ = nullptr;
    converters_.clear();
}

void QJDataLoader::setupCurrentConverter() {
    for (const auto& converter : converters_) {
        if (converter->isSupporting(dataVersion_)) {
            currentConverter_ = converter.get();
            return;
        }
    }
}

const QJDataConverter* QJDataLoader::chooseConverter(int version) {
    dataVersion_ = version;
    // Without this reset, `setupCurrentConverter` would leave an earlier load's converter in place
    // when nothing matches.
    currentConverter_ = nullptr;
    setupCurrentConverter();
    return currentConverter_;
}

QJData* QJLoadData(const char* path) {
    return QJDataLoader::instance()->dataLoad(path);
}
