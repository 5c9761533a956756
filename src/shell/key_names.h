#pragma once
// The keys of the player's bindings as the window names them, in the player's language, and
// a refusal with the key so named.
#include <QString>

#include "records/key_bindings.h"

QString key_name(int qt_key);  // as the keyboard labels it
QString refusal_text(const KeyRefusal& refusal);
