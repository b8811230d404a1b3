#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/suivi/Publication.h"
#include "school/types/GenreIndividuAuteur.h"

#include <QString>
#include <cstdint>

// The category of a memo. Ordinals are the stored values.
enum TypeCategorieMemoEleve : uint8_t { CME_DirIzirorar, CME_Valorisation };
TAV_INFO_TYPE_ENUMERATION(TypeCategorieMemoEleve, u"CME_DirIzirorar", u"CME_Valorisation")

// A short dated note about a pupil by a member of staff or a teacher.
struct TypeMemoEleve {
    uint32_t Ident;
    TDateTime Date;
    uint32_t NumeroEleve; // never 0
    QString Texte;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t NumeroIndividu; // in the table of GenreIndividu; 0 allowed
    TypesPublication Publications;
    TypeCategorieMemoEleve Categorie;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeMemoEleve, TAV_CHAMP(Ident), TAV_CHAMP_DATE(Date),
                             TAV_CHAMP(NumeroEleve), TAV_CHAMP(Texte), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(NumeroIndividu), TAV_CHAMP(Publications),
                             TAV_CHAMP(Categorie))

class TXiMemoEleve_Base : public TXiClientServeur<TypeMemoEleve> {
    TAV_CLASSE_XI(TXiMemoEleve_Base, TXiClientServeur_)
public:
    // The authors' tables are reached through the authors' genre association.
    TXiMemoEleve_Base(TXiEleve &AEleves, TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs);
    void DeclarerReferencements() override;

protected:
    TXiEleve &FEleves;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TIndexComparaison<TypeMemoEleve> *FIndexEleveDate;
    TIndexComparaison<TypeMemoEleve> *FIndexEleveAuteurDate;
    TIndexComparaison<TypeMemoEleve> *FIndexDate;
    TIndexComparaison<TypeMemoEleve> *FIndexCategorieEleveDate;
    TIndexComparaison<TypeMemoEleve> *FIndexAuteur;
};

class TXiMemoEleve : public TXiMemoEleve_Base {
    TAV_CLASSE_XI(TXiMemoEleve, TXiMemoEleve_Base)
public:
    using TXiMemoEleve_Base::TXiMemoEleve_Base;

    // Undated, published to school life only.
    void ValeursParDefautDe(TypeMemoEleve &ARecord) const override;

    // Grouped by author kind and author, the latest first within an author.
    TCardinalDynArray MemosDeEleve(uint32_t AEleve) const;
    TCardinalDynArray MemosDeAuteur(uint32_t AIndividu, TypeGenreIndividuAuteur AGenre) const;
    // Ascending: the memos dated, by the day, before the same day one year before today.
    TCardinalDynArray MemosDePlusDUnAn() const;
};
