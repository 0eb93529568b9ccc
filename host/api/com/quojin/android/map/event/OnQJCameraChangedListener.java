package com.quojin.android.map.event;

import com.quojin.android.map.QJCameraInfo;

public interface OnQJCameraChangedListener {
    /** Called on the GL thread, from inside a frame: it must not release the view. An exception is only printed. */
    void onCameraChanged(QJCameraInfo info);
}
