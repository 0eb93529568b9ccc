package com.quojin.android.map.marker;

/** How high a marker stands. The engine knows the modes by their ordinals. */
public enum QJOffsetMode { ABOVE_MODELS, ABOVE_FLOOR, OWN_HEIGHT }
