// The page's store of the data folder's files (WebStore.js, linked with emcc
// --js-library): an IndexedDB database read whole before the game starts, so
// that reads are answered at once, and written after each call that changes
// it, in one transaction with strict durability (on disk when it commits)
// that first checks that no other tab of the site wrote those files since
// this page last knew them. The other tabs hear of each commit; a file that
// another tab changed comes to the game through hfStoreChanged (WebBackend.cpp).
// An old store in local storage is carried over once. Names hold neither "/"
// nor a line break; contents are bytes.
#pragma once

extern "C" {

// The names of the stored files, one a line, in a buffer to free(); null when
// the store cannot be used or read, with the reason in a buffer to free() in `why`.
char* hfStoreNames(char** why);
// The bytes of file `name` in a buffer to free(), their count in `size`; null when there are none.
char* hfStoreRead(const char* name, int* size);
// Makes the store hold `size` bytes as file `name`, or no such file.
void hfStoreWrite(const char* name, const char* data, int size);
void hfStoreRemove(const char* name);
}
