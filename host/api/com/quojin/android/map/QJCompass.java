package com.quojin.android.map;

/** What a tap on the compass picks. */
public class QJCompass {
    private final long handle;

    public QJCompass(long handle) {
        this.handle = handle;
    }

    /** The handle that createCompass gave. */
    public long getHandle() {
        return handle;
    }
}
