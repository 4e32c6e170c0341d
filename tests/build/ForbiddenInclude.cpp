// Built against the window library alone: the host's headers are not among what it sees.
#include "host/inlet/HostRegistry.h"
