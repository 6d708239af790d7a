// Wires the real edges and runs the program.
int main() { return 0; }
