package com.quojin.desktop;

import android.graphics.Bitmap;
import com.quojin.android.map.callback.QJPainter;
import com.quojin.android.map.marker.QJLabel.LabelStyle;
import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.util.List;
import javax.imageio.ImageIO;

/** Draws the engine's texts and decodes its pictures on a desktop. It needs no display. */
public class Java2DPainter implements QJPainter {
    private final File builtInFolder;

    /** The pictures that an Android app would carry as assets are the files in {@code builtInFolder}. */
    public Java2DPainter(File builtInFolder) {
        this.builtInFolder = builtInFolder;
    }

    @Override
    public Bitmap drawText(List<String> lines, LabelStyle style, boolean onPlate) {
        return toBitmap(new TextBlock(lines, style.getFontSize()).draw(style, onPlate));
    }

    @Override
    public int[] measureText(List<String> lines, float fontSize) {
        TextBlock block = new TextBlock(lines, fontSize);
        return new int[] {block.width(), block.height()};
    }

    @Override
    public Bitmap drawImage(String path) {
        return toBitmap(read(new File(path)));
    }

    @Override
    public int[] measureImage(String path) {
        return sizeOf(read(new File(path)));
    }

    @Override
    public Bitmap drawBuiltInImage(String name) {
        return toBitmap(read(new File(builtInFolder, name)));
    }

    @Override
    public int[] measureBuiltInImage(String name) {
        return sizeOf(read(new File(builtInFolder, name)));
    }

    /** The image as the natives take it; null for null. */
    public static Bitmap toBitmap(BufferedImage image) {
        if (image == null) {
            return null;
        }
        Bitmap bitmap = Bitmap.createBitmap(image.getWidth(), image.getHeight(), Bitmap.Config.ARGB_8888);
        for (int y = 0; y < image.getHeight(); y++) {
            for (int x = 0; x < image.getWidth(); x++) {
                bitmap.setPixel(x, y, image.getRGB(x, y));
            }
        }
        return bitmap;
    }

    /** Null if the file is missing or is no picture: a theme may name pictures that it does not bring. */
    private static BufferedImage read(File file) {
        try {
            return ImageIO.read(file);
        } catch (IOException unreadable) {
            return null;
        }
    }

    private static int[] sizeOf(BufferedImage image) {
        return image == null ? null : new int[] {image.getWidth(), image.getHeight()};
    }
}
