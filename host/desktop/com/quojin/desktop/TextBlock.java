package com.quojin.desktop;

import com.quojin.android.map.marker.QJLabel.LabelStyle;
import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.Font;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.Shape;
import java.awt.font.FontRenderContext;
import java.awt.font.LineMetrics;
import java.awt.font.TextLayout;
import java.awt.geom.AffineTransform;
import java.awt.geom.Path2D;
import java.awt.geom.RoundRectangle2D;
import java.awt.image.BufferedImage;
import java.util.List;

/** Lines of text, centred one under the other. */
final class TextBlock {
    /** Room for the stroke and the plate, in font sizes. It is fixed, since a text is measured without its style. */
    private static final float MARGIN = 0.15f;

    private static final FontRenderContext SMOOTH = new FontRenderContext(null, true, true);
    private static final int RGB_MASK = 0xFFFFFF;

    private final Path2D glyphs = new Path2D.Float();
    private final float margin;
    private final int width;
    private final int height;

    TextBlock(List<String> lines, float fontSize) {
        Font font = new Font(Font.SANS_SERIF, Font.PLAIN, 1).deriveFont(fontSize);
        LineMetrics metrics = font.getLineMetrics("", SMOOTH);
        margin = MARGIN * fontSize;

        float widest = 0;
        float baseline = margin + metrics.getAscent();
        for (String line : lines) {
            if (!line.isEmpty()) {
                TextLayout layout = new TextLayout(line, font, SMOOTH);
                AffineTransform place = AffineTransform.getTranslateInstance(-layout.getAdvance() / 2, baseline);
                glyphs.append(layout.getOutline(place), false);
                widest = Math.max(widest, layout.getAdvance());
            }
            baseline += metrics.getHeight();
        }
        width = Math.max(1, (int) Math.ceil(widest + 2 * margin));
        height = Math.max(1, (int) Math.ceil(lines.size() * metrics.getHeight() + 2 * margin));
        glyphs.transform(AffineTransform.getTranslateInstance(width / 2.0, 0));
    }

    int width() {
        return width;
    }

    int height() {
        return height;
    }

    /** Paints from back to front, so that smoothed edges blend only colours whose indices are neighbours. */
    BufferedImage draw(LabelStyle style, boolean onPlate) {
        BufferedImage image = new BufferedImage(width, height, BufferedImage.TYPE_INT_ARGB);
        Graphics2D graphics = image.createGraphics();
        graphics.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
        graphics.setRenderingHint(RenderingHints.KEY_STROKE_CONTROL, RenderingHints.VALUE_STROKE_PURE);

        int outermost = style.getFillColor();
        if (onPlate) {
            fill(graphics, plate(0), style.getFrameStrokeColor());
            fill(graphics, plate(style.getFrameSize()), style.getFrameFillColor());
            outermost = style.getFrameStrokeColor();
        }
        if (style.getStrokeWidth() > 0) {
            float strokeWidth = Math.min(style.getStrokeWidth(), 2 * margin);
            BasicStroke pen = new BasicStroke(strokeWidth, BasicStroke.CAP_ROUND, BasicStroke.JOIN_ROUND);
            fill(graphics, pen.createStrokedShape(glyphs), style.getStrokeColor());
            outermost = onPlate ? outermost : style.getStrokeColor();
        }
        fill(graphics, glyphs, style.getFillColor());
        graphics.dispose();

        tintClearPixels(image, outermost);
        return image;
    }

    private Shape plate(float inset) {
        float arc = 2 * Math.max(0, margin - inset);
        return new RoundRectangle2D.Float(inset, inset, width - 2 * inset, height - 2 * inset, arc, arc);
    }

    private static void fill(Graphics2D graphics, Shape shape, int argb) {
        graphics.setColor(new Color(argb, true));
        graphics.fill(shape);
    }

    /** Texture filtering mixes in the colour of clear pixels, and black there would be a fringe of the fill index. */
    private static void tintClearPixels(BufferedImage image, int argb) {
        for (int y = 0; y < image.getHeight(); y++) {
            for (int x = 0; x < image.getWidth(); x++) {
                if ((image.getRGB(x, y) & ~RGB_MASK) == 0) {
                    image.setRGB(x, y, argb & RGB_MASK);
                }
            }
        }
    }
}
