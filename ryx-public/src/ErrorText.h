// The base library's last complaint: one text and one flag for the whole process. Any thread may call.
#pragma once

/// Replaces the text (cut at 1023 characters) and sets the flag to 1. Returns 0.
int Error(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// The text, valid until the calling thread asks again.
const char* GetString();

/// The flag; 0 means no error.
unsigned int GetError();
void SetError(int flag);

/// Prints the text when the flag is set.
void ErrorPrint();
