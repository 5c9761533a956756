#pragma once
// The keys and actions of the player's bindings as the window names them, in the player's
// language.
#include <QString>

#include "records/key_bindings.h"

QString action_name(int action);
QString key_name(int qt_key);  // as the keyboard labels it
QString refusal_text(const KeyRefusal& refusal);
