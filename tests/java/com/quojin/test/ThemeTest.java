package com.quojin.test;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import android.graphics.Bitmap;
import com.quojin.android.QJDevice;
import com.quojin.android.map.JniView;
import com.quojin.android.map.geometry.QJMapCoord;
import com.quojin.android.map.marker.QJModel;
import com.quojin.desktop.Java2DPainter;
import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;

class ThemeTest extends MapTestCase {
    private final List<File> drawnPictures = new ArrayList<>();

    @BeforeEach
    void notePictures() {
        QJDevice.setPainter(new Java2DPainter(new File(Sample.path("pictures"))) {
            @Override
            public Bitmap drawImage(String path) {
                drawnPictures.add(new File(path));
                return super.drawImage(path);
            }
        });
        JniView.setAllLoadFuc();
    }

    private boolean load(String path) {
        return JniView.loadTheme(view, map.theme, path, "models/");
    }

    @Test
    void theSampleThemeColoursRoomsAndBringsItsIcons() {
        map.lookDown();
        QJMapCoord centre = map.centreOf(1, "Harvest Market");
        QJMapCoord roof = new QJMapCoord(centre.x, centre.y + 25, 0);
        int unstyled = map.colorAt(1, roof);

        assertTrue(load(Sample.THEME));
        int normal = map.colorAt(1, roof);
        assertNotEquals(unstyled, normal);
        assertFalse(drawnPictures.isEmpty());
        drawnPictures.forEach(picture -> assertTrue(picture.isFile(), picture.getPath()));

        long room = ((QJModel) map.pickAt(1, roof)).getHandle();
        JniView.setSelected(room, true);
        assertNotEquals(normal, map.colorAt(1, roof));
        JniView.setSelected(room, false);
        assertEquals(normal, map.colorAt(1, roof));
    }

    @Test
    void aThemeThatDoesNotLoadSaysSoAndLeavesTheLook(@TempDir Path folder) throws IOException {
        assertTrue(load(Sample.THEME));
        int[] themed = map.pixels();

        for (String content : List.of("", "{\"storetheme\": [", "[1, 2]")) {
            assertFalse(load(Files.writeString(folder.resolve("broken.theme"), content).toString()), content);
        }
        assertFalse(load(folder.resolve("missing.theme").toString()));
        assertFalse(load(folder.toString()));
        assertFalse(load(null));
        assertFalse(JniView.loadTheme(view, 0, Sample.THEME, ""));
        String mistyped = "{\"storetheme\": [7, {\"id\": 1}], \"floorapply\": {\"floorid\": []}, \"version\": {}}";
        assertTrue(load(Files.writeString(folder.resolve("mistyped.theme"), mistyped).toString()));
        assertArrayEquals(themed, map.pixels());
    }

    @Test
    void theThemeDirectoryIsThatOfAThemeFile(@TempDir Path folder) throws IOException {
        assertTrue(load(Sample.THEME));
        JniView.setThemeDirectory(map.theme, Files.writeString(folder.resolve("other.theme"), "{}").toString());
        JniView.setThemeDirectory(map.theme, Sample.path("theme") + "/");
        map.render();
        assertFalse(drawnPictures.isEmpty());
        drawnPictures.forEach(picture -> assertTrue(picture.toPath().startsWith(folder), picture.getPath()));
    }
}
