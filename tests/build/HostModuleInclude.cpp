// Built against the host application's library: the module's class headers are not among what it sees.
#include "status/CCorvanMirelStatusView.h"
