/*
 * Describes how one vertex is cut into runs of floats: elements follow each other in the order
 * they were added, and their sizes add up to the stride.
 */
#pragma once

#include <vector>

/// The layout of an interleaved vertex of floats. It gives no meaning to what it is told.
class QJVertexFormat {
public:
    enum class Usage : int { kPosition = 1, kColor = 3, kTextureCoord = 6 };
    enum class PrimitiveType : int { kTriangles = 0 };

    struct Element {
        Element() = default;
        Element(Usage elementUsage, unsigned floatCount) : usage(elementUsage), size(floatCount) {}

        Usage usage = Usage::kPosition;
        /// In floats.
        unsigned size = 3;

        bool operator==(const Element& other) const { return usage == other.usage && size == other.size; }
        bool operator!=(const Element& other) const { return !(*this == other); }
    };

    void addElement(const Element& element) {
        elements_.push_back(element);
        // A position of 3 floats and then a texture coordinate of 2 give 12 + 8 = 20 bytes.
        vertexByteSize_ += sizeof(float) * element.size;
    }

    [[nodiscard]] unsigned getVertexByteSize() const { return vertexByteSize_; }
    /// The number of elements.
    [[nodiscard]] unsigned getElementSize() const { return static_cast<unsigned>(elements_.size()); }
    // Neither form checks the index, which must be below `getElementSize()`.
    const Element& operator[](unsigned index) const { return elements_[index]; }
    Element& operator[](unsigned index) { return elements_[index]; }

    // Order counts: position then colour differs from colour then position.
    bool operator==(const QJVertexFormat& other) const { return elements_ == other.elements_; }
    bool operator!=(const QJVertexFormat& other) const { return !(*this == other); }

private:
    unsigned vertexByteSize_ = 0;
    std::vector<Element> elements_;
};
