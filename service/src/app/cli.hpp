#pragma once
namespace quillet::app {
// quillet-service <command> [flags]; returns the exit code.
int run_cli(int argc, char** argv);
}  // namespace quillet::app
