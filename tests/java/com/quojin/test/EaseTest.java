package com.quojin.test;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import com.quojin.android.map.animator.JniEase;
import java.lang.reflect.Method;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;

class EaseTest {
    @ParameterizedTest
    @CsvSource({"Linear_inOut, 0.25", "Cubic_in, 0.015625", "Cubic_out, 0.578125", "Cubic_inOut, 0.0625",
            "Bounce_in, 0.02734375", "Bounce_out, 0.47265625", "Bounce_inOut, 0.1171875"})
    void
    curveRunsFromStartToEndWithoutAJump(String name, double shareAtAQuarter) throws Exception {
        Method curve = JniEase.class.getMethod(name, double.class, double.class, double.class, double.class);
        assertEquals(10 + 4 * shareAtAQuarter, (double) curve.invoke(null, 250, 10, 4, 1000), 1e-12);
        assertEquals(14, (double) curve.invoke(null, 1000, 10, 4, 1000), 1e-12);
        double previous = 10;
        for (int time = 0; time <= 1000; time++) {
            double value = (double) curve.invoke(null, time, 10, 4, 1000);
            assertEquals(previous, value, 0.025, "at " + time);
            previous = value;
        }
    }
}
