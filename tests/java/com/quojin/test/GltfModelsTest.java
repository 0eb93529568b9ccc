package com.quojin.test;

import static com.quojin.android.map.layer.JniDynamicLayer.*;
import static com.quojin.android.map.layer.JniLayer.getExternalModelIdsByZone;
import static com.quojin.android.map.layer.JniLayer.getExternalModelWithFid;
import static com.quojin.android.map.layer.JniModelLayer.*;
import static org.junit.jupiter.api.Assertions.*;

import com.quojin.android.map.JniView;
import com.quojin.android.map.geometry.QJMapCoord;
import com.quojin.android.map.marker.JniMarker;
import com.quojin.android.map.marker.QJDynamicMarker;
import com.quojin.android.map.marker.QJExternalModel;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;

class GltfModelsTest extends MapTestCase {
    private static final String LANTERN = Sample.path("theme/models/lantern.gltf");

    private final long externalLayer = getQJExternalModelLayer(view, 1);
    private final QJExternalModel sculpture = getQJExternalModels(externalLayer, map.database).get(0);

    @BeforeEach
    void lookDown() {
        map.lookDown();
    }

    /** Relative to the sculpture. */
    private QJMapCoord at(double x, double y) {
        return new QJMapCoord(sculpture.getCenterMapCoord().x + x, sculpture.getCenterMapCoord().y + y);
    }

    private static List<Object> factsOf(QJExternalModel model) {
        return List.of(model.getHandle(), model.getLayerHandle(), model.getGroupId(), model.getFid(), model.getType(),
                model.getName(), model.getEname(), model.getCenterMapCoord().x, model.getCenterMapCoord().y);
    }

    private QJDynamicMarker add(QJDynamicMarker marker) {
        addDynamicMarkers(createDynamicLayer(view), 0, new ArrayList<>(List.of(marker)));
        return marker;
    }

    @Test
    void theLayerTheFidAndAZoneLeadToTheSameModel() {
        assertEquals(1, getExternalModelCount(externalLayer));
        assertEquals(0, getQJExternalModelLayer(view, 2));
        assertEquals(List.of(externalLayer, 1, sculpture.getFid(), Sample.SCULPTURE, "Lantern", "Lantern Sculpture"),
                factsOf(sculpture).subList(1, 7));
        assertEquals(factsOf(sculpture), factsOf(getExternalModelWithFid(view, map.database, sculpture.getFid())));
        assertNull(getExternalModelWithFid(view, map.database, "no such fid"));

        var around = new ArrayList<>(List.of(at(-3, -3), at(3, -3), at(0, 3)));
        var beside = new ArrayList<>(List.of(at(7, -3), at(13, -3), at(10, 3)));
        assertEquals(List.of(sculpture.getFid()), getExternalModelIdsByZone(map.database, 1, around));
        assertEquals(List.of(), getExternalModelIdsByZone(map.database, 1, beside));
        assertEquals(List.of(), getExternalModelIdsByZone(map.database, 1, new ArrayList<>()));
    }

    @Test
    void aTapFindsTheModelWhereTheThemeHasPutIt(@TempDir Path folder) throws IOException {
        assertNull(map.pickAt(1, at(1, 1)));
        assertTrue(JniView.loadTheme(view, map.theme, Sample.THEME, "models/"));
        map.render();
        assertEquals(factsOf(sculpture), factsOf((QJExternalModel) map.pickAt(1, at(1, 1))));
        assertNull(map.pickAt(1, at(0, 5)), "as if the model lay on its side");

        String applies = "{'floorexternalmodelapply': [{'floorid': '0', 'typeapply': [{'type': '401'}]}],"
                + " 'externalmodelapply': [{'fids': '" + sculpture.getFid() + "', 'translate': '10,0,0'}]}";
        Path moved = Files.writeString(folder.resolve("moved.theme"), applies.replace('\'', '"'));
        assertTrue(JniView.loadTheme(view, map.theme, moved.toString(), ""));
        map.render();
        assertNull(map.pickAt(1, at(1, 1)));
        assertEquals(sculpture.getHandle(), ((QJExternalModel) map.pickAt(1, at(11, 1))).getHandle());

        JniMarker.setHighlight(sculpture.getHandle(), true);
        assertTrue(JniMarker.getHighlight(sculpture.getHandle()));
    }

    @Test
    void aThemeWithoutAModelFolderFindsItsModelsInTheFolderBefore() {
        assertTrue(JniView.loadTheme(view, map.theme, Sample.THEME, "models/"));
        try (OpenMap other = new OpenMap()) {
            assertTrue(JniView.loadTheme(other.view, other.theme, Sample.THEME, null));
            other.lookDown();
            assertInstanceOf(QJExternalModel.class, other.pickAt(1, at(1, 1)));
        }
    }

    @Test
    void movingAndTurningADynamicMarkerEqualsAddingItThere() {
        int[] empty = map.pixels();
        var target = new QJDynamicMarker(LANTERN, 1, at(-20, 5));
        target.setScale(3);
        target.setAngle(100);
        long layer = add(target).getLayerHandle();
        int[] atTarget = map.pixels();
        int color = map.colorAt(1, at(-14, 5));
        removeMarker(layer, target.getHandle());
        removeMarker(layer, target.getHandle());
        assertArrayEquals(empty, map.pixels());
        assertNotEquals(color, map.colorAt(1, at(-14, 5)));

        var moving = new QJDynamicMarker(LANTERN, 1, at(0, 0));
        moving.setScale(3);
        long node = add(moving).getHandle();
        int[] atStart = map.pixels();
        JniMarker.updatePositionDynamicMarker(node, 1, 0, at(-20, 5));
        assertFalse(Arrays.equals(atTarget, map.pixels()));
        JniMarker.updateOrientationDynamicMarker(node, 100);
        JniMarker.updatePositionDynamicMarker(node, 99, 0, at(0, 0));
        assertArrayEquals(atTarget, map.pixels());
        JniMarker.updateOPDynamicMarker(node, 1, 0, 0, at(0, 0));
        assertArrayEquals(atStart, map.pixels());
    }

    @Test
    void incompleteMarkersAreSkippedAndTheLayerCanStartOver() {
        int[] empty = map.pixels();
        assertEquals(0, add(new QJDynamicMarker("", 1, at(0, 0))).getHandle());
        assertEquals(0, add(new QJDynamicMarker(null, 1, at(0, 0))).getHandle());
        assertEquals(0, add(new QJDynamicMarker(LANTERN, 1, null)).getHandle());
        assertNotEquals(0, add(new QJDynamicMarker(Sample.MAP, 1, at(0, 0))).getHandle());
        var hidden = new QJDynamicMarker(LANTERN, 1, at(0, 0));
        hidden.setVisible(false);
        long layer = add(hidden).getLayerHandle();
        assertEquals(layer, createDynamicLayer(view));
        assertArrayEquals(empty, map.pixels());

        JniMarker.setVisible(hidden.getHandle(), true);
        int[] shown = map.pixels();
        assertFalse(Arrays.equals(empty, shown));
        deleteLayer(layer);
        assertArrayEquals(empty, map.pixels());

        layer = add(new QJDynamicMarker(LANTERN, 1, at(0, 0))).getLayerHandle();
        assertArrayEquals(shown, map.pixels());
        removeAll(layer);
        assertArrayEquals(empty, map.pixels());
    }
}
