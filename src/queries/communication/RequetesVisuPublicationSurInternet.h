#pragma once

#include "school/requetes/RequetesViVUR.h"

class TXiPublicationSurInternet;

// The web publication settings, held for the publication windows; no operation of its own.
class TRequetesVisuPublicationSurInternet : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuPublicationSurInternet, TRequetesViVUR)
public:
    TRequetesVisuPublicationSurInternet(TXiPublicationSurInternet &AXiPublicationSurInternet)
        : FXiPublicationSurInternet(AXiPublicationSurInternet) {}

    TXiPublicationSurInternet &XiPublicationSurInternet() const {
        return FXiPublicationSurInternet;
    }

private:
    TXiPublicationSurInternet &FXiPublicationSurInternet;
};
