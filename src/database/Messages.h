#pragma once

// Declares the generated message classes, whose own headers are heavy. Sources that read the fields include
// "QJDataBase/quojin.floor.pb.h" and its siblings.

namespace protobuf {
class FloorBiz;
class FloorGeo;
class FloorGeo_GeneralGeoInfo;
class FloorNavi;
class Map;
class Scene;
class Scene_Layer;
class Scene_LayerGroup;
}  // namespace protobuf
