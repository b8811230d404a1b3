#pragma once

// What the membership service's sources share: the operation frame, the substitute hold and
// the small routines over rows and options. Included by those sources only.

#include "services/eleves/ServiceGestionRessourcesDeleve.h"
#include "services/socle/ServiceBase.h"

#include "calc/contrats/ServiceSubstitut.h"

#include "school/base/BaseViVur.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/types/ListeIntervalDateTime.h"

#include "data/base/ServicesBase.h"

#include "core/socle/ChaineRessource.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace GestionRessourcesEleve {

using G = TypeGenreRessource;
using O = TypeOptionsChangementRessourcesDEleve;

inline QString Texte(const TChaineRessource &AChaine) {
    return ChargerChaineRessourceTraduite(AChaine);
}

inline TDateTime Jour(TDateTime ADate) { return std::trunc(ADate); }

// The pupil's rows of one resource kind (and resource, when given) meeting [ADebut, AFin],
// each cut to it, normalised.
inline TIntervalDatetimeDynArray Periodes(const TXiRelationRessourceEleve &ARelations,
                                          const TCardinalDynArray &ALignes, TDateTime ADebut,
                                          TDateTime AFin) {
    TIntervalDatetimeDynArray r;
    for (const uint32_t l : ALignes) {
        const TypeRelationRessourceEleve &ligne = ARelations.GetExistant(l);
        const TDateTime d = std::max(ligne.DateDebut, ADebut), f = std::min(ligne.DateFin, AFin);
        if (d <= f) r.append({d, f});
    }
    return NormaliserIntervalles(r);
}

// A row's number with its values as read.
struct TLigne {
    uint32_t Numero;
    TypeRelationRessourceEleve R;
};

inline std::vector<TLigne> LignesParFin(const TXiRelationRessourceEleve &ARelations,
                                        const TCardinalDynArray &ALignes) {
    std::vector<TLigne> r;
    for (const uint32_t l : ALignes) r.push_back({l, ARelations.GetExistant(l)});
    std::sort(r.begin(), r.end(), [](const TLigne &A, const TLigne &B) {
        return A.R.DateFin < B.R.DateFin || (A.R.DateFin == B.R.DateFin && A.Numero < B.Numero);
    });
    return r;
}

inline O AvecOption(O AOptions, TypeOptionChangementRessourcesDEleve AOption) {
    AOptions.Inclure(AOption);
    return AOptions;
}
// Only the forcing of mark deletion kept.
inline O SeulementForcer(O AOptions) {
    O r;
    if (AOptions.Contient(OCRE_ForcerSuppressionNotes)) r.Inclure(OCRE_ForcerSuppressionNotes);
    return r;
}
inline O SansOption(O AOptions, TypeOptionChangementRessourcesDEleve AOption) {
    AOptions.Exclure(AOption);
    return AOptions;
}

// One substitute hold, given back once: by Liberer, or when the guard goes.
class TVerrouSubstitut {
public:
    explicit TVerrouSubstitut(TBaseViVur &ABase)
        : FSubstitut(DonnerService<IServiceSubstitut>(ABase)) {
        FSubstitut->VerrouillerMajAnnulationsPourFairePlace();
        FTenu = true;
    }
    TVerrouSubstitut(const TVerrouSubstitut &) = delete;
    TVerrouSubstitut &operator=(const TVerrouSubstitut &) = delete;
    ~TVerrouSubstitut() {
        if (!FTenu) return;
        try {
            FSubstitut->DeverrouillerMajAnnulationsPourFairePlace();
        } catch (...) {}
    }
    void Liberer() {
        FTenu = false;
        FSubstitut->DeverrouillerMajAnnulationsPourFairePlace();
    }
    IServiceSubstitut &Substitut() const { return *FSubstitut; }

private:
    TPtr<IServiceSubstitut> FSubstitut;
    bool FTenu = false;
};

} // namespace GestionRessourcesEleve

// The operation frame: one transaction level and one substitute hold, taken in that order and
// given back in the reverse one. Valider releases the hold, then commits; going without it
// (an exception passing) releases the hold, then rolls back.
class TServiceGestionRessourcesDeleve::TCadre {
public:
    TCadre(TPtr<ITransactionBase> ATransaction, TBaseViVur &ABase)
        : FTransaction(std::move(ATransaction)), FVerrou(ABase) {}
    void Valider() {
        FVerrou.Liberer();
        FTransaction.Valider();
    }
    IServiceSubstitut &Substitut() const { return FVerrou.Substitut(); }

private:
    TGardeTransaction FTransaction;
    GestionRessourcesEleve::TVerrouSubstitut FVerrou;
};
