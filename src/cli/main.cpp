#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--help") != 0) {
        std::fprintf(stderr, "tarnello-cli: unknown command '%s'\n", argv[1]);
        return 2;
    }
    std::puts("Usage: tarnello-cli [--db FILE] [--lang CODE] [--units metric|metric-nmm2|imperial] "
              "[--format text|json|csv] COMMAND [options]");
    return 0;
}
