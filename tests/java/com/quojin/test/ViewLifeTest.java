package com.quojin.test;

import static com.quojin.android.map.JniView.*;
import static org.junit.jupiter.api.Assertions.*;

import com.quojin.android.map.QJCameraInfo;
import com.quojin.android.map.QJMap;
import com.quojin.android.map.QJOrthoCameraInfo;
import com.quojin.android.map.QJPerspectiveCameraInfo;
import com.quojin.android.map.event.OnQJCameraChangedListener;
import com.quojin.android.map.geometry.QJMapCoord;
import java.io.IOException;
import java.lang.ref.WeakReference;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;

class ViewLifeTest extends MapTestCase {
    private static QJMap listen(long view, OnQJCameraChangedListener listener) {
        QJMap owner = new QJMap();
        owner.setOnQJCameraChangedListener(listener);
        registerCameraChangedCallback(view, owner);
        return owner;
    }

    @Test
    void aFailedLoadKeepsTheMapAndAGoodOneKeepsTheTheme() {
        int[] before = map.pixels();
        long[] failure = {0, 0};
        assertArrayEquals(failure, initView(view, 1, map.theme, Sample.path("missing.map"), "", "", 0));
        assertArrayEquals(failure, initView(view, 0, map.theme, Sample.MAP, "", "", 0));
        assertArrayEquals(failure, initView(view, 1, map.theme, Sample.MAP, "", null, 0));
        release(view, 0);
        assertArrayEquals(before, map.pixels());

        assertEquals(map.theme, initView(view, 1, map.theme, Sample.path("sample-v1.map"), "", "", 0)[1]);
        assertArrayEquals(before, map.pixels());
    }

    @Test
    void aClearedViewShowsItsBackgroundAndAnswersLikeNoView() {
        QJMapCoord cafe = map.centreOf(1, "Café");
        setBackgroundColor(view, 0xFF336699);
        assertNotEquals(0x336699, map.colorAt(1, cafe));

        clearMap(view);
        assertArrayEquals(new int[] {0xFF336699}, Arrays.stream(map.pixels()).distinct().toArray());
        assertNull(getMapExtent(view));
        assertNull(getMapCenter(view));
        assertNull(map.onScreen(1, cafe));
        assertNull(pick(view, map.database, 320, 240));
        assertEquals(0, getFocusGroupID(view));
    }

    @Test
    void theLogNameIsAppendedAsItIs(@TempDir Path folder) throws IOException {
        setLogDir(folder + "/app");
        assertTrue(Files.readString(folder.resolve("applog.txt")).contains("QJTextLog"));
    }

    @Test
    void theListenerHearsOfEachChangedFrameOnce() {
        List<QJCameraInfo> heard = new ArrayList<>();
        listen(view, info -> heard.add(null));
        listen(view, heard::add);
        setProjection(view, true, 1);
        setRotateAngle(view, 0.5f);
        map.render();
        map.render();
        map.lookDown();
        updateCameraInfo(view);
        assertEquals(3, heard.size());

        QJPerspectiveCameraInfo perspective = (QJPerspectiveCameraInfo) heard.get(0);
        assertEquals(QJCameraInfo.QJCameraType.QJCAMERA_PERSPECTIVE, perspective.getType());
        assertEquals(Math.toDegrees(1), perspective.getCameraEulerAngle()[1], 1e-4);
        assertTrue(perspective.getCameraFov() > 0 && perspective.getzNear() < perspective.getzFar());
        QJMapCoord eye = perspective.getCameraPostion();
        Coords.assertNear(getMapCenter(view), eye, 1000);
        assertArrayEquals(new double[] {(float) eye.x, (float) eye.y}, new double[] {eye.x, eye.y});

        QJOrthoCameraInfo ortho = (QJOrthoCameraInfo) heard.get(1);
        assertEquals(QJCameraInfo.QJCameraType.QJCAMERA_ORTHO, ortho.getType());
        assertEquals(4.0 / 3, (ortho.getRight() - ortho.getLeft()) / (ortho.getTop() - ortho.getBottom()), 1e-4);
    }

    @Test
    void aThrowingOrMissingListenerLeavesTheFrameIntact() {
        int[] expected = map.pixels();
        List<Runnable> registrations = List.of(
                () -> listen(view, null), () -> registerCameraChangedCallback(view, null), () -> listen(view, info -> {
                    throw new IllegalStateException("expected by the test");
                }));
        for (Runnable register : registrations) {
            register.run();
            rotate(view, 0);
            assertArrayEquals(expected, map.pixels());
        }
    }

    @Test
    void anObjectThatIsNoMapIsRefusedAndTheMapBeforeIsKept() {
        List<QJCameraInfo> heard = new ArrayList<>();
        listen(view, heard::add);
        IllegalArgumentException refused =
                assertThrows(IllegalArgumentException.class, () -> registerCameraChangedCallback(view, "no map"));
        assertTrue(refused.getMessage().contains("com.quojin.android.map.QJMap"), refused.getMessage());
        registerCameraChangedCallback(0, "no map");
        zoom(view, 2);
        map.render();
        assertEquals(1, heard.size());

        QJMap subclass = new QJMap() {};
        subclass.setOnQJCameraChangedListener(heard::add);
        registerCameraChangedCallback(view, subclass);
        zoom(view, 2);
        map.render();
        assertEquals(2, heard.size());
    }

    @Test
    void aListenerMayClearTheMap() {
        listen(view, info -> clearMap(view));
        zoom(view, 2);
        assertEquals(1, Arrays.stream(map.pixels()).distinct().count());
    }

    @Test
    void aListenerMayReleaseItsViewWhichEndsTheFrame() {
        int[] before = map.pixels();
        long doomed = createView(map.surface.contextKey());
        long theme = initView(doomed, 1, 0, Sample.MAP, "", "", 0)[1];
        setViewPort(doomed, 0, 0, 100, 100);
        listen(doomed, info -> release(doomed, theme));
        render(doomed);
        assertArrayEquals(
                before, map.surface.snapshot().getRGB(0, 0, OpenMap.WIDTH, OpenMap.HEIGHT, null, 0, OpenMap.WIDTH));
        assertArrayEquals(before, map.pixels());
    }

    @Test
    void releasingAViewLetsGoOfItsMapObjectOnly() {
        List<QJCameraInfo> heard = new ArrayList<>();
        listen(view, heard::add);
        WeakReference<QJMap> otherOwner;
        try (OpenMap other = new OpenMap()) {
            otherOwner = new WeakReference<>(listen(other.view, null));
            System.gc();
            assertNotNull(otherOwner.get());
        }
        System.gc();
        assertNull(otherOwner.get());

        zoom(view, 2);
        map.render();
        assertEquals(1, heard.size());
    }
}
