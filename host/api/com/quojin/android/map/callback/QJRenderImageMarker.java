package com.quojin.android.map.callback;

import android.graphics.Bitmap;
import com.quojin.android.QJDevice;

/** The engine makes one of these when it needs a picture file. */
public class QJRenderImageMarker {
    public Bitmap drawMarker(String path) {
        return QJDevice.getPainter().drawImage(path);
    }

    public int[] getImageSize(String path) {
        return QJDevice.getPainter().measureImage(path);
    }
}
