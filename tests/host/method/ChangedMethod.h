#pragma once
// A method in which every field differs from a new method's, with reals that are hard to store
// exactly.

#include "host/method/CorvanMirelMethod.h"

CorvanMirelMethod ChangedMethod();
