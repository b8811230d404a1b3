#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/conseils/ConseilDeClasse.h"

#include <cstdint>

// Places PlaceDebut to PlaceFin (included) at which a class council cannot be held.
struct TypeIndisponibiliteConseil {
    uint32_t Ident;
    uint32_t NumeroConseil; // required
    uint32_t PlaceDebut;
    uint32_t PlaceFin;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeIndisponibiliteConseil, TAV_CHAMP(Ident), TAV_CHAMP(NumeroConseil),
                             TAV_CHAMP(PlaceDebut), TAV_CHAMP(PlaceFin))

class TXiIndisponibiliteConseil_Base : public TXiClientServeur<TypeIndisponibiliteConseil> {
    TAV_CLASSE_XI(TXiIndisponibiliteConseil_Base, TXiClientServeur_)
public:
    explicit TXiIndisponibiliteConseil_Base(TXiConseilDeClasse &AConseils);

    void DeclarerReferencements() override;

protected:
    TXiConseilDeClasse &FConseils;
    TIndexComparaison<TypeIndisponibiliteConseil> *FIndexConseilFin;
};

class TXiIndisponibiliteConseil : public TXiIndisponibiliteConseil_Base {
    TAV_CLASSE_XI(TXiIndisponibiliteConseil, TXiIndisponibiliteConseil_Base)
public:
    using TXiIndisponibiliteConseil_Base::TXiIndisponibiliteConseil_Base;

    // By PlaceFin.
    TCardinalDynArray IndisponibilitesDeConseil(uint32_t AConseil) const;
    // The rows whose council belongs to the session, in table order.
    TCardinalDynArray IndisponibilitesDeSession(uint32_t ASession) const;
    // Empty for a row ending before it begins.
    TypeEnsembleCardinal PlacesIndisponibles(uint32_t AIndisponibilite) const;
};
