#pragma once

#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cahierdetextes/ChapitreEltPgm.h"
#include "school/cahierdetextes/GenreProprietaireChapitreEltPgm.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"

#include <QString>
#include <cstdint>

// An element of a programme chapter, with its owner. A non-empty code is unique, ignoring
// case.
struct TypeElementProgramme {
    uint32_t Ident;
    QString Code; // possibly empty
    QString Libelle;
    uint32_t NumeroChapitre; // required
    TypeGenreProprietaireChapitreEltPgm GenreProprietaire;
    uint32_t NumeroProprietaire; // by GenreProprietaire
    bool Partage;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeElementProgramme, TAV_CHAMP(Ident), TAV_CHAMP(Code),
                             TAV_CHAMP(Libelle), TAV_CHAMP(NumeroChapitre),
                             TAV_CHAMP(GenreProprietaire), TAV_CHAMP(NumeroProprietaire),
                             TAV_CHAMP(Partage))

class TXiElementProgramme_Base : public TXiClientServeur<TypeElementProgramme> {
    TAV_CLASSE_XI(TXiElementProgramme_Base, TXiClientServeur_)
public:
    TXiElementProgramme_Base(TXiChapitreEltPgm &AChapitres, TXiPersonnel &APersonnels,
                             TXiProfesseur &AProfesseurs);

    void DeclarerReferencements() override;
    // A row's mode in the code key: unique with a code, left out without.
    virtual bool EstIndexeeParCode(const TypeElementProgramme &ARecord) const = 0;

protected:
    TXiChapitreEltPgm &FChapitres;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TIndexComparaison<TypeElementProgramme> *FIndexCode; // unique, elements with a code only
    TIndexComparaison<TypeElementProgramme> *FIndexLibelle;
    TIndexComparaison<TypeElementProgramme> *FIndexGenre;
    TIndexComparaison<TypeElementProgramme> *FIndexChapitre;
    TIndexComparaison<TypeElementProgramme> *FIndexProprietaire; // owner kind, owner
};

class TXiElementProgramme : public TXiElementProgramme_Base {
    TAV_CLASSE_XI(TXiElementProgramme, TXiElementProgramme_Base)
public:
    using TXiElementProgramme_Base::TXiElementProgramme_Base;

    bool EstIndexeeParCode(const TypeElementProgramme &ARecord) const override;
    // The November 2016 suggestions are neither changed nor deleted; the ministry's elements
    // may be deleted, not changed.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

    TCardinalDynArray NumerosDeChapitre(uint32_t AChapitre) const;
    TCardinalDynArray NumerosDeProprietaire(uint32_t AProprietaire,
                                            TypeGenreProprietaireChapitreEltPgm AGenre) const;
    TCardinalDynArray NumerosDeGenre(TypeGenreProprietaireChapitreEltPgm AGenre) const;
    // The chapter's elements of that owner, in the chapter key's order.
    TypeListeCardinal
    NumerosDeChapitreEtProprietaire(uint32_t AChapitre, uint32_t AProprietaire,
                                    TypeGenreProprietaireChapitreEltPgm AGenre) const;
    // Those whose label equals ALibelle ignoring case and accents.
    TypeListeCardinal
    NumerosDeChapitreEtProprietaireDeLibelle(const QString &ALibelle, uint32_t AChapitre,
                                             uint32_t AProprietaire,
                                             TypeGenreProprietaireChapitreEltPgm AGenre) const;
    bool EstProprietaire(uint32_t AElement, uint32_t AProprietaire,
                         TypeGenreProprietaireChapitreEltPgm AGenre) const;
    QString GetLibelle(uint32_t AElement) const;
    bool GetPartage(uint32_t AElement) const;
};
