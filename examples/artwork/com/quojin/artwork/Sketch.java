package com.quojin.artwork;

import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.Shape;
import java.awt.geom.Ellipse2D;
import java.awt.geom.Path2D;
import java.awt.geom.RoundRectangle2D;
import java.awt.image.BufferedImage;
import java.io.IOException;
import java.nio.file.Path;
import javax.imageio.ImageIO;

/** A square picture, drawn on a grid of 24 units each way with y running down. Calls chain. */
final class Sketch {
    static final int GRID = 24;
    static final int WHITE = 0xFFFFFF;

    private final BufferedImage image;
    private final Graphics2D pen;

    /** The engine makes no mipmaps, so a picture is sharpest with at most twice the pixels that it covers. */
    Sketch(int pixels) {
        image = new BufferedImage(pixels, pixels, BufferedImage.TYPE_INT_ARGB);
        pen = image.createGraphics();
        pen.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
        pen.setRenderingHint(RenderingHints.KEY_STROKE_CONTROL, RenderingHints.VALUE_STROKE_PURE);
        pen.scale((double) pixels / GRID, (double) pixels / GRID);
    }

    /** Sets the colour of what follows. */
    Sketch color(int rgb) {
        pen.setColor(new Color(rgb));
        return this;
    }

    Sketch disc(double x, double y, double radius) {
        return fill(new Ellipse2D.Double(x - radius, y - radius, 2 * radius, 2 * radius));
    }

    Sketch box(double left, double top, double right, double bottom, double cornerRadius) {
        double corner = 2 * cornerRadius;
        return fill(new RoundRectangle2D.Double(left, top, right - left, bottom - top, corner, corner));
    }

    /** Takes x and y of each corner. */
    Sketch polygon(double... corners) {
        return fill(pathThrough(corners));
    }

    /** Takes x and y of each point. Ends and bends are round. */
    Sketch line(double width, double... points) {
        BasicStroke stroke = new BasicStroke((float) width, BasicStroke.CAP_ROUND, BasicStroke.JOIN_ROUND);
        return fill(stroke.createStrokedShape(pathThrough(points)));
    }

    Sketch fill(Shape shape) {
        pen.fill(shape);
        return this;
    }

    void save(Path file) throws IOException {
        whitenEmptyPixels();
        ImageIO.write(image, "png", file.toFile());
    }

    /** Filtering mixes in the colour of empty pixels, and black would leave a dark fringe. */
    private void whitenEmptyPixels() {
        for (int y = 0; y < image.getHeight(); y++) {
            for (int x = 0; x < image.getWidth(); x++) {
                if (image.getRGB(x, y) == 0) {
                    image.setRGB(x, y, WHITE);
                }
            }
        }
    }

    private static Path2D pathThrough(double[] points) {
        Path2D path = new Path2D.Double();
        path.moveTo(points[0], points[1]);
        for (int i = 2; i < points.length; i += 2) {
            path.lineTo(points[i], points[i + 1]);
        }
        return path;
    }
}
