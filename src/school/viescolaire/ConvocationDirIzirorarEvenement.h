#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/viescolaire/GenreConvocationDirIzirorar.h"

#include <cstdint>

class TXiAbsenceEleve;
class TXiAbsenceInternat;
class TXiAbsenceRepas;
class TXiConvocationDirIzirorar;
class TXiObservationIndividuEleve;
class TXiPunition;
class TXiRetard;

// One school-life event behind one summons; a summons has at most one event of each kind.
struct TypeConvocationDirIzirorarEvenement {
    uint32_t Ident;
    uint32_t NumeroConvocationVS; // never 0
    TypeGenreConvocationDirIzirorar GenreConvocationVS;
    uint32_t NumeroGenreVS; // in the table of the kind; unchecked for a behaviour matter
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeConvocationDirIzirorarEvenement, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroConvocationVS), TAV_CHAMP(GenreConvocationVS),
                             TAV_CHAMP(NumeroGenreVS))

class TXiConvocationDirIzirorarEvenement
    : public TXiClientServeur<TypeConvocationDirIzirorarEvenement> {
    TAV_CLASSE_XI(TXiConvocationDirIzirorarEvenement, TXiClientServeur_)
public:
    // Only the summons are held: the events are referenced through the genre association.
    TXiConvocationDirIzirorarEvenement(TXiAbsenceEleve &, TXiAbsenceInternat &, TXiAbsenceRepas &,
                                       TXiConvocationDirIzirorar &AConvocations,
                                       TXiObservationIndividuEleve &, TXiPunition &, TXiRetard &);
    void DeclarerReferencements() override;

    // By kind.
    TCardinalDynArray EvenementsDeConvocation(uint32_t AConvocation) const;
    // Every summons link of one event.
    TCardinalDynArray EvenementsDeElement(uint32_t ANumero,
                                          TypeGenreConvocationDirIzirorar AGenre) const;

private:
    TXiConvocationDirIzirorar &FConvocations;
    TIndexComparaison<TypeConvocationDirIzirorarEvenement> *FIndexConvocationGenre; // unique
    TIndexComparaison<TypeConvocationDirIzirorarEvenement> *FIndexElement;
};
