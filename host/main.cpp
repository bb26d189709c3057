// The host program; filled in with the script player.
int main() { return 0; }
