package com.quojin.test;

import static java.nio.charset.StandardCharsets.UTF_8;
import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;

import java.util.Arrays;
import java.util.Random;
import java.util.stream.IntStream;
import org.junit.jupiter.api.Test;

class ConversionsTest {
    private static int[] unsigned(byte[] bytes) {
        return IntStream.range(0, bytes.length).map(i -> bytes[i] & 0xFF).toArray();
    }

    @Test
    void bytesDecodeAsJavaDecodesThem() {
        int[] edges = {0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC1, 0xC2, 0xDF, 0xE0, 0xE1, 0xED, 0xEF, 0xF0,
                0xF1, 0xF4, 0xF5, 0xFF};
        Random random = new Random(1);
        for (int round = 0; round < 100_000; round++) {
            byte[] bytes = new byte[random.nextInt(7)];
            for (int i = 0; i < bytes.length; i++) {
                bytes[i] = (byte) edges[random.nextInt(edges.length)];
            }
            assertEquals(new String(bytes, UTF_8), JniProbe.decode(unsigned(bytes)), () -> Arrays.toString(bytes));
        }
    }

    @Test
    void everyCharacterEncodesAsUtf8AndLoneSurrogatesAreReplaced() {
        int[] codes =
                IntStream.rangeClosed(1, Character.MAX_CODE_POINT).filter(c -> c < 0xD800 || c > 0xDFFF).toArray();
        String all = new String(codes, 0, codes.length);
        assertArrayEquals(unsigned(all.getBytes(UTF_8)), JniProbe.encode(all));
        assertEquals("\uFFFDa\uFFFD\uFFFD", JniProbe.decode(JniProbe.encode("\uD83Ca\uDF5C\uD83C")));
    }

    @Test
    void everyChannelValueSurvivesTheRoundTrip() {
        for (int value = 0; value < 256; value++) {
            int argb = value << 24 | (value ^ 0x55) << 16 | (255 - value) << 8 | value ^ 0x0F;
            assertEquals(argb, JniProbe.repackColor(argb));
        }
    }
}
