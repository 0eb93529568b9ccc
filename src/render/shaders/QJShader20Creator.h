#pragma once

#include <map>
#include <memory>
#include <vector>

#include "render/shaders/QJShader20.h"

/// Owns the programs: at most one of each type for each GL context key. Calls need that context current.
class QJShader20Creator {
public:
    /// Never destroyed, since no GL context is current at exit.
    static QJShader20Creator* instance();

    /// Takes no reference. Null when the type names no class.
    QJShader20* getOrCreateShader20(void* context, QJShaderType type);
    void clearShader20s(void* context);

    [[nodiscard]] static std::unique_ptr<QJShader20> createShader20ByType(QJShaderType type);

private:
    friend class QJShaderContextUse;

    using Shaders = std::vector<std::unique_ptr<QJShader20>>;

    struct Context {
        Shaders shaders;
        int userCount = 0;
    };

    static QJShader20* getOrCreateShader20ByType(QJShaderType type, Shaders& shaders);

    std::map<void*, Context> contexts_;
    /// Cleared, and so without GL objects, but still referenced by a renderer that outlived its view.
    Shaders retired_;
};

QJShader20* QJGetOrCreateShader20(void* context, QJShaderType type);
