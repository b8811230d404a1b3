#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/cours/MetaMatiere.h"
#include "school/enseignements/GenreEnseignement.h"
#include "school/enseignements/Service.h"

#include <cstdint>

// Which teaching service of a pupil stands for a meta-subject and teaching genre in the
// report book.
struct TypeCorrespondanceLivretScolaire {
    uint32_t Ident;
    uint32_t NumeroMetaMatiere; // required
    TypeGenreEnseignement GenreEnseignement;
    uint32_t NumeroService; // required
    uint32_t NumeroEleve;   // required
    TDateTime Date;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeCorrespondanceLivretScolaire, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroMetaMatiere), TAV_CHAMP(GenreEnseignement),
                             TAV_CHAMP(NumeroService), TAV_CHAMP(NumeroEleve), TAV_CHAMP_DATE(Date))

class TXiCorrespondanceLivretScolaire_Base
    : public TXiClientServeur<TypeCorrespondanceLivretScolaire> {
    TAV_CLASSE_XI(TXiCorrespondanceLivretScolaire_Base, TXiClientServeur_)
public:
    TXiCorrespondanceLivretScolaire_Base(TXiEleve &AEleves, TXiMetaMatiere &AMetaMatieres,
                                         TXiService &AServices);

    void DeclarerReferencements() override;

protected:
    TXiEleve &FEleves;
    TXiMetaMatiere &FMetaMatieres;
    TXiService &FServices;
    // Unique: meta-subject, genre, service, pupil.
    TIndexComparaison<TypeCorrespondanceLivretScolaire> *FIndexCle;
    TIndexComparaison<TypeCorrespondanceLivretScolaire> *FIndexGenreMetaMatiereEleve;
    TIndexComparaison<TypeCorrespondanceLivretScolaire> *FIndexServiceEleve;
    TIndexComparaison<TypeCorrespondanceLivretScolaire> *FIndexMetaMatiereEleve;
    TIndexComparaison<TypeCorrespondanceLivretScolaire> *FIndexEleveGenre;
};

class TXiCorrespondanceLivretScolaire : public TXiCorrespondanceLivretScolaire_Base {
    TAV_CLASSE_XI(TXiCorrespondanceLivretScolaire, TXiCorrespondanceLivretScolaire_Base)
public:
    using TXiCorrespondanceLivretScolaire_Base::TXiCorrespondanceLivretScolaire_Base;

    uint32_t NumeroCorrespondanceDeCle(uint32_t AMetaMatiere, TypeGenreEnseignement AGenre,
                                       uint32_t AService, uint32_t AEleve) const;
    TCardinalDynArray CorrespondancesDeEleve(uint32_t AEleve) const;
    TCardinalDynArray CorrespondancesDeMetaMatiere(uint32_t AMetaMatiere) const;
    TCardinalDynArray CorrespondancesDeService(uint32_t AService) const;
    TCardinalDynArray CorrespondancesDeServiceEtEleve(uint32_t AService, uint32_t AEleve) const;
    TCardinalDynArray CorrespondancesDeGenre(TypeGenreEnseignement AGenre) const;
    TCardinalDynArray CorrespondancesDeGenreEtMetaMatiere(uint32_t AMetaMatiere,
                                                          TypeGenreEnseignement AGenre) const;
    TCardinalDynArray CorrespondancesDeEleveGenreEtMetaMatiere(uint32_t AMetaMatiere,
                                                               TypeGenreEnseignement AGenre,
                                                               uint32_t AEleve) const;
    // Every service of the pupil standing for the meta-subject and genre.
    TypeEnsembleCardinal ServicesDeEleve(uint32_t AMetaMatiere, TypeGenreEnseignement AGenre,
                                         uint32_t AEleve) const;
    // The correspondences of every service and pupil pair for the meta-subject and genre.
    TypeEnsembleCardinal NumerosCorrespondances(uint32_t AMetaMatiere, TypeGenreEnseignement AGenre,
                                                const TCardinalDynArray &AServices,
                                                const TCardinalDynArray &AEleves) const;

    uint32_t GetNumeroMetaMatiere(uint32_t ANumero) const;
    TypeGenreEnseignement GetGenreEnseignement(uint32_t ANumero) const;
    uint32_t GetNumeroService(uint32_t ANumero) const;
    uint32_t GetNumeroEleve(uint32_t ANumero) const;
};
