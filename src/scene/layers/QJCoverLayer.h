#pragma once

#include <vector>

class QJNode;

/// What a label layer or a facility layer offers to its floor's cover pass.
class QJCoverLayer {
public:
    /// Marks each of the layer's nodes as covered or not. The first `count` entries of `accepted` already hold their
    /// place on screen; the layer writes the nodes it keeps after them and raises `count`. The list has room for all.
    virtual void updateNodesCoverStatus(std::vector<QJNode*>& accepted, int& count) = 0;

protected:
    ~QJCoverLayer() = default;
};
