// tarnello-catalogue-builder SOURCE OUTPUT: reads the catalogue source (its main file) and writes the
// section database file.
#include "CatalogueBuilder.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tarnello-catalogue-builder CATALOGUE-SOURCE OUTPUT-FILE\n";
        return 2;
    }
    try {
        tarnello::catalogue::BuildDatabaseFile(argv[1], argv[2]);
    } catch (const tarnello::catalogue::CatalogueError& e) {
        for (const std::string& problem : e.problems())
            std::cerr << problem << "\n";
        std::cerr << "tarnello-catalogue-builder: " << e.problems().size()
                  << " problem(s); nothing written\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "tarnello-catalogue-builder: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
