#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "scene/QJNodeCreator.h"
#include "scene/QJNodeGroup.h"

/// A group that creates layers when the host first needs them: a floor or the scene.
///
/// It knows which of its children it created, as opposed to those that came with the map, and forgets one that leaves.
class QJLayerOwner : public QJNodeGroup {
protected:
    static constexpr int kLastPosition = -1;

    explicit QJLayerOwner(QJData* data) : QJNodeGroup(data) {}

    /// Adds an empty `Layer`, ready to be drawn: over a new `Data`, or without data if that is void.
    template <class Layer, class Data = void>
    Layer* createLayer(int position = kLastPosition) {
        if constexpr (std::is_void_v<Data>) {
            return static_cast<Layer*>(addCreatedLayer(std::make_unique<Layer>(), position));
        } else {
            const QJDataRef<Data> data(new Data);
            return static_cast<Layer*>(addCreatedLayer(QJCreateNodeAs<Layer>(data.get()), position));
        }
    }

    /// The oldest `Layer` that this group created and still holds, or else a new one.
    template <class Layer, class Data = void>
    Layer* getOrCreateLayer(int position = kLastPosition) {
        for (QJNode* layer : createdLayers_) {
            if (typeid(*layer) == typeid(Layer)) return static_cast<Layer*>(layer);
        }
        return createLayer<Layer, Data>(position);
    }

    void onChildRemoved(QJNode& child) override;

private:
    QJNode* addCreatedLayer(std::unique_ptr<QJNode> layer, int position);

    std::vector<QJNode*> createdLayers_;
};
