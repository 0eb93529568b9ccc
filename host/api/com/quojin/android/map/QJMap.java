package com.quojin.android.map;

import com.quojin.android.map.event.OnQJCameraChangedListener;

/** The app's object for one view, through which the engine finds the camera listener. */
public class QJMap {
    private OnQJCameraChangedListener onQJCameraChangedListener;

    public OnQJCameraChangedListener getOnQJCameraChangedListener() {
        return onQJCameraChangedListener;
    }

    public void setOnQJCameraChangedListener(OnQJCameraChangedListener onQJCameraChangedListener) {
        this.onQJCameraChangedListener = onQJCameraChangedListener;
    }
}
