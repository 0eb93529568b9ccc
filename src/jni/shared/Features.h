#pragma once

// The Java objects that stand for the nodes of a map.

#include <jni.h>

#include "jni/support/JavaObject.h"

class QJDataBaseComplier;
class QJExternalModelNode;
class QJFacilityNode;
class QJModelNode;
class QJNode;

/// The id of the floor that holds the feature's layer; -1 if it stands on none.
[[nodiscard]] int groupIdOf(const QJNode& feature);

/// A Java QJModel. Its centre comes from the database, and is (0, 0, 0) if that has none.
[[nodiscard]] JavaObject newJavaModel(JNIEnv* env, const QJDataBaseComplier& database, const QJModelNode& node);

/// The same without floor, height and layer.
[[nodiscard]] JavaObject newBriefJavaModel(JNIEnv* env, const QJDataBaseComplier& database, const QJModelNode& node);

/// A Java QJFacility. Its position and names come from the database; without them it is at (0, 0, 0) and has none.
[[nodiscard]] JavaObject newJavaFacility(JNIEnv* env, const QJDataBaseComplier& database, const QJFacilityNode& node);

/// A Java QJExternalModel: like a QJModel, but without a height.
[[nodiscard]] JavaObject newJavaExternalModel(JNIEnv* env, const QJDataBaseComplier& database,
                                              const QJExternalModelNode& node);
