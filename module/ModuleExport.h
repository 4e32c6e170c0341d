#pragma once
// The module is built with hidden visibility; only what the host calls carries this mark.

#define CORVANMIREL_EXPORT __attribute__((visibility("default")))
