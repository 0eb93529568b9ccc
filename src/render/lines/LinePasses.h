#pragma once

class QJNodeGroup;
class QJShader20;

/// Draws the children of `group` that are line nodes, all with the group's matrix: the ordinary ones with `program`,
/// and then the outer-colour ones with `specialProgram`. A program that has no line to draw is not bound.
void drawLineChildren(const QJNodeGroup& group, QJShader20& program, QJShader20& specialProgram);
