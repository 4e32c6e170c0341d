#pragma once
// Everything the inlet utilities library offers, in one include.

#include "host/inlet/CSelectPumpDlg.h"
#include "host/inlet/FlashStatusText.h"
#include "host/inlet/HostConfiguration.h"
#include "host/inlet/HostRegistry.h"
#include "host/inlet/InletDataExchange.h"
#include "host/inlet/InletKernelMessages.h"
#include "host/inlet/MethodFileNaming.h"
#include "host/inlet/VialRange.h"
