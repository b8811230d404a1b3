#pragma once

#include "stored/socle/NetViVur.h"

#include "school/cours/PrefsOptim.h"

#include <cstdint>

// "PREFSOPTIM": the resource through the table of its genre, required. A genre other than a
// teacher or a class is reported ("Préférences optimisation: genre ressource pas geree") and
// its resource still translated.
struct TypeNetPrefsOptim {
    uint32_t Ident;
    TypeGenreRessource GenreRessource;
    uint32_t IdentRessource;
    TypePrefAmenagementOptim Preference;
    int32_t NbTrous;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPrefsOptim, TAV_CHAMP(Ident), TAV_CHAMP(GenreRessource),
                             TAV_CHAMP(IdentRessource), TAV_CHAMP(Preference), TAV_CHAMP(NbTrous))

class TNetPrefsOptim : public TNetViVurType<TypePrefsOptim, TypeNetPrefsOptim> {
    TAV_CLASSE(TNetPrefsOptim, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetPrefsOptim &ANet,
                            TypePrefsOptim &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypePrefsOptim &AArticle,
                          TypeNetPrefsOptim &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 20 in a Dizudo or Dorvane base, always in the others.
struct TInstanciateurPrefsOptim {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
