// Marks a text of a table for the English catalogue (lupdate finds the mark) without bringing in
// Qt, for the tables that the build-time tools read too. The text stays the French source; the
// window translates it where it shows it.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif
