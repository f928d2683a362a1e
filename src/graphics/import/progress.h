// How the readers of picture and plot files report their progress.
#pragma once

#include <string_view>

#include "platform/integers.h"

// This one reports to nobody; the editor's shows a window.
class Importfortschritt {
public:
    virtual ~Importfortschritt() = default;

    virtual void zeigen(std::string_view /*titel*/, i64 /*maximum*/) {}
    virtual void setze_wert(i64) {}
};
