/*
 * Program entry; returns whatever the command-line runner returns.
 */
#include "app/cli.hpp"

int main(int argc, char** argv) { return quillet::app::run_cli(argc, argv); }
