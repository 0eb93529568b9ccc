#pragma once

class QJExtent;
class QJModel;

// Each vertex gets the mean direction of the wall faces that meet in it, added to the normal it has. Top and bottom
// faces do not count, since all light shines along the floor.

void addWallNormals(QJModel& model);
void addWallNormals(QJExtent& extent);
