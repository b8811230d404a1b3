#pragma once

#include "data/net/DictionnaireConvertisseurs.h"
#include "data/net/NetBase.h"

#include <cstdint>

class TBaseViVur;
class TNetXi;

// A stored base holding one stored form, the rooms' ("SALLE"): name, capacity and site, the
// site by identifier. No school table has one of its own yet; a whole room crosses a call
// through it.
class TNetBaseSallesEssai : public TNetBase {
public:
    void CreerNetXis() override;
    TNetXi *Salles = nullptr;
};

// The stored base of ABase, made when constructed, dropped when destroyed (before ABase).
struct TSallesStockees {
    explicit TSallesStockees(TBaseViVur &ABase);
    ~TSallesStockees();
    TSallesStockees(const TSallesStockees &) = delete;
    TSallesStockees &operator=(const TSallesStockees &) = delete;

    TPtr<TNetBaseSallesEssai> Net = Creer<TNetBaseSallesEssai>();
};
