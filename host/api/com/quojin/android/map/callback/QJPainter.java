package com.quojin.android.map.callback;

import android.graphics.Bitmap;
import com.quojin.android.map.marker.QJLabel;
import java.util.List;

/**
 * Draws the texts and pictures that the engine asks for; each platform has its own. It is called on the GL thread.
 *
 * <p>Bitmaps are ARGB_8888 and sizes {width, height}. Null stands for "there is none". An exception is printed with its
 * trace at each call, and counts as null; the engine asks again for the next text or picture all the same.
 */
public interface QJPainter {
    /** Has no texts and no pictures. */
    QJPainter NONE = new QJPainter() {};

    /**
     * Draws the lines one under the other, on a plate if asked. The style's colours are indices that a shader replaces:
     * their red channel must reach the bitmap unchanged, and alpha must hold the coverage.
     */
    default Bitmap drawText(List<String> lines, QJLabel.LabelStyle style, boolean onPlate) {
        return null;
    }

    /** The size of the bitmap that {@link #drawText} gives at this font size. */
    default int[] measureText(List<String> lines, float fontSize) {
        return null;
    }

    /** Decodes a picture file of a theme or a marker. */
    default Bitmap drawImage(String path) {
        return null;
    }

    default int[] measureImage(String path) {
        return null;
    }

    /** A picture that comes with the app, such as the compass. */
    default Bitmap drawBuiltInImage(String name) {
        return null;
    }

    default int[] measureBuiltInImage(String name) {
        return null;
    }
}
