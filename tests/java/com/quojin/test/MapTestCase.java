package com.quojin.test;

import com.quojin.android.QJDevice;
import com.quojin.android.map.callback.QJPainter;
import org.junit.jupiter.api.AfterEach;

/** Gives each test a fresh {@link OpenMap}. */
abstract class MapTestCase {
    final OpenMap map = new OpenMap();
    final long view = map.view;

    @AfterEach
    void closeMap() {
        map.close();
        QJDevice.setPainter(QJPainter.NONE);
    }
}
