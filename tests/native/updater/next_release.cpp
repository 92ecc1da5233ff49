// The program a test release installs: says that it started and with which arguments.
#include <iostream>

int main(int argc, char** argv) {
  std::cout << "next release started:";
  for (int i = 1; i < argc; ++i) std::cout << ' ' << argv[i];
  std::cout << '\n';
  return 0;
}
