package com.quojin.android.map.callback;

import android.graphics.Bitmap;
import com.quojin.android.QJDevice;

/** The engine makes one of these when it needs a picture that comes with the app. */
public class QJRenderSDKMarker {
    public Bitmap drawSDKMarker(String name) {
        return QJDevice.getPainter().drawBuiltInImage(name);
    }

    public int[] getSDKImageSize(String name) {
        return QJDevice.getPainter().measureBuiltInImage(name);
    }
}
