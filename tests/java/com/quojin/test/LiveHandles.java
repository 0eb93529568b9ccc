package com.quojin.test;

import com.quojin.android.map.JniScene;
import com.quojin.android.map.JniView;
import com.quojin.android.map.layer.*;
import com.quojin.android.map.marker.QJMarker;
import com.quojin.android.utils.JniUtils;
import java.lang.reflect.Parameter;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/** A live handle for each handle parameter of the natives, found by the parameter's name. */
final class LiveHandles implements AutoCloseable {
    /** Nothing frees a transformer, so all share one. */
    private static final long TRANSFORMER = JniUtils.createCoordTransformer();

    final MarkedMap marked = new MarkedMap(1);

    private final long heatMap = JniScene.createHeatMap();
    private final Map<String, Long> nodes = new HashMap<>();
    private final Map<String, Long> others = new HashMap<>();

    LiveHandles() {
        long view = marked.view;
        long database = marked.map.database;
        marked.planRoute();
        others.putAll(Map.of("view", view, "database", database, "themeAdaptor", marked.map.theme, "controller",
                marked.controller, "constraint", marked.constraint, "heatMap", heatMap, "transformer", TRANSFORMER));

        putMarker("JniImageMarkerLayer", "imageNode", marked.images.get(0));
        putMarker("JniTextLayer", "textNode", marked.texts.get(0));
        putMarker("JniLocationLayer", "locationNode", marked.locations.get(0));
        putMarker("JniSurfaceLayer", "polygonNode", marked.polygons.get(0));
        putMarker("JniDynamicLayer", "dynamicNode", marked.models.get(0));
        putMarker("JniModelLayer", "modelNode", JniLayer.getModels(view, database, 1).get(0));
        putNode(marked.lineLayer, "lineLayer", "JniLineLayer.layer");
        putNode(marked.lines.get(0).getLineHandles()[0], "line", "lineNode");
        // A line marker's own handle stands for no node.
        putNode(marked.lines.get(0).getHandle(), "JniLineLayer.marker");
        putNode(JniGroup.getQJGroup(view, 1), "floor");
        putNode(JniLayer.getQJExtentLayer(view, 1), "extentLayer");
        putNode(JniModelLayer.getQJModelLayer(view, 1), "modelLayer", "JniModelLayer.layer");
        putNode(JniModelLayer.getQJExternalModelLayer(view, 1), "externalModelLayer");
        putNode(JniFacilityLayer.getFacilityLayer(view, 1), "facilityLayer", "JniFacilityLayer.layer");
        putNode(JniTextLayer.getLabelLayer(view, 1), "labelLayer");
        putNode(JniView.createCompass(view, "plate", "needle"), "compass");
    }

    private void putMarker(String layerClass, String name, QJMarker marker) {
        putNode(marker.getLayerHandle(), layerClass + ".layer");
        putNode(marker.getHandle(), layerClass + ".marker", name);
    }

    private void putNode(long handle, String... names) {
        for (String name : names) {
            nodes.put(name, handle);
        }
    }

    /** One handle of each kind of node. */
    List<Long> nodes() {
        return nodes.values().stream().distinct().toList();
    }

    /** Throws for a parameter whose name is unknown, or for which there is no live handle. */
    long of(Parameter parameter) {
        String name = parameter.getName();
        String qualified = parameter.getDeclaringExecutable().getDeclaringClass().getSimpleName() + "." + name;
        long handle = nodes.getOrDefault(qualified, nodes.getOrDefault(name, others.getOrDefault(name, 0L)));
        if (handle == 0) {
            throw new IllegalArgumentException("No handle for " + qualified);
        }
        return handle;
    }

    @Override
    public void close() {
        JniScene.realseHeatMap(heatMap);
        marked.close();
    }
}
