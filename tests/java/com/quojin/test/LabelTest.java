package com.quojin.test;

import static java.nio.charset.StandardCharsets.ISO_8859_1;
import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;

import com.quojin.android.QJDevice;
import com.quojin.android.map.JniView;
import com.quojin.android.map.geometry.QJScreenCoord;
import com.quojin.android.map.layer.JniLabelLayer;
import com.quojin.android.map.layer.JniTextLayer;
import com.quojin.android.map.marker.JniMarker;
import com.quojin.android.map.marker.QJLabel;
import com.quojin.desktop.Java2DPainter;
import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;

class LabelTest extends MapTestCase {
    private void load(String path) {
        assertNotEquals(0, JniView.initView(view, 1, map.theme, path, "", "", 0)[0]);
    }

    private QJLabel labelOf(int floor, String room) {
        Object fid = map.room(floor, room).get("FID");
        return JniTextLayer.getAllLabel(JniTextLayer.getLabelLayer(view, floor))
                .stream()
                .filter(label -> label.getFid().equals(fid))
                .findFirst()
                .orElseThrow();
    }

    @Test
    void aLabelIsListedAtItsPlaceInViewPoints() {
        map.lookDown();
        QJLabel label = labelOf(1, "Volt");
        QJScreenCoord centre = map.onScreen(1, map.centreOf(1, "Volt"));
        assertEquals("Volt", label.getText());
        assertEquals(1, label.getGroupId());
        assertEquals(JniTextLayer.getLabelLayer(view, 1), label.getLayerHandle());
        assertEquals(centre.x / OpenMap.DENSITY, label.getPosition().x, 0.5);
        assertEquals(centre.y / OpenMap.DENSITY, label.getPosition().y, 0.5);
        assertEquals(0, JniTextLayer.getLabelLayer(view, 9));
    }

    @Test
    void aLabelOfSeveralLinesIsListedByItsName(@TempDir Path folder) throws IOException {
        // The new name is as long as the old one, so the file stays sound.
        String bytes = Files.readString(Path.of(Sample.MAP), ISO_8859_1).replace("Chapter One", "Chap%rn%One");
        load(Files.writeString(folder.resolve("lines.map"), bytes, ISO_8859_1).toString());
        assertEquals("Chap%rn%One", labelOf(2, "Chapter One").getText());
    }

    @Test
    void fieldAndFontSizeChangeTheFrameAndChangeItBack() {
        JniView.setAllLoadFuc();
        QJDevice.setPainter(new Java2DPainter(new File(Sample.path("pictures"))));
        load(Sample.MAP);
        map.lookDown();
        long layer = JniTextLayer.getLabelLayer(view, 1);
        JniLabelLayer.setFontSize(layer, 12);
        int[] first = map.pixels();

        JniLabelLayer.setFontSize(layer, 20);
        assertFalse(Arrays.equals(first, map.pixels()));
        JniLabelLayer.setFontSize(layer, 12);
        assertArrayEquals(first, map.pixels());

        long label = labelOf(1, "Harvest").getHandle();
        JniMarker.setFontSize(label, 20);
        assertFalse(Arrays.equals(first, map.pixels()));
        JniMarker.setFontSize(label, 12);
        assertArrayEquals(first, map.pixels());

        JniLabelLayer.setLabelFiled(layer, 5);
        assertFalse(Arrays.equals(first, map.pixels()));
        JniLabelLayer.setLabelFiled(layer, 0);
        assertArrayEquals(first, map.pixels());
    }
}
