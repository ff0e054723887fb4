#include "host/Host.h"

int main(int argc, char** argv) { return vlt::host::runHost(std::vector<std::string>(argv + 1, argv + argc)); }
