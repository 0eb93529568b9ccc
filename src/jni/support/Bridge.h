#pragma once

// Everything that a file of natives needs. docs/natives.md shows how the pieces go together.

#include "jni/support/Arrays.h"
#include "jni/support/Bitmaps.h"
#include "jni/support/Colors.h"
#include "jni/support/Coords.h"
#include "jni/support/Guard.h"
#include "jni/support/Handles.h"
#include "jni/support/JavaList.h"
#include "jni/support/JavaObject.h"
#include "jni/support/Log.h"
#include "jni/support/Numbers.h"
#include "jni/support/Strings.h"
