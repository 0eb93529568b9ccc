package com.quojin.example;

import com.quojin.android.analysis.search.JniSearch;
import com.quojin.android.map.JniScene;
import com.quojin.android.map.QJGroupInfo;
import com.quojin.android.map.QJMapInfo;
import java.io.File;

/** A map opened for searching. */
final class MapDatabase implements AutoCloseable {
    final long handle;

    /** The floor ids, ascending. */
    final int[] floors;

    MapDatabase(File map) throws MapException {
        handle = JniSearch.initRC(map.getPath(), "", "", 0);
        if (handle == 0) {
            throw new MapException(map, "the file is missing or cannot be read");
        }
        QJMapInfo info = JniScene.getQJMapInfo(handle);
        if (info == null) {
            JniSearch.closeRC(handle);
            throw new MapException(map, "it is no map file, or a damaged one");
        }
        floors = info.getGroups().stream().mapToInt(QJGroupInfo::getGroupId).toArray();
    }

    @Override
    public void close() {
        JniSearch.closeRC(handle);
    }
}
