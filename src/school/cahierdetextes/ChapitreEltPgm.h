/*
 * Declares the programme chapters and the table that stores and searches them. The base class ties
 * the table to meta-subjects, stages, staff and teachers and holds the indexes; the derived class
 * adds the rules on changes and the searches that run on those indexes. Searches return chapter
 * numbers, which the getters then resolve to a label or an owner. A chapter's owner is read from
 * two fields together, the kind and the number.
 */
#pragma once

#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cahierdetextes/GenreProprietaireChapitreEltPgm.h"
#include "school/cours/MetaMatiere.h"
#include "school/notation/Palier.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"

#include <QString>
#include <cstdint>

// A chapter of the programme of a meta-subject at a stage, with its owner.
struct TypeChapitreEltPgm {
    uint32_t Ident;
    QString Libelle;
    uint32_t NumeroMetaMatiere; // required
    uint32_t NumeroPalier;      // required
    // Must be set along with NumeroProprietaire: changing the kind alone would make the same
    // number designate another owner.
    TypeGenreProprietaireChapitreEltPgm GenreProprietaire;
    uint32_t NumeroProprietaire; // by GenreProprietaire
    bool Partage;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeChapitreEltPgm, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(NumeroMetaMatiere), TAV_CHAMP(NumeroPalier),
                             TAV_CHAMP(GenreProprietaire), TAV_CHAMP(NumeroProprietaire),
                             TAV_CHAMP(Partage))

class TXiChapitreEltPgm_Base : public TXiClientServeur<TypeChapitreEltPgm> {
    TAV_CLASSE_XI(TXiChapitreEltPgm_Base, TXiClientServeur_)
public:
    // The four tables are kept by reference, not copied, so they must outlive this one.
    TXiChapitreEltPgm_Base(TXiMetaMatiere &AMetaMatieres, TXiPalier &APaliers,
                           TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs);

    void DeclarerReferencements() override;

protected:
    TXiMetaMatiere &FMetaMatieres;
    TXiPalier &FPaliers;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    // Meta-subject, stage, owner kind, owner, label.
    TIndexComparaison<TypeChapitreEltPgm> *FIndexMetaMatiere;
    TIndexComparaison<TypeChapitreEltPgm> *FIndexGenre;
    TIndexComparaison<TypeChapitreEltPgm> *FIndexLibelle;
    // The stage is the second column of FIndexMetaMatiere and cannot be searched there without a
    // meta-subject, hence an index of its own.
    TIndexComparaison<TypeChapitreEltPgm> *FIndexPalier;
    // Serves the search for an owner across meta-subjects and stages, which the main index cannot
    // answer from its first column.
    TIndexComparaison<TypeChapitreEltPgm> *FIndexProprietaire; // owner kind, owner
};

class TXiChapitreEltPgm : public TXiChapitreEltPgm_Base {
    TAV_CLASSE_XI(TXiChapitreEltPgm, TXiChapitreEltPgm_Base)
public:
    using TXiChapitreEltPgm_Base::TXiChapitreEltPgm_Base;

    // The November 2016 suggestions are neither changed nor deleted.
    bool EstModifiable(uint32_t ANumero) const override;
    // Gives the same answer as EstModifiable, so a change to that rule also changes what can be
    // deleted.
    bool EstSupprimable(uint32_t ANumero) const override;

    // Ordered by stage, then owner kind, owner and label, the columns left free in the index.
    TCardinalDynArray NumerosDeMetaMatiere(uint32_t AMetaMatiere) const;
    TCardinalDynArray NumerosDePalier(uint32_t APalier) const;
    // The number comes before the kind here, while the search by meta-subject, stage and owner
    // takes the kind first.
    TCardinalDynArray NumerosDeProprietaire(uint32_t AProprietaire,
                                            TypeGenreProprietaireChapitreEltPgm AGenre) const;
    TCardinalDynArray NumerosDeGenre(TypeGenreProprietaireChapitreEltPgm AGenre) const;
    // By label.
    TCardinalDynArray
    NumerosDeMetaMatierePalierEtProprietaire(uint32_t AMetaMatiere, uint32_t APalier,
                                             TypeGenreProprietaireChapitreEltPgm AGenre,
                                             uint32_t AProprietaire) const;
    // Those whose label equals ALibelle ignoring case and accents.
    TypeListeCardinal NumerosDeMetaMatierePalierEtProprietaireDeLibelle(
        uint32_t AMetaMatiere, uint32_t APalier, TypeGenreProprietaireChapitreEltPgm AGenre,
        uint32_t AProprietaire, const QString &ALibelle) const;
    // The rows of owner number 0 and that label (ignoring case).
    TCardinalDynArray NumerosSansProprietaireDeLibelle(uint32_t AMetaMatiere, uint32_t APalier,
                                                       TypeGenreProprietaireChapitreEltPgm AGenre,
                                                       const QString &ALibelle) const;
    // GPC_Ministere for an absent chapter.
    TypeGenreProprietaireChapitreEltPgm GetGenreProprietaire(uint32_t AChapitre) const;
    // Kind and number must both match; the same number under another kind is not this owner.
    bool EstProprietaire(uint32_t AChapitre, uint32_t AProprietaire,
                         TypeGenreProprietaireChapitreEltPgm AGenre) const;
    QString GetLibelle(uint32_t AChapitre) const;
};
