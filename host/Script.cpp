// The script player; filled in next.
