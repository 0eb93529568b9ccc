/*
 * Runs a Java host's searches over a map database and hands the results back as Java objects. The
 * handle made by initRC carries the Database pointer into the other natives until closeRC deletes
 * it. The list natives share one path: search checks the handle, a lambda fills a Found, and an
 * EntryMaker turns its records into a list of hash maps. The coordinate natives go through
 * position instead, which takes its query as a member pointer and answers a single point.
 */
#include <memory>

#include "com_quojin_android_analysis_search_JniSearch.h"
#include "database/QJDataBaseComplier.h"
#include "jni/support/Bridge.h"
#include "jni/support/JavaMap.h"

namespace {

using Database = QJDataBaseComplier;

// Map keys are case sensitive, so a model's id under FID and an external model's under fid are two
// different keys to whoever reads the entries.
constexpr char kModelIdKey[] = "FID";
constexpr char kExternalModelIdKey[] = "fid";
constexpr char kRemarkKey[] = "remark";

constexpr char kLogTag[] = "JNI Analyze error";
constexpr char kKeywordLogTag[] = "JNI Analyze";

/// What differs between the list natives, apart from the query.
struct SearchNames {
    // Borrowed, not copied, so it must point at text that outlives the search, as the constants
    // above do.
    const char* idKey;
    // Written only when the handle is null. Braces with one value keep this default, while
    // {kModelIdKey, kKeywordLogTag} replaces it.
    const char* logTag = kLogTag;
};

// Gives queries with and without distances one shape, so search can pass the same object to either
// kind of lambda. The index ties the vectors together: distances[i] belongs to records[i].
template <class Record>
struct Found {
    std::vector<Record> records;
    std::vector<float> distances;  ///< One for each record from a circle search, else none.
};

// Chooses the text stored under the id key by the type of the record, not by the key. The
// reference points into the record and lasts no longer than it does.
template <class Record>
const std::string& idTextOf(const Record& record) {
    return record.fid;
}

// As a plain function it wins over the template above for facilities. It has to stay above
// EntryMaker: the template there finds the overloads of this unnamed namespace by ordinary lookup
// from its own definition, and one declared later would be passed over.
const std::string& idTextOf(const QJSFacility& facility) {
    return facility.remark;
}

/// Makes the Java maps of one result, which share their classes and keys.
class EntryMaker {
public:
    // The keys and classes are made once per result and reused by make, so 500 records need six
    // key strings in total instead of a new set for each record.
    EntryMaker(JNIEnv* env, const char* idKey) : env_(env), idKey_(text(idKey)) {}

    // Builds one entry with the names, the id text, the type and the eid. A null distance leaves
    // its key out of the map altogether, and a Java get on that key then gives null, so a reader
    // has to test before unboxing.
    template <class Record>
    JavaMap make(const Record& record, const float* distance) {
        JavaMap entry(mapClass_.create());
        entry.put(enameKey_, text(record.ename));
        entry.put(nameKey_, text(record.name));
        entry.put(idKey_, text(idTextOf(record)));
        // A HashMap holds objects, so numbers are boxed. The type goes out as a Long and the eid
        // as an Integer, and a Java cast to the other class would fail.
        entry.put(typeKey_, longClass_.create(jlong{record.type}));
        entry.put(eidKey_, integerClass_.create(record.eid));
        if (distance) entry.put(distanceKey_, floatClass_.create(*distance));
        return entry;
    }

private:
    [[nodiscard]] JavaObject text(const std::string& value) const { return newStringObject(env_, value); }

