#pragma once

#include <vector>

#include "database/data/QJData.h"
#include "foundation/UniqueList.h"

/// An ordered list of distinct data objects. Membership takes no reference, but the group deletes the children that
/// nothing references when it dies. Whoever releases a child must therefore take it out of the group first.
///
/// The group's box covers every child it has ever had; only `deleteAll` empties it. Adding and removing take constant
/// time on average.
class QJDataGroup : public QJData {
public:
    QJDataGroup() : QJDataGroup(QJ_DATA_GROUP) {}
    ~QJDataGroup() override;

    /// Null and a present child are ignored.
    void addData(QJData* data);
    /// Takes a child out without releasing it. The others keep their order.
    void removeData(QJData* data);
    /// Takes all children out, in one pass and without releasing them. They must still be alive.
    void removeAll();
    /// Takes all children out, deletes those that nothing references and empties the box.
    void deleteAll();

    /// Holds no null. Do not add or remove children while iterating, except for re-adding present ones.
    [[nodiscard]] const std::vector<QJData*>& getDatas() const { return datas_.items(); }

    void calcBoundingBox() override;

protected:
    /// When the box takes in a change of the child list.
    enum class BoxUpdate {
        /// When it is next asked for, so that filling a layer stays linear. For children that are complete.
        kOnRequest,
        /// With the change. For a few children that grow later, which the box must not follow by itself.
        kAtOnce,
    };

    explicit QJDataGroup(QJDataType dataType, BoxUpdate boxUpdate = BoxUpdate::kOnRequest)
        : QJData(dataType), boxUpdate_(boxUpdate) {}

    /// Adds `child` and points `field` at it; null changes nothing. What `field` pointed at stays a child.
    template <class Child>
    void addAs(Child*& field, Child* child) {
        if (!child) return;
        field = child;
        addData(child);
    }

private:
    void childrenChanged();

    BoxUpdate boxUpdate_;
    UniqueList<QJData> datas_;
};
