/*
 * Registers the OpenGL ES 2.0 adaptors while static objects are being constructed, and later asks
 * them for a renderer whenever a node needs one. A request goes to the single creator, which picks
 * the list of the current version and walks it in order of registration. The registrations must
 * have run before the first request, or the list is still short of adaptors.
 */
#include "render/QJRenderCreator.h"

#include "render/areas/QJExtentLayerRender20.h"
#include "render/areas/QJExtentNodeRender20.h"
#include "render/areas/QJModelLayerRender20.h"
#include "render/areas/QJModelNodeRender20.h"
#include "render/billboards/QJBillboardLayerRender20.h"
#include "render/billboards/QJBillboardNodeRender20.h"
#include "render/billboards/QJTextNodeRender20.h"
#include "render/billboards/QJTextureNodeRender20.h"
#include "render/floor/QJLayerGroupNodeRender20.h"
#include "render/floor/QJSceneNodeRender20.h"
#include "render/gltf/PlacedModelRenders.h"
#include "render/gltf/QJGLTFModelNodeRender20.h"
#include "render/lines/QJLineLayerRender20.h"
#include "render/lines/QJLineNodeRender20.h"
#include "render/lines/QJTraceLineNodeRender20.h"
#include "render/markers/QJLocationLayerRender20.h"
#include "render/markers/QJLocationNodeRender20.h"
#include "render/markers/QJPointImageNodeRender20.h"
#include "render/markers/QJPointTextNodeRender20.h"
#include "render/overlays/OverlayRenderers.h"
#include "render/overlays/QJBackgroundNodeRender20.h"
#include "render/polygons/MaskRenders.h"
#include "render/polygons/PolygonMarkRenders.h"
#include "render/polygons/QJPolygonLayerRender20.h"
#include "render/polygons/QJPolygonNodeRender20.h"

namespace {

// The order of these objects is the order in which the adaptors are asked. They stand in the file that defines
// QJCreateRender so that no linker can drop them.
const AdaptorRegisterGLES20<QJSceneNodeRender20Adaptor> kSceneNode;
// Within one file C++ constructs such objects from top to bottom, which is what makes the order of
// these lines count. The objects hold nothing themselves: each constructor hands a new adaptor to
// the creator, which owns it from then on. A further adaptor needs a line here and must be
// constructible without arguments.
const AdaptorRegisterGLES20<QJLayerGroupNodeRender20Adaptor> kLayerGroupNode;
const AdaptorRegisterGLES20<QJModelLayerRender20Adaptor> kModelLayer;
const AdaptorRegisterGLES20<QJModelNodeRender20Adaptor> kModelNode;
const AdaptorRegisterGLES20<QJLabelLayerRender20Adaptor> kLabelLayer;
const AdaptorRegisterGLES20<QJLabelNodeRender20Adaptor> kLabelNode;
const AdaptorRegisterGLES20<QJTextureNodeRender20Adaptor> kTextureNode;
const AdaptorRegisterGLES20<QJTextNodeRender20Adaptor> kTextNode;
const AdaptorRegisterGLES20<QJLineLayerRender20Adaptor> kLineLayer;
const AdaptorRegisterGLES20<QJLineNodeRender20Adaptor> kLineNode;
const AdaptorRegisterGLES20<QJTraceLineNodeRender20Adaptor> kTraceLineNode;
const AdaptorRegisterGLES20<QJExtentLayerRender20Adaptor> kExtentLayer;
const AdaptorRegisterGLES20<QJExtentNodeRender20Adaptor> kExtentNode;
const AdaptorRegisterGLES20<QJPointImageNodeRender20Adaptor> kPointImageNode;
const AdaptorRegisterGLES20<QJPointImageLayerRender20Adaptor> kPointImageLayer;
const AdaptorRegisterGLES20<QJCompassNodeRender20Adaptor> kCompassNode;
const AdaptorRegisterGLES20<QJWaterMarkNodeRender20Adaptor> kWaterMarkNode;
const AdaptorRegisterGLES20<QJLocationLayerRender20Adaptor> kLocationLayer;
const AdaptorRegisterGLES20<QJLocationNodeRender20Adaptor> kLocationNode;
const AdaptorRegisterGLES20<QJFacilityLayerRender20Adaptor> kFacilityLayer;
const AdaptorRegisterGLES20<QJFacilityNodeRender20Adaptor> kFacilityNode;
const AdaptorRegisterGLES20<QJPolygonLayerRender20Adaptor> kPolygonLayer;
const AdaptorRegisterGLES20<QJPolygonNodeRender20Adaptor> kPolygonNode;
const AdaptorRegisterGLES20<QJPointTextNodeRender20Adaptor> kPointTextNode;
const AdaptorRegisterGLES20<QJPointTextLayerRender20Adaptor> kPointTextLayer;
const AdaptorRegisterGLES20<QJPolygonMarkNodeRender20Adaptor> kPolygonMarkNode;
const AdaptorRegisterGLES20<QJPolygonMarkLayerRender20Adaptor> kPolygonMarkLayer;
const AdaptorRegisterGLES20<QJGLTFModelNodeRender20Adaptor> kGLTFModelNode;
const AdaptorRegisterGLES20<QJExternalModelNodeRender20Adaptor> kExternalModelNode;
const AdaptorRegisterGLES20<QJExternalModelLayerRender20Adaptor> kExternalModelLayer;
const AdaptorRegisterGLES20<QJPolygonLabelNodeRender20Adaptor> kPolygonLabelNode;
const AdaptorRegisterGLES20<QJPolygonLabelLayerRender20Adaptor> kPolygonLabelLayer;
const AdaptorRegisterGLES20<QJMaskNodeRender20Adaptor> kMaskNode;
const AdaptorRegisterGLES20<QJMaskPolygonNodeRender20Adaptor> kMaskPolygonNode;
const AdaptorRegisterGLES20<QJMaskPolygonLayerRender20Adaptor> kMaskPolygonLayer;
const AdaptorRegisterGLES20<QJBackgroundNodeRender20Adaptor> kBackgroundNode;
const AdaptorRegisterGLES20<QJDynamicModelNodeRender20Adaptor> kDynamicModelNode;
const AdaptorRegisterGLES20<QJDynamicModelLayerRender20Adaptor> kDynamicModelLayer;

}  // namespace

