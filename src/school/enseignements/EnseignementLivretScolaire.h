#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/MetaMatiere.h"
#include "school/cours/ModaliteDElection.h"
#include "school/enseignements/GenreEnseignement.h"
#include "school/enseignements/ReglesRemplissageLivretScolaire.h"
#include "school/etablissement/Filiere.h"

#include <cstdint>

// One teaching of a stream's report book: a meta-subject under a teaching genre, at a rank.
struct TypeEnseignementLivretScolaire {
    uint32_t Ident;
    uint32_t NumeroFiliere;     // required
    uint32_t NumeroMetaMatiere; // required
    TypeGenreEnseignement GenreEnseignement;
    int32_t RangAffichage; // within its stream and genre
    TypeRegleRemplissageLivretSolaire RegleRemplissage;
    TypeModaliteDElection ModaliteDElection;
    bool EvaluationObligatoire;
    bool AppreciationObligatoire;
    bool NotationAutorisee;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeEnseignementLivretScolaire, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroFiliere), TAV_CHAMP(NumeroMetaMatiere),
                             TAV_CHAMP(GenreEnseignement), TAV_CHAMP(RangAffichage),
                             TAV_CHAMP(RegleRemplissage), TAV_CHAMP(ModaliteDElection),
                             TAV_CHAMP(EvaluationObligatoire), TAV_CHAMP(AppreciationObligatoire),
                             TAV_CHAMP(NotationAutorisee))

class TXiEnseignementLivretScolaire_Base : public TXiClientServeur<TypeEnseignementLivretScolaire> {
    TAV_CLASSE_XI(TXiEnseignementLivretScolaire_Base, TXiClientServeur_)
public:
    TXiEnseignementLivretScolaire_Base(TXiFiliere &AFilieres, TXiMetaMatiere &AMetaMatieres);

    void DeclarerReferencements() override;

protected:
    TXiFiliere &FFilieres;
    TXiMetaMatiere &FMetaMatieres;
    // Unique: stream, meta-subject, genre.
    TIndexComparaison<TypeEnseignementLivretScolaire> *FIndexFiliereMetaMatiereGenre;
    // Unique: stream, genre, rank.
    TIndexComparaison<TypeEnseignementLivretScolaire> *FIndexFiliereGenreRang;
    TIndexComparaison<TypeEnseignementLivretScolaire> *FIndexFiliereModaliteNotation;
    TIndexComparaison<TypeEnseignementLivretScolaire> *FIndexGenre;
    TIndexComparaison<TypeEnseignementLivretScolaire> *FIndexMetaMatiere;
};

class TXiEnseignementLivretScolaire : public TXiEnseignementLivretScolaire_Base {
    TAV_CLASSE_XI(TXiEnseignementLivretScolaire, TXiEnseignementLivretScolaire_Base)
public:
    using TXiEnseignementLivretScolaire_Base::TXiEnseignementLivretScolaire_Base;

    // No rule, optional election and marks allowed.
    void ValeursParDefautDe(TypeEnseignementLivretScolaire &ARecord) const override;

    uint32_t NumeroEnseignement(uint32_t AFiliere, uint32_t AMetaMatiere,
                                TypeGenreEnseignement AGenre) const;
    uint32_t NumeroEnseignementDeRang(uint32_t AFiliere, TypeGenreEnseignement AGenre,
                                      int32_t ARang) const;
    TCardinalDynArray EnseignementsDeFiliere(uint32_t AFiliere) const;
    TCardinalDynArray EnseignementsDeMetaMatiere(uint32_t AMetaMatiere) const;
    // In rank order.
    TCardinalDynArray EnseignementsDeFiliereEtGenre(uint32_t AFiliere,
                                                    TypeGenreEnseignement AGenre) const;
    // In genre order.
    TCardinalDynArray EnseignementsDeFiliereEtMetaMatiere(uint32_t AFiliere,
                                                          uint32_t AMetaMatiere) const;
    TypeEnsembleGenreEnseignement GenresDeFiliereEtMetaMatiere(uint32_t AFiliere,
                                                               uint32_t AMetaMatiere) const;
    // The genre of the stream's first teaching of the meta-subject; false, AGenre untouched,
    // when it has none. The meta-subject comes first, as callers pass it.
    bool PremierGenreDeMetaMatiere(uint32_t AMetaMatiere, uint32_t AFiliere,
                                   TypeGenreEnseignement &AGenre) const;
    TypeEnsembleCardinal MetaMatieresDeFiliere(uint32_t AFiliere) const;

    uint32_t GetNumeroFiliere(uint32_t ANumero) const;
    uint32_t GetNumeroMetaMatiere(uint32_t ANumero) const;
    TypeGenreEnseignement GetGenreEnseignement(uint32_t ANumero) const;
};
