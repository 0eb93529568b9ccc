package com.quojin.desktop;

import java.awt.image.BufferedImage;
import java.nio.ByteBuffer;
import java.nio.IntBuffer;

/** An OpenGL ES 2 context that draws into memory and needs no display. Use it from one thread. */
public final class OffscreenSurface implements AutoCloseable {
    private final int width;
    private final int height;
    private long handle;

    /** Leaves the new context current, with the GL viewport over the whole surface. */
    public OffscreenSurface(int width, int height) {
        this.width = width;
        this.height = height;
        handle = JniSurface.create(width, height);
        if (handle == 0) {
            throw new IllegalStateException("EGL gives no OpenGL ES 2 context of " + width + " x " + height);
        }
    }

    /** The key to create this context's views with. */
    public long contextKey() {
        return handle;
    }

    public void makeCurrent() {
        if (!JniSurface.makeCurrent(handle)) {
            throw new IllegalStateException("the context is closed, or current on another thread");
        }
    }

    /** What has been drawn, as a screen would show it: without alpha. */
    public BufferedImage snapshot() {
        makeCurrent();
        IntBuffer rgba = ByteBuffer.wrap(JniSurface.readPixels(handle)).asIntBuffer();
        BufferedImage image = new BufferedImage(width, height, BufferedImage.TYPE_INT_RGB);
        for (int y = 0; y < height; y++) {
            for (int x = 0; x < width; x++) {
                image.setRGB(x, y, rgba.get() >>> Byte.SIZE);
            }
        }
        return image;
    }

    @Override
    public void close() {
        JniSurface.destroy(handle);
        handle = 0;
    }
}
