// Built against the window library alone: what it declares it uses (the drawing library) is seen.
#include "platform/gdi/CDC.h"
