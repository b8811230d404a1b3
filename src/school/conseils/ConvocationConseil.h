#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/familles/Responsable.h"
#include "school/personnels/Personnel.h"
#include "school/types/Conseil.h"

#include <cstdint>

// Someone convened to a council besides the class's teachers: its president, pupils,
// guardians and other staff. A person is convened once per council; a council has at most
// one president.
struct TypeConvocationConseil {
    uint32_t Ident;
    uint32_t NumeroConseil; // required
    TypeGenreConvocationConseil GenreConvoque;
    uint32_t NumeroConvoque; // required, in the table of its genre
    bool EstObligatoire;     // indispensable for the council
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeConvocationConseil, TAV_CHAMP(Ident), TAV_CHAMP(NumeroConseil),
                             TAV_CHAMP(GenreConvoque), TAV_CHAMP(NumeroConvoque),
                             TAV_CHAMP(EstObligatoire))

class TXiConvocationConseil_Base : public TXiClientServeur<TypeConvocationConseil> {
    TAV_CLASSE_XI(TXiConvocationConseil_Base, TXiClientServeur_)
public:
    TXiConvocationConseil_Base(TXiConseilDeClasse &AConseils, TXiEleve &AEleves,
                               TXiPersonnel &APersonnels, TXiResponsable &AResponsables);

    void DeclarerReferencements() override;

protected:
    TXiConseilDeClasse &FConseils;
    TXiEleve &FEleves;
    TXiPersonnel &FPersonnels;
    TXiResponsable &FResponsables;
    TIndexComparaison<TypeConvocationConseil> *FIndexConvoqueConseil; // unique
    // A president's row is unique per council, the others are not.
    TIndexComparaison<TypeConvocationConseil> *FIndexConseilGenre;
    TIndexComparaison<TypeConvocationConseil> *FIndexConvoqueObligatoire;
};

class TXiConvocationConseil : public TXiConvocationConseil_Base {
    TAV_CLASSE_XI(TXiConvocationConseil, TXiConvocationConseil_Base)
public:
    using TXiConvocationConseil_Base::TXiConvocationConseil_Base;

    uint32_t ConvocationDe(TypeGenreConvocationConseil AGenre, uint32_t AConvoque,
                           uint32_t AConseil) const;
    // The council's one convocation of a genre held unique (the president); 0 for any
    // other genre.
    uint32_t ConvocationUniqueDuConseil(uint32_t AConseil,
                                        TypeGenreConvocationConseil AGenre) const;
    // By genre, ascending.
    TCardinalDynArray ConvocationsDuConseil(uint32_t AConseil) const;
    TCardinalDynArray ConvocationsDuConseilDeGenre(uint32_t AConseil,
                                                   TypeGenreConvocationConseil AGenre) const;
    TCardinalDynArray ConvocationsDe(TypeGenreConvocationConseil AGenre, uint32_t AConvoque) const;
    int32_t NombreConvocationsDe(TypeGenreConvocationConseil AGenre, uint32_t AConvoque) const;
    TypeEnsembleCardinal ConseilsDe(TypeGenreConvocationConseil AGenre, uint32_t AConvoque) const;
    TypeListeCardinal ConvocationsDeLaPersonneDansLaSession(TypeGenreConvocationConseil AGenre,
                                                            uint32_t AConvoque,
                                                            uint32_t ASession) const;
    // The convened people (NumeroConvoque).
    TypeListeCardinal ConvoquesDuConseil(uint32_t AConseil, TypeGenreConvocationConseil AGenre,
                                         bool AIndispensablesSeuls) const;
    TypeEnsembleCardinal ConvocationsDuConseilDeGenres(uint32_t AConseil,
                                                       TypeGenresConvocationConseil AGenres,
                                                       bool AIndispensablesSeuls) const;
    TypeEnsembleCardinal ConvocationsDeGenres(TypeGenresConvocationConseil AGenres,
                                              bool AIndispensablesSeuls) const;
};
