#pragma once

#include "render/QJRender20.h"

/// Base of the three line renderers, which all need both line programs.
template <class Node>
class QJLinesRender20 : public QJRender20For<Node> {
public:
    using QJRender20For<Node>::QJRender20For;

    void initShader() override {
        this->shader_ = this->acquireShader(QJ_SHADER_LINE);
        specialShader_ = this->acquireShader(QJ_SHADER_LINE_SPECIAL);
    }

protected:
    /// For outer-colour lines.
    QJShaderRef specialShader_;
};
