#pragma once

#include "data/base/BaseXi.h"
#include "data/publication/PublisherBaseXi.h"

// The publisher's API events held as one block for the guard's life, released on every
// exit.
class TBlocageApi {
public:
    explicit TBlocageApi(TBaseXi &ABase) : FPublisher(ABase.Publisher()) {
        FPublisher.BloquerApi();
    }
    TBlocageApi(const TBlocageApi &) = delete;
    TBlocageApi &operator=(const TBlocageApi &) = delete;
    ~TBlocageApi() { FPublisher.DebloquerApi(); }

private:
    TPublisherBaseXi &FPublisher;
};