    // Must stay the first member. Members are initialised in the order of declaration, and the
    // classes and key strings below already use env_ in their initialisers.
    JNIEnv* env_;
    JavaClass mapClass_{env_, kHashMapClass};
    JavaClass longClass_{env_, kLongClass};
    JavaClass integerClass_{env_, kIntegerClass};
    JavaClass floatClass_{env_, kFloatClass};
    JavaObject enameKey_ = text("ename");
    JavaObject nameKey_ = text("name");
    JavaObject idKey_;
    JavaObject typeKey_ = text("type");
    JavaObject eidKey_ = text("eid");
    JavaObject distanceKey_ = text("distance");
};

/// Logs a null handle.
const Database* openedDatabase(jlong handle, const char* logTag) {
    // Null is the only bad handle noticed here. Any other value is taken for a live pointer, so it
    // must come from initRC and must not have been given to closeRC.
    const auto* database = fromHandle<Database>(handle);
    if (!database) logMessage(LogPriority::kInfo, logTag, " open database fail!!!");
    return database;
}

/// A list native: runs `query(database, Found<Record>&)` and gives its records as maps, or none if it answers false.
template <class Record, class Query>
jobject search(JNIEnv* env, jlong handle, SearchNames names, Query&& query) {
    return guarded(env, [&] {
        const Database* database = openedDatabase(handle, names.logTag);
        Found<Record> found;
        // The null test comes first, so the query never runs without a database. A false answer
        // discards what the query has already put into found, and Java gets an empty list.
        if (!database || !query(*database, found)) return JavaList(env);

        // Made only after the query has succeeded, so a failed search creates no key strings or
        // class objects.
        EntryMaker entries(env, names.idKey);
        return newList(env, found.records, [&](const Record& record) {
            // The callback receives a record without its position, so the index is worked out from
            // the address: the record at data() + 2 has index 2. This needs references into
            // found.records, since a copy would have an unrelated address.
            const size_t index = &record - found.records.data();
            // Without distances the vector is empty, so the test already fails for index 0 (0 < 0)
            // and make receives null.
            return entries.make(record, index < found.distances.size() ? &found.distances[index] : nullptr);
        });
    });
}

// Takes the query as a member pointer so that the coordinate natives share the null test and the
// conversion. A null database or a false answer gives an empty JavaObject, not a point at the
// origin.
jobject position(JNIEnv* env, const Database* database, bool (Database::*query)(int, int, Vec2d&) const, int groupId,
                 int eid) {
    return guarded(env, [&] {
        Vec2d point;
        return database && (database->*query)(groupId, eid, point) ? newMapCoord(env, point) : JavaObject();
    });
}

// Turns two flags into one of four member pointers: true and false, for example, give
// queryModelInfoByCaseFuzzyName. The deduced return type forces all four queries to share one
// signature, and an overload added to one of them would make its address ambiguous here.
auto keywordQuery(bool ignoreCase, bool englishName) {
    if (ignoreCase) {
        return englishName ? &Database::queryModelInfoByCaseFuzzyEName : &Database::queryModelInfoByCaseFuzzyName;
    }
    return englishName ? &Database::queryModelInfoByFuzzyEName : &Database::queryModelInfoByFuzzyName;
}

/// Type codes have 32 bits in a map, and 64 in Java.
int toTypeCode(jlong type) {
    // Keeps the low 32 bits: 4294967301, which is 2^32 + 5, becomes 5. Java values that differ
    // only in their upper half therefore search for the same type.
    return static_cast<int32_t>(type);
}

}  // namespace

JNIEXPORT jlong JNICALL Java_com_quojin_android_analysis_search_JniSearch_initRC(JNIEnv* env, jclass, jstring mapPath,
                                                                                 jstring unused1, jstring unused2,
                                                                                 jint) {
    return guarded(env, [&]() -> jlong {
        const auto path = readString(env, mapPath);
        // The two unused strings are never read, yet a null in either of them refuses the opening
        // with handle 0, just as a missing path does.
        if (!path || !unused1 || !unused2) return 0;
        auto database = std::make_unique<Database>();
        // The unique_ptr lets go only after init has succeeded, so a database that fails to open
        // is freed here. From then on the handle is the owner, and closeRC has to be called to
        // free it.
        return database->init(path->c_str()) ? toHandle(database.release()) : 0;
    });
}

// Ends the life of the handle, which must not be used or closed again afterwards. Deleting a null
// pointer does nothing.
JNIEXPORT void JNICALL Java_com_quojin_android_analysis_search_JniSearch_closeRC(JNIEnv*, jclass, jlong handle) {
    delete fromHandle<Database>(handle);
}

// Floors

