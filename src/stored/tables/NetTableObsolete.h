#pragma once

#include "stored/socle/HandoffConvertisseur.h"
#include "stored/socle/NetViVur.h"

#include "school/base/BaseViVur.h"

#include "data/net/NetXiTrans.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <QString>

#include <cstdint>

// A table only older files hold, with no in-memory table: each row read is handed to the
// converter of interface I (Transmettre) and nothing is created; nothing is ever written.
// Without the converter the rows are lost: one error for the table says so.
template <class TNet, class I> class TNetTableObsoleteVuz : public TNetViVurTypeAncien<TNet, TNet> {
public:
    TNetTableObsoleteVuz(const TParametresNetXi &AParametres, const char16_t *ANomConvertisseur)
        : TNetViVurTypeAncien<TNet, TNet>(AParametres), FHandoff(ANomConvertisseur) {}
    TPtr<IErreur> TraiterConvertisseursPostTable() override {
        TPtr<IErreur> erreurs = FHandoff.PrendreErreur(*this);
        AjouterErreurFille(TNetViVurTypeAncien<TNet, TNet>::TraiterConvertisseursPostTable(),
                           erreurs);
        return erreurs;
    }

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TNet &ANet, TNet &, uint8_t) override {
        if (const TPtr<I> c = FHandoff.Convertisseur(*this)) Transmettre(AErreurs, ANet, *c);
    }
    // The row with its references translated, handed to AConvertisseur.
    virtual void Transmettre(TPtr<IErreur> &AErreurs, const TNet &ANet, I &AConvertisseur) = 0;

private:
    THandoffConvertisseurVuz<I> FHandoff;
};

// A table only older files hold whose rows change current rows through the business operation
// I of the base's extensions; nothing is created by the reading and nothing is ever written.
// Without the operation the rows are lost, and one error for the table names it, so that the
// base is not written over its file as if nothing were missing.
template <class TNet, class I>
class TNetTableObsoleteServiceVuz : public TNetViVurTypeAncien<TNet, TNet> {
public:
    TNetTableObsoleteServiceVuz(const TParametresNetXi &AParametres, const char *ANomService)
        : TNetViVurTypeAncien<TNet, TNet>(AParametres), FNomService(ANomService) {}
    TPtr<IErreur> TraiterConvertisseursPostTable() override {
        TAV_RESSOURCE(NetTableObsolete, RS_SansService,
                      "%s : %d articles non repris, service %s absent")
        TPtr<IErreur> erreurs;
        if (FSansService)
            AjouterErreurDeserialisation(
                this, erreurs,
                Format(ChargerChaineRessourceTraduite(NetTableObsolete_RS_SansService), this->Tag(),
                       FSansService, QString::fromLatin1(FNomService)));
        FSansService = 0;
        AjouterErreurFille(TNetViVurTypeAncien<TNet, TNet>::TraiterConvertisseursPostTable(),
                           erreurs);
        return erreurs;
    }

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TNet &ANet, TNet &, uint8_t) override {
        Transmettre(AErreurs, ANet);
    }
    // The row handed on through Service().
    virtual void Transmettre(TPtr<IErreur> &AErreurs, const TNet &ANet) = 0;
    // The operation, nil when the base has none; a row the reading then loses is counted.
    TPtr<I> Service() {
        TPtr<I> service;
        const TBaseViVur *b = this->BaseViVur();
        if (!b || !b->TryGetExtension(service)) ++FSansService;
        return service;
    }

private:
    const char *FNomService;
    uint32_t FSansService = 0;
};

// The layout class of an obsolete table for a base below AFin, none from it on.
template <class TNet>
TClasseNetXi ClasseObsolete(const TypeVersion &AVersion, const TypeVersion &AFin) {
    return AVersion < AFin ? ClasseNetXi<TNet>() : TClasseNetXi{};
}
