#pragma once

class QJResourceLoader;

/// Gives the loader the ten callbacks through which the host's Java classes draw and measure texts and pictures.
/// A callback whose Java side throws writes no output.
void installHostDrawing(QJResourceLoader& loader);
