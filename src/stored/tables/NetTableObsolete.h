#pragma once

#include "stored/socle/HandoffConvertisseur.h"
#include "stored/socle/NetViVur.h"

#include "data/verification/ErreursVerification.h"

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

// The layout class of an obsolete table for a base below AFin, none from it on.
template <class TNet>
TClasseNetXi ClasseObsolete(const TypeVersion &AVersion, const TypeVersion &AFin) {
    return AVersion < AFin ? ClasseNetXi<TNet>() : TClasseNetXi{};
}
