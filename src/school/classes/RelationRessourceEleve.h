#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/UtilitaireDate.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/types/GenreRessource.h"

#include <QList>

#include <cstdint>
#include <span>

// The end of a membership without end. It stays a date: never turned into a day count.
inline constexpr TDateTime DateInfinie = DateFinOuverte;

// A pupil in a class, a part or a group over the closed period [DateDebut, DateFin].
struct TypeRelationRessourceEleve {
    uint32_t Ident;
    TypeGenreRessource GenreRessource;
    uint32_t NumeroRessource;
    uint32_t NumeroEleve;
    TDateTime DateDebut;
    TDateTime DateFin; // DateInfinie: no end
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationRessourceEleve, TAV_CHAMP(Ident),
                             TAV_CHAMP(GenreRessource), TAV_CHAMP(NumeroRessource),
                             TAV_CHAMP(NumeroEleve), TAV_CHAMP_DATE(DateDebut),
                             TAV_CHAMP_DATE(DateFin))

class TXiRelationRessourceEleve_Base : public TXiClientServeur<TypeRelationRessourceEleve> {
    TAV_CLASSE_XI(TXiRelationRessourceEleve_Base, TXiClientServeur_)
public:
    TXiRelationRessourceEleve_Base(TXiClasse &AClasses, TXiEleve &AEleves, TXiGroupe &AGroupes,
                                   TXiPartieDeClasse &AParties);

    void DeclarerReferencements() override;

protected:
    TXiClasse &FClasses;
    TXiEleve &FEleves;
    TXiGroupe &FGroupes;
    TXiPartieDeClasse &FParties;
    // Genre, resource, pupil, end: one membership of a pupil in a resource ends on a day.
    TIndexComparaison<TypeRelationRessourceEleve> *FIndexRessourceEleveFin;
    TIndexComparaison<TypeRelationRessourceEleve> *FIndexEleveRessourceFin;
    TIndexComparaison<TypeRelationRessourceEleve> *FIndexGenreEleve;
    // The walks over a period start at its first day on the end field.
    TIndexComparaison<TypeRelationRessourceEleve> *FIndexRessourceFinEleve;
    TIndexComparaison<TypeRelationRessourceEleve> *FIndexEleveGenreFinRessource;
    TIndexComparaison<TypeRelationRessourceEleve> *FIndexEleveDebut;
};

class TXiRelationRessourceEleve : public TXiRelationRessourceEleve_Base {
    TAV_CLASSE_XI(TXiRelationRessourceEleve, TXiRelationRessourceEleve_Base)
public:
    using TXiRelationRessourceEleve_Base::TXiRelationRessourceEleve_Base;

    // A class membership from 0 without end.
    void ValeursParDefautDe(TypeRelationRessourceEleve &ARecord) const override;

    // 0 when none.
    uint32_t NumeroRelation(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AEleve,
                            TDateTime ADateFin) const;
    // Every row by pupil, kind, end and resource: the order a pupil's memberships are
    // compared in, read in one pass.
    TCardinalDynArray RelationsParEleveGenreFin() const;
    // Changes whenever that order, or a first day, may have changed.
    uint64_t VersionRelationsParEleveGenreFin() const;
    // Every date; by end, then pupil.
    TCardinalDynArray RelationsDeRessource(uint32_t ARessource, TypeGenreRessource AGenre) const;
    // Every date; by end.
    TCardinalDynArray RelationsDEleveEtRessource(uint32_t AEleve, TypeGenreRessource AGenre,
                                                 uint32_t ARessource) const;
    TCardinalDynArray RelationsDEleveDeGenre(TypeGenreRessource AGenre, uint32_t AEleve) const;
    // Both bounds included; false for a missing row.
    bool RelationRencontreDates(uint32_t ARelation, TDateTime ADebut, TDateTime AFin) const;

    // The rows meeting [ADebut, AFin], in the order of the index each walks.
    TCardinalDynArray RelationsDEleveEntreDates(uint32_t AEleve, TypeGenreRessource AGenre,
                                                TDateTime ADebut, TDateTime AFin) const;
    TCardinalDynArray RelationsDEleveDeGenreEntreDates(TypeGenreRessource AGenre, uint32_t AEleve,
                                                       TDateTime ADebut, TDateTime AFin) const {
        return RelationsDEleveEntreDates(AEleve, AGenre, ADebut, AFin);
    }
    TCardinalDynArray RelationsDEleveEntreDatesTousGenres(uint32_t AEleve, TDateTime ADebut,
                                                          TDateTime AFin) const;
    TCardinalDynArray RelationsDeRessourceEntreDates(TypeGenreRessource AGenre, uint32_t ARessource,
                                                     TDateTime ADebut, TDateTime AFin) const;
    TCardinalDynArray RelationsDeGenreEntreDates(TypeGenreRessource AGenre, TDateTime ADebut,
                                                 TDateTime AFin) const;
    TCardinalDynArray RelationsDEleveEtRessourceEntreDates(uint32_t AEleve,
                                                           TypeGenreRessource AGenre,
                                                           uint32_t ARessource, TDateTime ADebut,
                                                           TDateTime AFin) const;
    bool EleveEstDansRessourceEntreDates(uint32_t AEleve, TypeGenreRessource AGenre,
                                         uint32_t ARessource, TDateTime ADebut,
                                         TDateTime AFin) const;
    bool EleveAUneClasseEntreDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const;

    // Ascending, without repeats.
    TCardinalDynArray RessourcesDEleveEntreDates(TypeGenreRessource AGenre, uint32_t AEleve,
                                                 TDateTime ADebut, TDateTime AFin) const;
    TCardinalDynArray ElevesDeRessourceEntreDates(uint32_t ARessource, TypeGenreRessource AGenre,
                                                  TDateTime ADebut, TDateTime AFin) const;
    TCardinalDynArray ElevesDeRessource(uint32_t ARessource, TypeGenreRessource AGenre) const {
        return ElevesDeRessourceEntreDates(ARessource, AGenre, 0.0, DateInfinie);
    }
    // Genre by genre, in the order given.
    QList<TypeGenreRessourceEtNumero>
    RessourcesDEleveADate(uint32_t AEleve, std::span<const TypeGenreRessource> AGenres,
                          TDateTime ADate) const;

    // Rows starting after they end, for the verifiers.
    TCardinalDynArray RelationsDeGenreIncoherentes(TypeGenreRessource AGenre) const;
    bool EstRelationPartieGaev(uint32_t ARelation) const;
    bool EstRelationPartieGenereeParEleve(uint32_t ARelation) const;
    // The same pupils over the same dates, before two parts are merged.
    bool PartiesOntMemesEleves(uint32_t APartie1, uint32_t APartie2) const;

private:
    // Calls AVisiter with each row of AIndex from the first whose ANombreDepart leading
    // fields are not below ACle's, while its ANombreEgaux leading fields equal ACle's; stops
    // when AVisiter answers false.
    template <class F>
    void Parcourir(const TIndexComparaison<TypeRelationRessourceEleve> &AIndex,
                   const TypeRelationRessourceEleve &ACle, int32_t ANombreDepart,
                   int32_t ANombreEgaux, F AVisiter) const;
    // The rows met by that walk that meet [ADebut, AFin]; the first only with APremiere.
    TCardinalDynArray RelationsSurDates(const TIndexComparaison<TypeRelationRessourceEleve> &AIndex,
                                        const TypeRelationRessourceEleve &ACle,
                                        int32_t ANombreDepart, int32_t ANombreEgaux,
                                        TDateTime ADebut, TDateTime AFin,
                                        bool APremiere = false) const;
};
