#pragma once

#include "database/data/points/QJExternalModel.h"
#include "features/models/QJPlacedModelNode.h"

/// An object of the map that looks like the glTF model its theme names. The first model bound stays for good.
///
/// Unlike other nodes, it keeps its rotation in degrees.
class QJExternalModelNode : public QJPlacedModelNode {
public:
    explicit QJExternalModelNode(QJData* data);

    [[nodiscard]] QJExternalModel* getExternalModelData() const { return externalModel_; }

    /// Places the model at the object's position, as it is before any theme.
    void initMatrix();
    /// `translate` is in map units from the object's position, `rotate` in degrees about x, y and z.
    void setThemeMatrix(Vec3f translate, Vec3f rotate, Vec3f scale);

    void setTheme(QJTheme* theme) override;
    void setSelectedTheme(QJTheme* theme) override;
    /// Binds the model that a `QJExternalModelTheme` names.
    void applyTheme(QJTheme* theme);

private:
    [[nodiscard]] Matrixf placement() const override;
    [[nodiscard]] Vec3f position() const { return externalModel_ ? externalModel_->position : Vec3f(); }

    QJExternalModel* externalModel_;
};
