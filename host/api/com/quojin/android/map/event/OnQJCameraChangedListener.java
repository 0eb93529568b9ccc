package com.quojin.android.map.event;

import com.quojin.android.map.QJCameraInfo;

public interface OnQJCameraChangedListener {
    /**
     * Called on the GL thread, from inside a frame or updateCameraInfo. It may clear the map or release the view; a
     * frame then draws nothing more. An exception is only printed.
     */
    void onCameraChanged(QJCameraInfo info);
}