JNIEXPORT jstring JNICALL Java_com_quojin_android_analysis_search_JniSearch_queryGroupName(JNIEnv* env, jclass,
                                                                                           jlong handle, jint groupId) {
    return withHandle<Database>(env, handle, [&](const Database& database) {
        QJSLayerGroup floor;
        // No result is checked, so the name returned is whatever floor holds after the call; if
        // the query writes nothing, that is the gname of a newly constructed group.
        database.queryLayerGroupByGroupID(floor, groupId);
        return floor.gname;
    });
}

// Passes on only whether queryFloorNavi found something; the pointer itself never reaches Java.
JNIEXPORT jboolean JNICALL Java_com_quojin_android_analysis_search_JniSearch_queryNaviData(JNIEnv* env, jclass,
                                                                                           jlong handle, jint groupId) {
    return withHandle<Database>(env, handle,
                                [&](const Database& database) { return database.queryFloorNavi(groupId) != nullptr; });
}

// Positions

JNIEXPORT jobject JNICALL Java_com_quojin_android_analysis_search_JniSearch_getModelCoord(JNIEnv* env, jclass,
                                                                                          jlong handle, jint groupId,
                                                                                          jint eid) {
    return position(env, fromHandle<Database>(handle), &Database::queryModelCenterCoordByEID, groupId, eid);
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_analysis_search_JniSearch_getExternalModelCoord(JNIEnv* env, jclass,
                                                                                                  jlong handle,
                                                                                                  jint groupId,
                                                                                                  jint eid) {
    return position(env, fromHandle<Database>(handle), &Database::queryExternalModelCenterCoordByEID, groupId, eid);
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_analysis_search_JniSearch_getFacilityCoord(JNIEnv* env, jclass,
                                                                                             jlong handle, jint groupId,
                                                                                             jint eid) {
    // A null handle is logged here, unlike in the two natives above. In all three, position then
    // turns it into an empty object.
    return position(env, openedDatabase(handle, kLogTag), &Database::queryFacilityCoordByEID, groupId, eid);
}

// Models

JNIEXPORT jobject JNICALL Java_com_quojin_android_analysis_search_JniSearch_getAllModel(JNIEnv* env, jclass,
                                                                                        jlong handle, jint groupId) {
    return search<QJSModel>(env, handle, {kModelIdKey}, [&](const Database& database, auto& found) {
        return database.queryModelInfoByGroupID(found.records, groupId);
    });
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_analysis_search_JniSearch_analyzeModelByFid(JNIEnv* env, jclass,
                                                                                              jlong handle,
                                                                                              jint groupId,
                                                                                              jstring fid) {
    return search<QJSModel>(env, handle, {kModelIdKey}, [&](const Database& database, auto& found) {
        const auto id = readString(env, fid);
        // The text is tested before it is dereferenced. The record is appended first so that the
        // query can fill it in place; if the query answers false, search drops this blank record
        // with the rest of found.
        return id && database.queryModelInfoByFID(found.records.emplace_back(), groupId, *id);
    });
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_analysis_search_JniSearch_analyzeModelType(JNIEnv* env, jclass,
                                                                                             jlong handle, jint groupId,
                                                                                             jlong type) {
    return search<QJSModel>(env, handle, {kModelIdKey}, [&](const Database& database, auto& found) {
        return database.queryModelInfoByType(found.records, groupId, toTypeCode(type));
    });
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_analysis_search_JniSearch_analyzeModelByKeyword(
    JNIEnv* env, jclass, jlong handle, jint groupId, jstring keyword, jint ignoreCase, jint englishName) {
    return search<QJSModel>(env, handle, {kModelIdKey, kKeywordLogTag}, [&](const Database& database, auto& found) {
        const auto text = readString(env, keyword);
        // The flags are read differently: ignoreCase counts only when it is exactly 1, englishName
        // whenever it is not 0. With 2 for both, the choice is queryModelInfoByFuzzyEName.
        return text && (database.*keywordQuery(ignoreCase == 1, englishName != 0))(found.records, groupId, *text);
    });
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_analysis_search_JniSearch_analyzeModelByCircle(
    JNIEnv* env, jclass, jlong handle, jint groupId, jobject centre, jfloat radius) {
    return search<QJSModel>(env, handle, {kModelIdKey}, [&](const Database& database, auto& found) {
        const auto point = readMapPoint({env, centre});
        // Fills both vectors of found, which is what gives these entries their distance key. A
        // centre that yields no point ends in an empty list without asking the database.
        return point && database.queryModelInfoByCircle(found.records, found.distances, groupId, *point, radius);
    });
}

// External models

JNIEXPORT jobject JNICALL Java_com_quojin_android_analysis_search_JniSearch_getAllExternalModel(JNIEnv* env, jclass,
                                                                                                jlong handle,
                                                                                                jint groupId) {
    return search<QJSExternalModel>(env, handle, {kExternalModelIdKey}, [&](const Database& database, auto& found) {
        return database.queryExternalModelInfoByGroupID(found.records, groupId);
    });
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_analysis_search_JniSearch_analyzeExternalModelByFID(
    JNIEnv* env, jclass, jlong handle, jint groupId, jstring fid) {
    return search<QJSExternalModel>(env, handle, {kExternalModelIdKey}, [&](const Database& database, auto& found) {
        const auto id = readString(env, fid);
        return id && database.queryExternalModelInfoByFID(found.records.emplace_back(), groupId, *id);
    });
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_analysis_search_JniSearch_analyzeExternalModelByType(
    JNIEnv* env, jclass, jlong handle, jint groupId, jlong type) {
    return search<QJSExternalModel>(env, handle, {kExternalModelIdKey}, [&](const Database& database, auto& found) {
        return database.queryExternalModelInfoByType(found.records, groupId, toTypeCode(type));
    });
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_analysis_search_JniSearch_analyzeExternalModelByKeyword(
    JNIEnv* env, jclass, jlong handle, jint groupId, jstring keyword) {
    return search<QJSExternalModel>(
        env, handle, {kExternalModelIdKey, kKeywordLogTag}, [&](const Database& database, auto& found) {
            const auto text = readString(env, keyword);
            // External models are searched by one query only, so this native takes neither of the
            // flags that analyzeModelByKeyword has.
            return text && database.queryExternalModelInfoByFuzzyName(found.records, groupId, *text);
        });
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_analysis_search_JniSearch_queryExternalModelInfoByPolygon(
    JNIEnv* env, jclass, jlong handle, jint groupId, jobject polygon) {
    // The text under this key is still the record's fid, because idTextOf goes by the record type.
    // Only the key differs from the other searches for external models.
    return search<QJSExternalModel>(env, handle, {kRemarkKey}, [&](const Database& database, auto& found) {
        // The points are passed on without a test, so a polygon with no points reaches the query
        // as an empty list.
        return database.queryExternalModelInfoByPolygon(found.records, groupId, readMapPoints({env, polygon}));
    });
}

// Facilities

JNIEXPORT jobject JNICALL Java_com_quojin_android_analysis_search_JniSearch_getAllFacility(JNIEnv* env, jclass,
                                                                                           jlong handle, jint groupId) {
    // For facilities idTextOf answers the remark, so the key has to be the remark key too.
    return search<QJSFacility>(env, handle, {kRemarkKey}, [&](const Database& database, auto& found) {
        return database.queryFacilityByGroupID(found.records, groupId);
    });
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_analysis_search_JniSearch_analyzeFacilityByType(JNIEnv* env, jclass,
                                                                                                  jlong handle,
                                                                                                  jint groupId,
                                                                                                  jlong type) {
    return search<QJSFacility>(env, handle, {kRemarkKey}, [&](const Database& database, auto& found) {
        return database.queryFacilityInfoByType(found.records, groupId, toTypeCode(type));
    });
}

JNIEXPORT jobject JNICALL Java_com_quojin_android_analysis_search_JniSearch_analyzeFacilityByCircle(
    JNIEnv* env, jclass, jlong handle, jint groupId, jobject centre, jfloat radius) {
    return search<QJSFacility>(env, handle, {kRemarkKey}, [&](const Database& database, auto& found) {
        const auto point = readMapPoint({env, centre});
        // The && keeps *point from being evaluated when no centre could be read. The distances
        // land beside the records, as in the circle search for models.
        return point && database.queryFacilityInfoByCircle(found.records, found.distances, groupId, *point, radius);
    });
}
