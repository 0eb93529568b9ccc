package com.quojin.test;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertInstanceOf;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertTrue;

import com.quojin.android.QJDevice;
import com.quojin.android.analysis.search.JniSearch;
import com.quojin.android.map.JniScene;
import com.quojin.android.map.JniView;
import com.quojin.android.map.geometry.QJMapCoord;
import com.quojin.android.map.geometry.QJScreenCoord;
import com.quojin.android.map.layer.JniFacilityLayer;
import com.quojin.android.map.marker.QJFacility;
import com.quojin.desktop.Java2DPainter;
import java.io.File;
import java.util.List;
import java.util.Map;
import org.junit.jupiter.api.Test;

class FacilityTest extends MapTestCase {
    @Test
    void theListAgreesWithTheSearch() {
        long layer = JniFacilityLayer.getFacilityLayer(view, 2);
        List<QJFacility> facilities = JniFacilityLayer.getFacilityMarkers(map.database, layer);
        List<? extends Map<String, Object>> entries = JniSearch.getAllFacility(map.database, 2);
        assertNotEquals(0, entries.size());
        assertEquals(entries.size(), facilities.size());
        assertEquals(entries.size(), JniFacilityLayer.getCount(layer));

        for (int i = 0; i < entries.size(); i++) {
            QJFacility facility = facilities.get(i);
            Map<String, Object> entry = entries.get(i);
            QJMapCoord position = JniSearch.getFacilityCoord(map.database, 2, (Integer) entry.get("eid"));
            assertEquals(entry.get("name"), facility.getName());
            assertEquals(entry.get("ename"), facility.getEname());
            assertEquals(((Number) entry.get("type")).intValue(), facility.getType());
            assertEquals("", facility.getRemark());
            assertEquals(position.x, facility.getPosition().x);
            assertEquals(position.y, facility.getPosition().y);
            assertEquals(2, facility.getGroupId());
            assertEquals(layer, facility.getLayerHandle());
        }

        assertEquals(List.of(), JniFacilityLayer.getFacilityMarkers(0, layer));
        assertEquals(0, JniFacilityLayer.getFacilityLayer(view, 9));
    }

    @Test
    void aTapOnAnIconPicksItsFacility() {
        JniView.setAllLoadFuc();
        QJDevice.setPainter(new Java2DPainter(new File(Sample.path("pictures"))));
        assertTrue(JniView.loadTheme(view, map.theme, Sample.THEME, ""));
        // Icons first, so that no label covers the one that is tapped.
        JniScene.setMarkerAvoidancePriority(view, 1);
        map.lookDown();

        long layer = JniFacilityLayer.getFacilityLayer(view, 1);
        QJFacility first = JniFacilityLayer.getFacilityMarkers(map.database, layer).get(0);
        QJScreenCoord foot = map.onScreen(1, first.getPosition());
        float above = foot.y - 5 * OpenMap.DENSITY;
        QJFacility picked = assertInstanceOf(QJFacility.class, JniView.pick(view, map.database, foot.x, above));
        assertEquals(first.getHandle(), picked.getHandle());
        assertEquals(first.getName(), picked.getName());
        assertNull(JniView.pick(view, 0, foot.x, above));
    }
}
