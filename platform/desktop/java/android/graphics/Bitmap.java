package android.graphics;

import java.nio.ByteBuffer;

/** A desktop stand-in for Android's bitmap: a size, a format and pixels that native code can reach. */
public final class Bitmap {
    public enum Config {
        /** Four bytes a pixel, in the order red, green, blue, alpha. */
        ARGB_8888(1, 4),
        RGB_565(4, 2);

        private final int nativeFormat;
        private final int bytesPerPixel;

        Config(int nativeFormat, int bytesPerPixel) {
            this.nativeFormat = nativeFormat;
            this.bytesPerPixel = bytesPerPixel;
        }
    }

    private final int width;
    private final int height;
    private final int rowBytes;
    private final Config config;
    private ByteBuffer pixels;

    /** Holds the pixels while native code reads them, so that recycling cannot free them under it. */
    private ByteBuffer lockedPixels;

    private Bitmap(int width, int height, Config config, int rowPadding) {
        if (width < 0 || height < 0 || rowPadding < 0) {
            throw new IllegalArgumentException("negative size");
        }
        this.width = width;
        this.height = height;
        this.config = config;
        rowBytes = Math.addExact(Math.multiplyExact(width, config.bytesPerPixel), rowPadding);
        pixels = ByteBuffer.allocateDirect(Math.multiplyExact(rowBytes, height));
    }

    public static Bitmap createBitmap(int width, int height, Config config) {
        return new Bitmap(width, height, config, 0);
    }

    /** A bitmap with unused bytes after each row, as a device may make. */
    public static Bitmap createPaddedBitmap(int width, int height, Config config, int rowPadding) {
        return new Bitmap(width, height, config, rowPadding);
    }

    public int getWidth() {
        return width;
    }

    public int getHeight() {
        return height;
    }

    public int getRowBytes() {
        return rowBytes;
    }

    /** Sets a pixel of an ARGB_8888 bitmap. The colour is stored as given, not multiplied by its alpha. */
    public void setPixel(int x, int y, int argb) {
        if (config != Config.ARGB_8888 || x < 0 || x >= width || y < 0 || y >= height) {
            throw new IllegalArgumentException("no such ARGB_8888 pixel");
        }
        pixels.putInt(y * rowBytes + x * config.bytesPerPixel, Integer.rotateLeft(argb, Byte.SIZE));
    }

    /** Gives up the pixels. The size can still be read. */
    public void recycle() {
        pixels = null;
    }

    // The rest serves the AndroidBitmap_* functions.

    private int nativeFormat() {
        return config.nativeFormat;
    }

    private ByteBuffer lockPixels() {
        lockedPixels = pixels;
        return lockedPixels;
    }

    private void unlockPixels() {
        if (lockedPixels == null) {
            throw new IllegalStateException("the pixels are not locked");
        }
        lockedPixels = null;
    }
}
