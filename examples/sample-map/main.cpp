// Writes the sample map.

#include <iostream>
#include <string>

#include "ShoppingCentre.h"

int main(int argc, char** argv) {
    // The format stays text until it is known to be 1 or 2, so std::stoi below cannot fail.
    const std::string format = argc == 3 ? argv[2] : "2";
    if (argc < 2 || argc > 3 || (format != "1" && format != "2")) {
        std::cerr << "Usage: write_sample_map FILE [FORMAT]\n"
                     "FORMAT is 1 for geometry as WKT text, or 2, the default, for coordinate arrays.\n";
        // 2 stands for wrong arguments, 1 for a file that cannot be written.
        return 2;
    }

    MapBuilder map(std::stoi(format), kFarOrigin);
    buildShoppingCentre(map);
    if (!map.save(argv[1])) {
        std::cerr << "Cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