QJRenderCreator* QJRenderCreator::instance() {
    // Constructed at the first call, which may come from a registration during static
    // construction. A plain global could still be unconstructed when a registration in another
    // file reaches it.
    static QJRenderCreator creator;
    return &creator;
}

QJRenderCreator::Adaptors* QJRenderCreator::adaptorsOf(QJRenderVersion version) {
    // The enumeration can hold numbers other than its two names, for example 3 after a cast from
    // an integer. Those end in null, and both callers check for it.
    if (version == QJRenderVersion::kGLES20) return &gles20Adaptors_;
    return version == QJRenderVersion::kSecond ? &secondAdaptors_ : nullptr;
}

void QJRenderCreator::addAdaptor(std::unique_ptr<QJRenderAdaptor> adaptor, QJRenderVersion version) {
    // For an unknown version the adaptor stays in the parameter and is deleted with it.
    if (Adaptors* adaptors = adaptorsOf(version)) adaptors->push_back(std::move(adaptor));
}

// The node must not be null, since its type is read; `QJCreateRender` checks that. There is no
// fallback between versions: while the second list is empty, choosing it gives null for every
// node.
std::unique_ptr<QJRender> QJRenderCreator::createRender(QJNode* node) {
    const Adaptors* adaptors = adaptorsOf(version_);
    if (!adaptors) return nullptr;
    for (const auto& adaptor : *adaptors) {
        // The first match decides, even when it builds nothing: if its cast to the node class
        // fails, null is returned and later adaptors are not asked. Adaptors made from
        // `QJRenderAdaptorFor` compare bits, so a node type of 6 would match one for 2 as well as
        // one for 4, and the earlier would win.
        if (adaptor->isSupporting(node->getType())) return adaptor->constructQJRender(node);
    }
    return nullptr;
}

std::unique_ptr<QJRender> QJCreateRender(QJNode* node) {
    return node ? QJRenderCreator::instance()->createRender(node) : nullptr;
}

void QJSetRenderVersion(QJRenderVersion version) {
    // Only the choice of the list changes. The adaptors stay registered, so switching back finds
    // them again.
    QJRenderCreator::instance()->setRenderVersion(version);
}
